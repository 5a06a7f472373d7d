// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the window and the lesson view beside it stand on a page, which has
// no screen of its own: in CSS pixels.

#include "core/window/design.h"

namespace heron::design {

// Where a window of the design's outer size opens in an area of `viewport`
// that has no screen of its own, such as a browser's page: at the design's
// place where that fits, else at the top left; and at scale 1 where it fits,
// else scaled down as far as it takes to fit, to kSmallestScale at the most,
// below which the area scrolls instead.
struct Placement {
  Point at;
  double scale;
};
// The scale at which the window is 320 pixels across, the narrowest page
// that must not scroll across: there a caption box's 24 pixels and the gap
// of 8 beside the close box still give each box 24 of the page's pixels to
// take a finger without taking a neighbour's. Smaller, the page scrolls.
inline constexpr double kSmallestScale = 320.0 / kOuterSize.width;
constexpr Placement PlaceIn(Size viewport) {
  if (viewport.width >= kPosition.x + kOuterSize.width &&
      viewport.height >= kPosition.y + kOuterSize.height) {
    return {kPosition, 1.0};
  }
  const double across = static_cast<double>(viewport.width) / kOuterSize.width;
  const double down = static_cast<double>(viewport.height) / kOuterSize.height;
  const double fit = across < down ? across : down;
  return {{0, 0}, fit >= 1 ? 1.0 : fit > kSmallestScale ? fit : kSmallestScale};
}

// Where a window standing at `at` goes once the area is resized: where it
// stands while it still fits across there, else where PlaceIn puts it.
constexpr Placement PlaceAgain(Size viewport, Point at) {
  const Placement fresh = PlaceIn(viewport);
  if (fresh.scale == 1.0 && at.x + kOuterSize.width <= viewport.width) return {at, 1.0};
  return fresh;
}

// The lesson view beside the window where it stands: to its right where the
// viewport has room there for all of it, `needed` pixels wide and at least
// kPanelWidth, the width its table takes with sides of 17 digits; below it
// otherwise, never over it; and below, too narrow for `needed`, with each
// row's values stacked under their headers. In CSS pixels, the window's
// scale applied; `room` is the width from its left edge to the margin.
inline constexpr int kPanelGap = 16;
inline constexpr int kPanelWidth = 720;
struct PanelPlacement {
  Point at;
  int room;
  bool beside;
  bool stacked;
};
constexpr PanelPlacement PlacePanel(Size viewport, const Placement& window, int needed) {
  const int margin = kPanelGap / 2;
  const int right = static_cast<int>((window.at.x + kOuterSize.width) * window.scale) + kPanelGap;
  const int wide = needed > kPanelWidth ? needed : kPanelWidth;
  if (viewport.width >= right + wide + margin) {
    return {{right, static_cast<int>(window.at.y * window.scale)},
            viewport.width - right - margin,
            true,
            false};
  }
  const int room = viewport.width - 2 * margin;
  return {{margin, static_cast<int>((window.at.y + kOuterSize.height) * window.scale) + kPanelGap},
          room,
          false,
          room < needed};
}

}  // namespace heron::design
