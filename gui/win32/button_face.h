// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include "core/window/design.h"

namespace heron {

// An owner-drawn push button of the design: its glyph left of its caption,
// the two centred as one, in `font` at `scale`. The button that Enter would
// press has an extra dark frame.
void DrawButtonFace(const DRAWITEMSTRUCT& item, const design::ControlDesign& button, HFONT font,
                    double scale, bool is_default);

}  // namespace heron
