// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/exact_fractions.h"

#include <numeric>

namespace heron {
namespace {

bool Small(std::int64_t value) { return value > -kFractionLimit && value < kFractionLimit; }

// numerator / denominator reduced, or none where a part leaves the limit
// (or the denominator is 0). The parts are below 2 * 10^12.
std::optional<Fraction> Reduced(std::int64_t numerator, std::int64_t denominator) {
  if (denominator == 0) return std::nullopt;
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  const std::int64_t common = std::gcd(numerator, denominator);
  numerator /= common;
  denominator /= common;
  if (!Small(numerator) || !Small(denominator)) return std::nullopt;
  return Fraction{numerator, denominator};
}

}  // namespace

std::optional<Fraction> FractionOf(const ExactDecimal& value) {
  if (value.IsZero()) return Fraction{0, 1};
  // Both parts below the limit: at most six digits and six places.
  if (value.digits.size() > 6 || value.exponent > 6 || value.exponent < -6) return std::nullopt;
  std::int64_t digits = std::stoll(value.digits);
  if (value.negative) digits = -digits;
  std::int64_t power = 1;
  for (std::int64_t i = 0; i < (value.exponent < 0 ? -value.exponent : value.exponent); ++i) {
    power *= 10;
  }
  return value.exponent >= 0 ? Reduced(digits * power, 1) : Reduced(digits, power);
}

std::optional<Fraction> Quotient(Fraction a, Fraction b) {
  return Reduced(a.numerator * b.denominator, a.denominator * b.numerator);
}

std::vector<ExactSides> ExactSidesFrom(Fraction radicand, ExactSides start) {
  std::vector<ExactSides> sides{start};
  while (sides.size() <= kFractionLoops) {
    const auto& [x, y] = sides.back();
    const std::optional<Fraction> next_x =
        Reduced(x.numerator * y.denominator + y.numerator * x.denominator,
                2 * x.denominator * y.denominator);
    if (!next_x) break;
    const std::optional<Fraction> next_y = Quotient(radicand, *next_x);
    if (!next_y) break;
    // A perfect square's sides meet and stay.
    if (*next_x == x && *next_y == y) break;
    sides.push_back({*next_x, *next_y});
  }
  return sides;
}

double NearestDouble(Fraction fraction) {
  // Both parts are exact doubles, and the quotient is rounded once.
  return static_cast<double>(fraction.numerator) / static_cast<double>(fraction.denominator);
}

}  // namespace heron
