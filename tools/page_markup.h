// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The page's markup, written from the design at build time, so that the
// window stands before the module arrives: the frame with its controls and
// boxes, the lesson view, and the notes while the module loads or where it
// cannot start. The module attaches to these elements.

#include <ostream>
#include <string>
#include <string_view>

#include "core/window/design.h"

namespace heron::markup {

// The text with &, <, > and " written as entities.
std::string Escaped(std::string_view text);
std::string Px(int value);
// The pictures of the window as images, inline: the application icon, 16
// CSS pixels square, and a button's glyph. Each is drawn for every ratio of
// device pixels a page meets, and the page takes the one for its pixels
// (the next one up, so that it is never enlarged), and takes another when
// the ratio changes.
std::string IconImage();
std::string GlyphImage(design::Glyph glyph);

// The window's markup, and its places as a style sheet.
void WriteWindow(std::ostream& out, std::ostream& style);
void WriteLesson(std::ostream& out);

}  // namespace heron::markup
