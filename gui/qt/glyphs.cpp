// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/qt/glyphs.h"

#include <QPixmap>

namespace heron {

QImage ToImage(const Picture& picture) {
  // The image shares the picture's bytes: copy it before they go.
  return QImage(picture.rgba.data(), picture.width, picture.height, picture.width * 4,
                QImage::Format_RGBA8888)
      .copy();
}

QIcon GlyphIcon(design::Glyph glyph, int size) {
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(ToImage(GlyphPicture(glyph, true, size))), QIcon::Normal);
  icon.addPixmap(QPixmap::fromImage(ToImage(GlyphPicture(glyph, false, size))), QIcon::Disabled);
  return icon;
}

QIcon ApplicationIcon() { return QIcon(QPixmap::fromImage(ToImage(ApplicationIconPicture(32)))); }

}  // namespace heron
