// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/lesson_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/core/lesson/lesson_fixture.h"

namespace heron {
namespace {

using testing::LessonOf;
using testing::ReportOf;

// Every loop's rectangle at once to one scale, on squared paper, with the
// hyperbola through their far corners; each loop's distance to the root.
TEST(LessonPlot, DrawsAllRectanglesAndTheDistances) {
  const Lesson two = LessonOf("2", "10");
  const RectanglesPlot& plot = two.rectangles;
  ASSERT_EQ(plot.rectangles.size(), 5U);
  EXPECT_DOUBLE_EQ(plot.rectangles[0].x, kPlotSide);  // 2 by 1, the longest side
  EXPECT_DOUBLE_EQ(plot.rectangles[0].y, kPlotSide / 2);
  EXPECT_DOUBLE_EQ(plot.rectangles[1].x, kPlotSide * 1.5 / 2);
  EXPECT_DOUBLE_EQ(plot.square, kPlotSide * std::sqrt(2.0) / 2);
  EXPECT_DOUBLE_EQ(plot.grid, kPlotSide / 2);  // squares of 1
  EXPECT_EQ(plot.grid_label, "1");
  for (const PlotPoint& corner : plot.hyperbola) {  // y = 2 : x, in the drawing's units
    EXPECT_NEAR(corner.x * corner.y, 2 * (kPlotSide / 2) * (kPlotSide / 2), 1E-9);
  }
  EXPECT_NE(plot.text.find("Hyperbel y = 2 : x"), std::string::npos) << plot.text;
  EXPECT_NE(plot.text.find("Schleifen 0 bis 4"), std::string::npos) << plot.text;
  EXPECT_EQ(LessonOf("0,3", "2").rectangles.grid_label, "0,1");
  EXPECT_EQ(LessonOf("1E6", "0").rectangles.grid_label, "100000");
  EXPECT_EQ(LessonOf("-2", "2").rectangles.hyperbola.size(), 0U);
  EXPECT_EQ(LessonOf("-2", "2").rectangles.square, 0);
  // The distances fall, on a logarithmic scale, as the digits double.
  const DistancePlot& distances = two.distances;
  ASSERT_EQ(distances.points.size(), 5U);
  for (std::size_t i = 1; i < distances.points.size(); ++i)
    EXPECT_LT(distances.points[i].y, distances.points[i - 1].y);
  EXPECT_NE(distances.text.find("Schleife 1: 8,1E-2; Schleife 2: 2,4E-3"), std::string::npos)
      << distances.text;
  EXPECT_TRUE(LessonOf("-2", "2").distances.points.empty());
}

// Every row the table can show draws: subnormal, zero and the largest sides
// give finite sizes, a grid of at most some twenty squares and labels of
// numbers.
TEST(LessonPlot, DrawsExtremeRows) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  constexpr double kTiniest = std::numeric_limits<double>::denorm_min();
  const auto finite = [](const std::vector<PlotPoint>& points) {
    return std::all_of(points.begin(), points.end(), [](const PlotPoint& p) {
      return std::isfinite(p.x) && std::isfinite(p.y) && p.x >= 0 && p.y >= 0;
    });
  };
  const auto check = [&](const RectanglesPlot& plot, const DistancePlot& distances,
                         const std::string& what) {
    EXPECT_TRUE(finite(plot.rectangles)) << what;
    EXPECT_TRUE(finite(plot.hyperbola)) << what;
    EXPECT_TRUE(std::isfinite(plot.square)) << what;
    EXPECT_GT(plot.grid, kPlotSide / 21) << what;
    EXPECT_TRUE(std::isfinite(plot.grid)) << what;
    EXPECT_TRUE(finite(distances.points)) << what;
    for (const auto& tick : distances.ticks) EXPECT_TRUE(std::isfinite(tick.y)) << what;
    for (const std::string& text : {plot.grid_label, plot.text, distances.text}) {
      EXPECT_EQ(text.find("inf"), std::string::npos) << what << ": " << text;
      EXPECT_EQ(text.find("nan"), std::string::npos) << what << ": " << text;
    }
  };
  const struct {
    const char *radicand, *places;
  } runs[] = {{"0", "310"},
              {"4,9E-324", "400"},
              {"1E-310", "320"},
              {"2,2250738585072014E-308", "330"},
              {"1,7976931348623157E308", "0"},
              {"1E300", "2"},
              {"-1E-320", "2"}};
  for (const auto& run : runs) {
    const Lesson lesson = LessonOf(run.radicand, run.places);
    ASSERT_FALSE(lesson.rows.empty()) << run.radicand;
    check(lesson.rectangles, lesson.distances, std::string(run.radicand) + " at " + run.places);
  }
  const struct {
    double radicand;
    std::vector<PlottedLoop> loops;
  } rows[] = {
      {0, {{0, 0, 1}, {1, kTiniest, 0}, {2, 0, 0}}},
      {kTiniest, {{0, kTiniest, 1}, {1, 0.5, 2 * kTiniest}}},
      {kLargest, {{0, kLargest, 1}, {1, kLargest / 2, 2}}},
      {kTiniest, {{0, kTiniest, kTiniest}}},
  };
  for (const auto& row : rows) {
    check(PlotRectangles(row.radicand, row.loops, ","), PlotDistances(row.radicand, row.loops, ","),
          "rows of " + std::to_string(row.radicand));
  }
}

}  // namespace
}  // namespace heron
