// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The interval method (Intervallschachtelung) beside Heron's, as a class
// nests intervals digit by digit: the first digit at the largest power of
// ten not above √a, then one place a step, each digit tried from 1 up by
// squaring until the square passes a; an exact hit ends it. Exact, in whole
// numbers, on the number as typed.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "math/exact_decimal.h"

namespace heron {

// lower < √a < upper, as lower² < a < upper² show; or, where lower² = a,
// the root itself (upper and its square then 0).
struct NestedInterval {
  ExactDecimal lower, upper;
  ExactDecimal lower_square, upper_square;
  bool exact = false;
  std::int32_t places = 0;  // the decimal places its ends are written with
};

struct IntervalNesting {
  std::vector<NestedInterval> listed;  // the first kListedIntervals, and the last
  std::int32_t intervals = 0;          // one a digit
  std::int64_t squares = 0;            // the squares tried
  bool exact = false;                  // the last interval is the root itself
};

// The method taken to this many places at most, for a number of at most this
// many digits; the first intervals it lists.
inline constexpr std::int32_t kNestedPlaces = 400;
inline constexpr std::size_t kNestedDigits = 1000;
inline constexpr std::size_t kListedIntervals = 12;

// Whether √radicand lies between low and high (low <= high), decided
// exactly on the squares; false for a negative radicand.
bool RootBetween(double radicand, double low, double high);

// Down to `places` decimal places, to whole numbers for 0 or fewer; where
// √a lies below the last place, the one interval from 0 to it. None for a
// negative radicand, or beyond the limits above.
std::optional<IntervalNesting> NestIntervals(const ExactDecimal& radicand, std::int32_t places);

}  // namespace heron
