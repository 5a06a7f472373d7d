// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Heron's method in exact fractions, as a pupil computes it by hand: from
// x and y of loop 0, x' = (x + y) : 2 and y' = a : x', each side reduced.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "math/exact_decimal.h"

namespace heron {

struct Fraction {
  std::int64_t numerator;
  std::int64_t denominator;  // above 0, and shares no factor with the numerator
  friend bool operator==(const Fraction&, const Fraction&) = default;
};

struct ExactSides {
  Fraction x, y;
};

// The sides are followed while every numerator and denominator stays below
// this.
inline constexpr std::int64_t kFractionLimit = 1'000'000;

// A decimal as a fraction, where its parts stay below the limit.
std::optional<Fraction> FractionOf(const ExactDecimal& value);

// a : b, where its parts stay below the limit and b is not 0.
std::optional<Fraction> Quotient(Fraction a, Fraction b);

// The sides of loop 0, `start`, and of each loop after it, while they stay
// below the limit, up to loop kFractionLoops (a negative radicand's sides may
// go round for ever); they end where the sides meet and stay.
inline constexpr std::size_t kFractionLoops = 1000;
std::vector<ExactSides> ExactSidesFrom(Fraction radicand, ExactSides start);

// The double nearest the fraction.
double NearestDouble(Fraction fraction);

}  // namespace heron
