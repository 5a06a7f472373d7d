// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/exact_fractions.h"

#include <cmath>
#include <numeric>
#include <optional>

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

// The radicand as a fraction: significand times a power of two.
std::optional<Fraction> FractionOf(double value) {
  if (value == 0) return Fraction{0, 1};
  if (!std::isfinite(value)) return std::nullopt;
  int exponent = 0;
  const double fraction = std::frexp(value, &exponent);
  auto significand = static_cast<std::int64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  while (significand % 2 == 0 && exponent < 0) {
    significand /= 2;
    ++exponent;
  }
  if (exponent >= 0) {
    if (exponent > 20 || !Small(significand) || !Small(significand << exponent)) return std::nullopt;
    return Fraction{significand << exponent, 1};
  }
  if (exponent < -20) return std::nullopt;
  return Reduced(significand, std::int64_t{1} << -exponent);
}

}  // namespace

std::vector<ExactSides> ExactSidesOf(double radicand) {
  std::vector<ExactSides> sides;
  const std::optional<Fraction> a = FractionOf(radicand);
  if (!a) return sides;
  sides.push_back({*a, {1, 1}});
  while (sides.size() <= kFractionLoops) {
    const auto& [x, y] = sides.back();
    const std::optional<Fraction> next_x =
        Reduced(x.numerator * y.denominator + y.numerator * x.denominator,
                2 * x.denominator * y.denominator);
    if (!next_x) break;
    const std::optional<Fraction> next_y =
        Reduced(a->numerator * next_x->denominator, a->denominator * next_x->numerator);
    if (!next_y) break;
    // A perfect square's sides meet and stay.
    if (next_x->numerator == x.numerator && next_x->denominator == x.denominator &&
        next_y->numerator == y.numerator && next_y->denominator == y.denominator) {
      break;
    }
    sides.push_back({*next_x, *next_y});
  }
  return sides;
}

double NearestDouble(Fraction fraction) {
  // Both parts are exact doubles, and the quotient is rounded once.
  return static_cast<double>(fraction.numerator) / static_cast<double>(fraction.denominator);
}

}  // namespace heron
