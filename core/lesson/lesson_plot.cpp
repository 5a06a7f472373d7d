// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/lesson_plot.h"

#include <algorithm>
#include <cmath>

#include "core/lesson/lesson_texts.h"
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

// Two significant digits, "8,6E-2", for a positive value.
std::string TwoDigits(double value, std::string_view separator) {
  auto [exponent, mantissa] = DecimalOf(value);
  long digits = std::lround(mantissa * 10);
  if (digits >= 100) {
    digits = 10;
    ++exponent;
  }
  return std::to_string(digits / 10) + std::string(separator) + std::to_string(digits % 10) + "E" +
         std::to_string(exponent);
}

std::string PowerOfTenText(int exponent) {
  if (exponent >= 0 && exponent <= 5)
    return "1" + std::string(static_cast<std::size_t>(exponent), '0');
  return "1E" + std::to_string(exponent);
}

std::string DecimalPowerOfTen(int exponent, std::string_view separator) {
  if (exponent < 0 && exponent >= -4) {
    return "0" + std::string(separator) +
           std::string(static_cast<std::size_t>(-exponent - 1), '0') + "1";
  }
  return PowerOfTenText(exponent);
}

}  // namespace

RectanglesPlot PlotRectangles(double radicand, const std::vector<PlottedLoop>& loops,
                              std::string_view separator) {
  RectanglesPlot plot;
  plot.side = kPlotSide;
  double longest = 0;
  for (const PlottedLoop& loop : loops)
    longest = std::max({longest, std::abs(loop.x), std::abs(loop.y)});
  if (!(longest > 0) || !std::isfinite(longest)) longest = 1;
  // Each side as a part of the longest, so that no side and no scale
  // leaves the doubles, however large or small the run's numbers.
  const auto drawn = [longest](double value) { return std::abs(value) / longest * kPlotSide; };
  // Never thinner than half a unit, so that a side of 0 still shows.
  constexpr double kThinnest = 0.5;
  for (const PlottedLoop& loop : loops) {
    plot.rectangles.push_back(
        {std::max(drawn(loop.x), kThinnest), std::max(drawn(loop.y), kThinnest)});
  }
  // Whole units where from 2 to 20 of them fill the side, else a power of ten.
  auto [exponent, mantissa] = DecimalOf(longest);
  if (mantissa < 2) {
    --exponent;
    mantissa *= 10;
  }
  if (exponent >= 0 && longest <= 20) {
    mantissa = longest;
    exponent = 0;
  }
  plot.grid = kPlotSide / mantissa;
  plot.grid_label = DecimalPowerOfTen(exponent, separator);
  plot.grid_note = texts::LessonGridNote(plot.grid_label);
  const std::string a = ShortestDisplay(radicand, separator);
  const int first = loops.empty() ? 0 : loops.front().loop;
  const int last = loops.empty() ? 0 : loops.back().loop;
  if (radicand > 0) {
    // x from a : longest to longest, evenly on a logarithmic scale: as parts
    // of the longest, u from a : longest² to 1 and a : longest² : u, by
    // logarithms (a : longest² may be no double); where it is far below 1
    // the curve runs into the corner, and is drawn from a millionth on.
    constexpr double kNearest = -6 * 2.302585092994046;  // ln 10^-6
    const double ratio = std::log(radicand) - 2 * std::log(longest);
    const double from = std::max(ratio, kNearest);
    constexpr int kSteps = 48;
    for (int i = 0; i <= kSteps && from <= 0; ++i) {
      const double u = from * (1 - static_cast<double>(i) / kSteps);
      plot.hyperbola.push_back({std::exp(u) * kPlotSide, std::exp(ratio - u) * kPlotSide});
    }
    plot.square = drawn(std::sqrt(radicand));
    plot.text = texts::LessonRectanglesPicture(first, last, plot.grid_label, a,
                                               ShortestDisplay(std::sqrt(radicand), separator));
  } else {
    plot.text = texts::LessonRectanglesPicture(first, last, plot.grid_label, a, "");
  }
  return plot;
}

DistancePlot PlotDistances(double radicand, const std::vector<PlottedLoop>& loops,
                           std::string_view separator) {
  DistancePlot plot;
  if (radicand < 0 || loops.empty()) return plot;
  plot.width = kDistanceWidth;
  plot.height = kDistanceHeight;
  const double root = std::sqrt(radicand);
  // |y - √a| = |y² - a| : (y + √a), the numerator rounded once.
  std::vector<double> distances;
  for (const PlottedLoop& loop : loops) {
    const double over = std::abs(std::fma(loop.y, loop.y, -radicand));
    const double sum = std::abs(loop.y) + root;
    distances.push_back(sum > 0 ? over / sum : std::abs(loop.y));
  }
  double smallest = 0, largest = 0;
  for (const double d : distances) {
    if (d <= 0 || !std::isfinite(d)) continue;
    smallest = smallest == 0 ? d : std::min(smallest, d);
    largest = std::max(largest, d);
  }
  std::vector<std::string> listed;
  for (std::size_t i = 0; i < loops.size(); ++i) {
    listed.push_back(
        texts::LessonDistance(loops[i].loop, distances[i] > 0 && std::isfinite(distances[i])
                                                 ? TwoDigits(distances[i], separator)
                                                 : "0"));
  }
  plot.text = texts::LessonDistancePicture(ShortestDisplay(radicand, separator), listed);
  if (largest == 0) return plot;
  const int bottom = static_cast<int>(std::floor(std::log10(smallest)));
  const int top = std::max(static_cast<int>(std::ceil(std::log10(largest))), bottom + 1);
  const double per_decade = kDistanceHeight / (top - bottom);
  const int decades = top - bottom;
  const int every = decades > 8 ? (decades + 7) / 8 : 1;
  for (int e = bottom; e <= top; e += every) {
    plot.ticks.push_back({(e - bottom) * per_decade, PowerOfTenText(e)});
  }
  const double across =
      loops.size() > 1 ? kDistanceWidth / static_cast<double>(loops.size() - 1) : 0;
  for (std::size_t i = 0; i < loops.size(); ++i) {
    const double d = distances[i];
    if (!(d > 0) || !std::isfinite(d)) continue;
    plot.points.push_back({static_cast<double>(i) * across, (std::log10(d) - bottom) * per_decade});
    plot.point_rows.push_back(static_cast<int>(i));
  }
  return plot;
}

}  // namespace heron
