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

// The rectangles of the loops shown at the scale of the root's square, on
// squared paper, with the hyperbola through their far corners; each loop's
// distance to the root.
TEST(LessonPlot, DrawsTheRectanglesAndTheDistances) {
  const Lesson two = LessonOf("2", "10");
  const RectanglesPlot plot = PlotRectangles(two, two.rows.size(), 0);
  ASSERT_EQ(plot.rectangles.size(), 5U);
  const double unit = kPlotSide / (2.2 * std::sqrt(2.0));  // √2 spans some half the side
  EXPECT_DOUBLE_EQ(plot.rectangles[0].x, 2 * unit);  // 2 by 1
  EXPECT_DOUBLE_EQ(plot.rectangles[0].y, unit);
  EXPECT_DOUBLE_EQ(plot.rectangles[1].x, 1.5 * unit);
  EXPECT_DOUBLE_EQ(plot.square, std::sqrt(2.0) * unit);
  EXPECT_DOUBLE_EQ(plot.grid, unit);  // squares of 1
  EXPECT_EQ(plot.grid_label, "1");
  EXPECT_FALSE(plot.leaves_right || plot.leaves_top);
  EXPECT_EQ(plot.x_label.text, "x = 2");
  EXPECT_EQ(plot.y_label.text, "y = 1");
  for (const PlotPoint& corner : plot.hyperbola) {  // y = 2 : x, in the drawing's units
    EXPECT_NEAR(corner.x * corner.y, 2 * unit * unit, 1E-9);
  }
  EXPECT_NE(plot.text.find("Hyperbel y = 2 : x"), std::string::npos) << plot.text;
  EXPECT_NE(plot.text.find("Schleifen 0 bis 4"), std::string::npos) << plot.text;
  EXPECT_NE(PlotRectangles(two, 1, 0).text.find("Das Rechteck der Schleife 0 von"),
            std::string::npos);
  EXPECT_EQ(PlotRectangles(LessonOf("0,3", "2"), 3, 2).grid_label, "0,1");
  EXPECT_EQ(PlotRectangles(LessonOf("1E10", "0"), 3, 2).grid_label, "10⁵");
  EXPECT_EQ(PlotRectangles(LessonOf("-2", "2"), 3, 1).hyperbola.size(), 0U);
  EXPECT_EQ(PlotRectangles(LessonOf("-2", "2"), 3, 1).square, 0);
  // 0 has a root and no rectangle of sides with different signs.
  const std::string zero = PlotRectangles(LessonOf("0", "5"), 4, 3).text;
  EXPECT_EQ(zero.find("verschiedene Vorzeichen"), std::string::npos) << zero;
  // The distances fall, on a logarithmic scale, as the digits double; the
  // loops stand along the foot.
  const DistancePlot distances = PlotDistances(two, two.rows.size());
  ASSERT_EQ(distances.points.size(), 5U);
  for (std::size_t i = 1; i < distances.points.size(); ++i)
    EXPECT_LT(distances.points[i].y, distances.points[i - 1].y);
  EXPECT_NE(distances.text.find("Schleife 1: 0,081; Schleife 2: 0,0024"), std::string::npos)
      << distances.text;
  std::vector<std::string> loops;
  for (const auto& tick : distances.loop_ticks) loops.push_back(tick.label);
  EXPECT_EQ(loops, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
  EXPECT_EQ(distances.ticks.front().label, "10⁻¹²");
  EXPECT_TRUE(PlotDistances(LessonOf("-2", "2"), 3).points.empty());
  // Shown loop by loop, the chart ends where the loops shown end.
  EXPECT_EQ(PlotDistances(two, 2).points.size(), 2U);
  EXPECT_EQ(PlotDistances(two, 2).ticks.front().label, "10⁻²");
  EXPECT_EQ(PlotDistances(two, 2).text.find("Schleife 2"), std::string::npos);
}

// At every size of the radicand the root's square and the chosen loop's
// rectangle stay large, a rectangle that reaches past the drawing is marked,
// and the labels stay inside the picture.
TEST(LessonPlot, KeepsTheSquareAndTheChosenRectangleLarge) {
  for (const char* radicand : {"2", "1E15", "0,0003", "1E-300", "1E300", "7"}) {
    const Lesson lesson = LessonOf(radicand, "3");
    for (std::size_t chosen = 0; chosen < lesson.rows.size(); ++chosen) {
      const RectanglesPlot plot = PlotRectangles(lesson, lesson.rows.size(), chosen);
      const std::string what = std::string(radicand) + ", loop " + std::to_string(chosen);
      EXPECT_GT(plot.square, kPlotSide / 3) << what;
      EXPECT_LT(plot.square, kPlotSide * 2 / 3) << what;
      const PlotPoint rectangle = plot.rectangles[chosen];
      const double x = lesson.rows[chosen].x_value, y = lesson.rows[chosen].y_value;
      const double span = 2.2 * std::sqrt(lesson.radicand);
      EXPECT_EQ(plot.leaves_right, std::abs(x) > span) << what;
      EXPECT_EQ(plot.leaves_top, std::abs(y) > span) << what;
      EXPECT_GE(std::min(rectangle.x, rectangle.y), 1) << what;
      for (const PlotLabel& label : {plot.x_label, plot.y_label}) {
        const auto characters = std::count_if(label.text.begin(), label.text.end(),
                                              [](char c) { return (c & 0xC0) != 0x80; });
        const double length = static_cast<double>(characters) * kLabelAdvance;
        if (label.vertical) {
          EXPECT_GE(label.y - length / 2, -0.01) << what << ": " << label.text;
          EXPECT_LE(label.y + length / 2, kPlotSide + 0.01) << what << ": " << label.text;
          EXPECT_LE(label.x, kPlotSide + 8 + 0.01) << what;
        } else {
          EXPECT_GE(label.x - length / 2, -8.01) << what << ": " << label.text;
          EXPECT_LE(label.x + length / 2, kPlotSide + 8.01) << what << ": " << label.text;
          EXPECT_LE(label.y + kLabelSize, kPlotSide + 0.01) << what;
        }
      }
    }
  }
  const Lesson huge = LessonOf("1E15", "0");
  const RectanglesPlot start = PlotRectangles(huge, huge.rows.size(), 0);
  EXPECT_TRUE(start.leaves_right);
  EXPECT_FALSE(start.leaves_top);
  EXPECT_NE(start.text.find("Das Rechteck der Schleife 0 reicht über das Bild hinaus."),
            std::string::npos);
  const RectanglesPlot end = PlotRectangles(huge, huge.rows.size(), huge.rows.size() - 1);
  EXPECT_FALSE(end.leaves_right || end.leaves_top);
  EXPECT_NEAR(end.rectangles.back().x, end.square, 1);
}

// Every row the table can show draws: subnormal, zero and the largest sides
// give finite sizes, a grid of at most some twenty squares and labels of
// numbers.
TEST(LessonPlot, DrawsExtremeRows) {
  const auto finite = [](const std::vector<PlotPoint>& points) {
    return std::all_of(points.begin(), points.end(), [](const PlotPoint& p) {
      return std::isfinite(p.x) && std::isfinite(p.y) && p.x >= 0 && p.y >= 0;
    });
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
    const std::string what = std::string(run.radicand) + " at " + run.places;
    for (const std::size_t chosen : {std::size_t{0}, lesson.rows.size() - 1}) {
      const RectanglesPlot plot = PlotRectangles(lesson, lesson.rows.size(), chosen);
      const DistancePlot distances = PlotDistances(lesson, lesson.rows.size());
      EXPECT_TRUE(finite(plot.rectangles)) << what;
      EXPECT_TRUE(finite(plot.hyperbola)) << what;
      EXPECT_TRUE(std::isfinite(plot.square)) << what;
      EXPECT_GT(plot.grid, kPlotSide / 21) << what;
      EXPECT_TRUE(std::isfinite(plot.grid)) << what;
      EXPECT_TRUE(finite(distances.points)) << what;
      for (const auto& tick : distances.ticks) EXPECT_TRUE(std::isfinite(tick.at)) << what;
      for (const std::string& text : {plot.grid_label, plot.text, distances.text,
                                      plot.x_label.text, plot.y_label.text}) {
        EXPECT_EQ(text.find("inf"), std::string::npos) << what << ": " << text;
        EXPECT_EQ(text.find("nan"), std::string::npos) << what << ": " << text;
      }
    }
  }
}

}  // namespace
}  // namespace heron
