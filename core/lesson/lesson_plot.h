// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lesson view's pictures of a run: every loop's rectangle at once from
// one corner on squared paper, with the hyperbola y = a : x through their far
// corners and the square of the root; and each loop's distance to the root
// on a logarithmic scale. In drawing units, y upwards from the corner.

#include <string>
#include <string_view>
#include <vector>

namespace heron {

struct PlotPoint {
  double x, y;
};

struct RectanglesPlot {
  double side = 0;                    // the square the drawing fills
  double grid = 0;                    // a square of the paper, in drawing units
  std::string grid_label;             // its side in the run's numbers: "1", "0,1", "1E5"
  std::string grid_note;              // the same in words
  std::vector<PlotPoint> rectangles;  // each loop's width and height
  std::vector<PlotPoint> hyperbola;   // none for a negative radicand
  double square = 0;                  // the root's square, 0 for none
  std::string text;                   // the picture in words
};

struct DistancePlot {
  double width = 0, height = 0;
  std::vector<PlotPoint> points;  // one a loop with a distance above 0
  std::vector<int> point_rows;    // the row of each
  struct Tick {
    double y;
    std::string label;
  };
  std::vector<Tick> ticks;  // the powers of ten up the side
  std::string text;
};

inline constexpr double kPlotSide = 240;
inline constexpr double kDistanceWidth = 240;
inline constexpr double kDistanceHeight = 120;

struct PlottedLoop {
  int loop;
  double x, y;
};

RectanglesPlot PlotRectangles(double radicand, const std::vector<PlottedLoop>& loops,
                              std::string_view separator);
// None for a negative radicand, which has no root to come near.
DistancePlot PlotDistances(double radicand, const std::vector<PlottedLoop>& loops,
                           std::string_view separator);

}  // namespace heron
