// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lesson view's pictures of a run: the rectangles of the loops shown,
// from one corner on squared paper, with the hyperbola y = a : x through
// their far corners and the square of the root, drawn at the scale of that
// square so that it and the chosen loop's rectangle stay large at every
// size of the radicand; and each loop's distance to the root on a
// logarithmic scale. In drawing units, y upwards from the corner.

#include <cstddef>
#include <string>
#include <vector>

#include "core/lesson/lesson.h"

namespace heron {

struct PlotPoint {
  double x, y;
};

// A name in the picture, inside it; a vertical one runs upwards.
struct PlotLabel {
  double x = 0, y = 0;
  std::string text;
  bool vertical = false;
};

struct RectanglesPlot {
  double side = 0;                    // the square the drawing fills
  double grid = 0;                    // a square of the paper, in drawing units
  std::string grid_label;             // its side in the run's numbers: "1", "0,1", "10⁵"
  std::string grid_note;              // the same in words
  std::vector<PlotPoint> rectangles;  // each loop's width and height, at most the side
  std::size_t chosen = 0;             // the chosen loop's among them
  bool leaves_right = false;          // the chosen rectangle reaches past the drawing there
  bool leaves_top = false;
  PlotLabel x_label, y_label;         // the chosen rectangle's sides
  std::vector<PlotPoint> hyperbola;   // none for a radicand of 0 or below
  double square = 0;                  // the root's square, 0 for none
  std::string text;                   // the picture in words
};

struct DistancePlot {
  double width = 0, height = 0;
  std::vector<PlotPoint> points;  // one a loop with a distance above 0
  std::vector<int> point_rows;    // the row of each
  struct Tick {
    double at;
    std::string label;
  };
  std::vector<Tick> ticks;       // the powers of ten up the side
  std::vector<Tick> loop_ticks;  // the loops along the foot
  std::string text;
};

inline constexpr double kPlotSide = 240;
inline constexpr double kDistanceWidth = 240;
inline constexpr double kDistanceHeight = 120;
// A label's height, and the most a character of it takes across.
inline constexpr double kLabelSize = 12;
inline constexpr double kLabelAdvance = 7.5;

// Of the lesson's first `rows` rows, with row `chosen` outlined.
RectanglesPlot PlotRectangles(const Lesson& lesson, std::size_t rows, std::size_t chosen);
// None for a negative radicand, which has no root to come near.
DistancePlot PlotDistances(const Lesson& lesson, std::size_t rows);

}  // namespace heron
