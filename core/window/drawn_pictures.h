// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pictures the windows show at start, drawn when the program was built
// (by heron-write-picture-table, from the same drawing as pictures.h), so
// that no start pays for drawing them: the glyphs at the design's size,
// enabled and greyed, and the application icon at 32 pixels.

#include "core/window/design.h"
#include "core/window/pictures.h"

namespace heron {

inline constexpr int kDrawnIconSize = 32;

Picture DrawnGlyph(design::Glyph glyph, bool enabled);
Picture DrawnApplicationIcon();

}  // namespace heron
