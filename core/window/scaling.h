// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

#include "core/window/design.h"

namespace heron::design {

// The design's density and the height of "0" in its window font there. At
// another density the window font is scaled by the density; when its "0"
// then differs from kTextHeight, every control scales by the ratio.
inline constexpr int kDesignDpi = 96;
inline constexpr int kTextHeight = 13;

// The window font's height at `dpi` pixels per inch.
inline int WindowFontHeight(int dpi) {
  return static_cast<int>(std::lround(static_cast<double>(kWindowFont.height) * dpi / kDesignDpi));
}

// What the controls' positions, sizes and fonts scale by once "0" in the
// window font is `text_height` pixels high.
inline double ControlScale(int text_height) {
  return text_height == kTextHeight ? 1.0 : static_cast<double>(text_height) / kTextHeight;
}

// A length of the design at that scale.
inline int Scaled(int length, double scale) {
  return static_cast<int>(std::lround(length * scale));
}

}  // namespace heron::design
