// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The interval method (Intervallschachtelung) beside Heron's: the root
// between two whole numbers n <= √a < n + 1, then one decimal place a step,
// trying the digits 1 to 9 by squaring until a square passes a. Counted
// exactly, in whole numbers.

#include <cstdint>
#include <optional>
#include <string>

namespace heron {

struct IntervalNesting {
  std::int32_t intervals;  // the whole numbers' one, then one a place
  std::int64_t squares;    // the squares tried: 1², 2², ... (n + 1)², then each digit's
  std::string lower;       // the last interval's ends, with "." before the places
  std::string upper;
};

// The method taken to this many places at most, and for radicands below
// 2^52, whose whole part's squares a pupil could count.
inline constexpr std::int32_t kNestedPlaces = 400;
inline constexpr double kNestedRadicands = 4503599627370496.0;  // 2^52

// Whether √radicand lies between low and high (low <= high), decided
// exactly on the squares; false for a negative radicand.
bool RootBetween(double radicand, double low, double high);

// For `places` of 0 or fewer, the whole numbers' interval alone; none for a
// negative radicand, or beyond the limits above.
std::optional<IntervalNesting> NestIntervals(double radicand, std::int32_t places);

}  // namespace heron
