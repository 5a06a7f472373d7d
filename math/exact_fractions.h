// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Heron's method in exact fractions, as a pupil computes it by hand: from
// x = a and y = 1, x' = (x + y) : 2 and y' = a : x', each side reduced.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace heron {

struct Fraction {
  std::int64_t numerator;
  std::int64_t denominator;  // above 0, and shares no factor with the numerator
};

struct ExactSides {
  Fraction x, y;
};

// The sides are followed while every numerator and denominator stays below
// this.
inline constexpr std::int64_t kFractionLimit = 1'000'000;

// The sides of loop 0 (the radicand and 1) and of each loop after it, while
// they stay below the limit, up to loop kFractionLoops (a negative
// radicand's sides may go round for ever); nothing for a radicand whose own
// fraction does not.
inline constexpr std::size_t kFractionLoops = 1000;
std::vector<ExactSides> ExactSidesOf(double radicand);

// The double nearest the fraction.
double NearestDouble(Fraction fraction);

}  // namespace heron
