// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window/placement.h"
#include "core/window/design.h"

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
      {{300, 740}, {0, 0}, kSmallestScale},  // narrower than 320: scrolls across
      {{100, 100}, {0, 0}, kSmallestScale},
  };
  for (const Case& c : cases) {
    const Placement placed = PlaceIn(c.viewport);
    EXPECT_EQ(placed.at.x, c.at.x) << c.viewport.width << " by " << c.viewport.height;
    EXPECT_EQ(placed.at.y, c.at.y) << c.viewport.width << " by " << c.viewport.height;
    EXPECT_DOUBLE_EQ(placed.scale, c.scale) << c.viewport.width << " by " << c.viewport.height;
  }
}

// Resized, the window stays where it stands while it fits across there.
TEST(Placement, AfterAResizeWhereItStillFits) {
  EXPECT_EQ(PlaceAgain({1024, 768}, {300, 20}).at.x, 300);
  EXPECT_EQ(PlaceAgain({1024, 300}, {300, 20}).at.x, 300);  // taller than the page: it scrolls
  EXPECT_EQ(PlaceAgain({700, 768}, {300, 20}).at.x, 242);   // at the design's place, which fits
  EXPECT_EQ(PlaceAgain({447, 768}, {242, 114}).at.x, 0);
  EXPECT_DOUBLE_EQ(PlaceAgain({390, 844}, {0, 0}).scale, 390.0 / 425);
}

// The lesson view beside the window only where all of it fits there; below
// it else, its rows stacked where even that is too narrow.
TEST(Placement, TheLessonViewWhereItsTableFits) {
  struct Case {
    int width;
    int needed;
    bool beside, stacked;
  };
  const Placement at_design{kPosition, 1.0};
  const int right = kPosition.x + kOuterSize.width + kPanelGap;
  const Case cases[] = {
      {1920, 694, true, false},
      {right + kPanelWidth + kPanelGap / 2, 300, true, false},
      {right + kPanelWidth + kPanelGap / 2 - 1, 300, false, false},
      {1920, 1300, false, false},
      {1366, 694, false, false},
      {1024, 694, false, false},
      {768, 694, false, false},
      {700, 694, false, true},
      {390, 694, false, true},
  };
  for (const Case& c : cases) {
    const PanelPlacement panel = PlacePanel({c.width, 768}, at_design, c.needed);
    EXPECT_EQ(panel.beside, c.beside) << c.width << " for " << c.needed;
    EXPECT_EQ(panel.stacked, c.stacked) << c.width << " for " << c.needed;
    EXPECT_EQ(panel.at.x + panel.room + kPanelGap / 2, c.width) << c.width;
    EXPECT_TRUE(panel.beside || panel.at.y >= kPosition.y + kOuterSize.height) << c.width;
  }
}

}  // namespace
}  // namespace heron::design
