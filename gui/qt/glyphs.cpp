// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/qt/glyphs.h"

#include <QPixmap>

#include "core/window/drawn_pictures.h"

namespace heron {

QImage ToImage(const Picture& picture) {
  // The image shares the picture's bytes: copy it before they go.
  return QImage(picture.rgba.data(), picture.width, picture.height, picture.width * 4,
                QImage::Format_RGBA8888)
      .copy();
}

QIcon GlyphIcon(design::Glyph glyph, int size) {
  // At the design's size, as drawn when the program was built.
  const auto picture = [glyph, size](bool enabled) {
    return size == design::kGlyphSize ? DrawnGlyph(glyph, enabled)
                                      : GlyphPicture(glyph, enabled, size);
  };
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(ToImage(picture(true))), QIcon::Normal);
  icon.addPixmap(QPixmap::fromImage(ToImage(picture(false))), QIcon::Disabled);
  return icon;
}

QIcon ApplicationIcon() { return QIcon(QPixmap::fromImage(ToImage(DrawnApplicationIcon()))); }

}  // namespace heron
