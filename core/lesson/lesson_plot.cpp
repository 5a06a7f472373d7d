// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/lesson_plot.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/lesson/lesson_texts.h"
#include "core/numbers/school_notation.h"
#include "core/numbers/shortest.h"

namespace heron {
namespace {

// A positive value's decimal exponent and its digits before it, from 1 to
// below 10: by logarithms, which hold for subnormal values too (10 to their
// exponent is no double there).
struct Decimal {
  int exponent;
  double mantissa;
};
Decimal DecimalOf(double value) {
  const double logarithm = std::log10(value);
  const double exponent = std::floor(logarithm);
  return {static_cast<int>(exponent), std::pow(10.0, logarithm - exponent)};
}

// A side of the grid: a power of ten, written as the school writes it.
std::string GridText(int exponent, std::string_view separator) {
  if (exponent >= -3 && exponent <= 3) return SchoolText(ExactDecimal{false, "1", exponent}, separator);
  return PowerOfTen(exponent);
}

std::size_t CharactersIn(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

double WidthOf(const std::string& text) {
  return static_cast<double>(CharactersIn(text)) * kLabelAdvance;
}

// Where a label's middle may stand across a length, the picture's margin of
// 8 units beside the drawing included.
double Within(double middle, double length, double from, double to) {
  const double half = length / 2;
  if (to - from < length) return (from + to) / 2;
  return std::clamp(middle, from + half, to - half);
}

}  // namespace

RectanglesPlot PlotRectangles(const Lesson& lesson, std::size_t rows, std::size_t chosen) {
  RectanglesPlot plot;
  plot.side = kPlotSide;
  rows = std::min(rows, lesson.rows.size());
  if (rows == 0) return plot;
  chosen = std::min(chosen, rows - 1);
  plot.chosen = chosen;
  const std::string_view separator = lesson.separator;
  const double a = lesson.radicand;
  const LessonRow& picked = lesson.rows[chosen];
  // What the drawing spans: twice and a bit the root, so that its square
  // fills some half of it; without a root, the chosen loop's longer side.
  double span = 0;
  if (a > 0) {
    span = 2.2 * std::sqrt(a);
  } else {
    span = 1.1 * std::max(std::abs(picked.x_value), std::abs(picked.y_value));
    if (!(span > 0) || !std::isfinite(span)) span = 1;
  }
  // A side as a part of the span, so that no side and no scale leaves the
  // doubles, however large or small the run's numbers; never thinner than a
  // unit, so that a side of 0 still shows, and cut at the drawing's edge.
  const auto drawn = [span](double value) {
    const double part = std::abs(value) / span * kPlotSide;
    return std::clamp(std::isfinite(part) ? part : kPlotSide, 1.0, kPlotSide);
  };
  const auto leaves = [span](double value) { return !(std::abs(value) / span <= 1); };
  for (std::size_t i = 0; i < rows; ++i) {
    plot.rectangles.push_back({drawn(lesson.rows[i].x_value), drawn(lesson.rows[i].y_value)});
  }
  plot.leaves_right = leaves(picked.x_value);
  plot.leaves_top = leaves(picked.y_value);
  // Whole units where from 2 to 20 of them fill the side, else a power of
  // ten, from 2 to 20 of it.
  auto [exponent, mantissa] = DecimalOf(span);
  if (mantissa < 2) {
    --exponent;
    mantissa *= 10;
  }
  if (span >= 2 && span <= 20) {
    mantissa = span;
    exponent = 0;
  }
  plot.grid = kPlotSide / mantissa;
  plot.grid_label = GridText(exponent, separator);
  plot.grid_note = texts::LessonGridNote(plot.grid_label);
  std::string root;
  if (a > 0) {
    // y = a : x in parts of the span: v = c : u with c = a : span², from u =
    // c to 1, evenly on a logarithmic scale.
    const double c = std::pow(std::sqrt(a) / span, 2);
    constexpr int kSteps = 48;
    for (int i = 0; i <= kSteps; ++i) {
      const double u = std::pow(c, 1 - static_cast<double>(i) / kSteps);
      plot.hyperbola.push_back({u * kPlotSide, c / u * kPlotSide});
    }
    plot.square = std::sqrt(a) / span * kPlotSide;
    root = SchoolText(std::sqrt(a), separator);
  } else if (a == 0) {
    root = "0";
  }
  // The chosen rectangle's sides named: x above its top edge (below it where
  // the drawing ends), y upwards beside its right edge (inside where the
  // drawing ends).
  const PlotPoint corner = plot.rectangles[chosen];
  plot.x_label.text = "x = " + SchoolText(picked.x_value, separator);
  plot.x_label.x = Within(corner.x / 2, WidthOf(plot.x_label.text), -8, kPlotSide + 8);
  plot.x_label.y = corner.y + 4 + kLabelSize <= kPlotSide ? corner.y + 4
                                                          : corner.y - 4 - kLabelSize;
  plot.y_label.text = "y = " + SchoolText(picked.y_value, separator);
  plot.y_label.vertical = true;
  plot.y_label.x = corner.x + 4 + kLabelSize <= kPlotSide + 8 ? corner.x + 4 + kLabelSize
                                                              : corner.x - 4;
  plot.y_label.y = Within(corner.y / 2, WidthOf(plot.y_label.text), 0, kPlotSide);
  const bool leaving = plot.leaves_right || plot.leaves_top;
  plot.text = texts::LessonRectanglesPicture(
      lesson.rows.front().loop, lesson.rows[rows - 1].loop, plot.grid_label,
      lesson.shown_radicand, a < 0 ? "" : root,
      leaving ? std::optional<std::int32_t>(picked.loop) : std::nullopt);
  return plot;
}

DistancePlot PlotDistances(const Lesson& lesson, std::size_t rows) {
  DistancePlot plot;
  rows = std::min(rows, lesson.rows.size());
  const double radicand = lesson.radicand;
  if (radicand < 0 || rows == 0) return plot;
  const std::string_view separator = lesson.separator;
  plot.width = kDistanceWidth;
  plot.height = kDistanceHeight;
  const double root = std::sqrt(radicand);
  // |y - √a| = |y² - a| : (y + √a), the numerator rounded once.
  std::vector<double> distances;
  for (std::size_t i = 0; i < rows; ++i) {
    const double y = lesson.rows[i].y_value;
    const double over = std::abs(std::fma(y, y, -radicand));
    const double sum = std::abs(y) + root;
    distances.push_back(sum > 0 ? over / sum : std::abs(y));
  }
  double smallest = 0, largest = 0;
  for (const double d : distances) {
    if (d <= 0 || !std::isfinite(d)) continue;
    smallest = smallest == 0 ? d : std::min(smallest, d);
    largest = std::max(largest, d);
  }
  std::vector<std::string> listed;
  for (std::size_t i = 0; i < rows; ++i) {
    const double d = distances[i];
    listed.push_back(texts::LessonDistance(
        lesson.rows[i].loop,
        d > 0 && std::isfinite(d) ? SchoolText(RoundedToDigits(ShortestDecimalOf(d), 2), separator)
                                  : "0"));
  }
  plot.text = texts::LessonDistancePicture(lesson.shown_radicand, listed);
  const double across = rows > 1 ? kDistanceWidth / static_cast<double>(rows - 1) : 0;
  // The loops along the foot: each, or every so many, the last always.
  const std::size_t every = (rows + 11) / 12;
  std::vector<std::size_t> ticked;
  for (std::size_t i = 0; i < rows; i += every) ticked.push_back(i);
  if (ticked.back() != rows - 1) {
    if (ticked.size() > 1 && rows - 1 - ticked.back() < every / 2) ticked.pop_back();
    ticked.push_back(rows - 1);
  }
  for (const std::size_t i : ticked) {
    plot.loop_ticks.push_back({static_cast<double>(i) * across, std::to_string(lesson.rows[i].loop)});
  }
  if (largest == 0) return plot;
  const int bottom = static_cast<int>(std::floor(std::log10(smallest)));
  const int top = std::max(static_cast<int>(std::ceil(std::log10(largest))), bottom + 1);
  const double per_decade = kDistanceHeight / (top - bottom);
  const int decades = top - bottom;
  const int step = decades > 8 ? (decades + 7) / 8 : 1;
  for (int e = bottom; e <= top; e += step) {
    plot.ticks.push_back({(e - bottom) * per_decade, PowerOfTen(e)});
  }
  for (std::size_t i = 0; i < rows; ++i) {
    const double d = distances[i];
    if (!(d > 0) || !std::isfinite(d)) continue;
    plot.points.push_back({static_cast<double>(i) * across, (std::log10(d) - bottom) * per_decade});
    plot.point_rows.push_back(static_cast<int>(i));
  }
  return plot;
}

}  // namespace heron
