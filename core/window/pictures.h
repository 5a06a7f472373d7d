// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's pictures, drawn in code so that every window and the icon
// files show the same: the buttons' tick, cross and open door, each with a
// grey outline for the disabled state, and the application icon, a root sign
// over the radicand's rectangle on the window's green.

#include <cstdint>
#include <vector>

#include "core/window/design.h"

namespace heron {

// Rows from the top, four bytes a pixel: red, green, blue and alpha (not
// premultiplied).
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

Picture GlyphPicture(design::Glyph glyph, bool enabled, int size = design::kGlyphSize);

Picture ApplicationIconPicture(int size);

// The sizes the desktop's icon themes get.
inline constexpr int kApplicationIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace heron
