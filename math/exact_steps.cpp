// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/exact_steps.h"

#include <cmath>

#include "math/exact_decimal.h"

namespace heron {
namespace {

// Whether x + y is exactly `sum`, by the rounding error of the double sum
// (TwoSum), which is exact where that sum is finite.
bool SumIs(double x, double y, double sum) {
  const double rounded = x + y;
  if (!std::isfinite(rounded)) return false;
  const double back = rounded - x;
  const double error = (x - (rounded - back)) + (y - back);
  return rounded == sum && error == 0;
}

}  // namespace

bool MeanIsExact(double x, double y, double mean) {
  if (!std::isfinite(mean)) return false;
  const double twice = 2 * mean;
  // Doubling is exact unless it overflows; halving the parts is exact there.
  return std::isfinite(twice) ? SumIs(x, y, twice) : SumIs(x / 2, y / 2, mean);
}

bool QuotientIsExact(double a, double x, double quotient) {
  if (!std::isfinite(quotient) || x == 0) return false;
  const double product = quotient * x;
  // The product's rounding error, exact by a fused multiply-add while the
  // product stays normal.
  return product == a && std::fma(quotient, x, -product) == 0;
}

bool ScaledIsExact(double side, int places, double scaled) {
  if (!std::isfinite(scaled)) return false;
  ExactDecimal times = ExactDecimalOf(side);
  if (!times.IsZero()) times.exponent += places;
  const std::optional<ExactDecimal> added = ExactDifference(ExactDecimalOf(scaled), times);
  return added && *added == ExactDecimal{false, "5", -1};
}

bool DividedIsExact(double truncated, int places, double root) {
  ExactDecimal divided = ExactDecimalOf(truncated);
  if (!divided.IsZero()) divided.exponent -= places;
  return ExactDecimalOf(root) == divided;
}

}  // namespace heron
