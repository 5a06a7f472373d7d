// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/design.h"

#include <gtest/gtest.h>

namespace heron::design {
namespace {

// The page opens the window at its place where there is room, else at the
// top left, and scales it down only where even that is too small.
TEST(Placement, AtTheDesignsPlaceWhereThereIsRoomElseScaledDownToFit) {
  struct Case {
    Size viewport;
    Point at;
    double scale;
  };
  const Case cases[] = {
      {{1024, 768}, {242, 114}, 1.0},
      {{667, 380}, {242, 114}, 1.0},
      {{666, 380}, {0, 0}, 1.0},
      {{425, 266}, {0, 0}, 1.0},
      {{360, 740}, {0, 0}, 360.0 / 425},  // a phone upright
      {{740, 250}, {0, 0}, 250.0 / 266},  // lying
      {{320, 256}, {0, 0}, 320.0 / 425},  // 1280 by 1024 at 400%
      {{100, 100}, {0, 0}, kSmallestScale},
  };
  for (const Case& c : cases) {
    const Placement placed = PlaceIn(c.viewport);
    EXPECT_EQ(placed.at.x, c.at.x) << c.viewport.width << " by " << c.viewport.height;
    EXPECT_EQ(placed.at.y, c.at.y) << c.viewport.width << " by " << c.viewport.height;
    EXPECT_DOUBLE_EQ(placed.scale, c.scale) << c.viewport.width << " by " << c.viewport.height;
  }
}

}  // namespace
}  // namespace heron::design
