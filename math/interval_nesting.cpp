// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/interval_nesting.h"

#include <algorithm>
#include <cmath>
#include <compare>

#include "math/big_integer.h"

namespace heron {
namespace {

using decimal::BigInteger;

// value = significand 2^exponent, for a positive finite value.
struct Binary {
  // A whole number of at most 53 bits; its square can need 106, which is why the comparison goes
  // through BigInteger.
  std::uint64_t significand;
  int exponent;
};
Binary BinaryOf(double value) {
  int exponent = 0;
  const double fraction = std::frexp(value, &exponent);
  // frexp's fraction lies in [0.5, 1) and has at most 53 significant bits, so the scaling gives a
  // whole number and the cast loses nothing: 2.0 becomes 2^52 with exponent -51.
  return {static_cast<std::uint64_t>(std::ldexp(fraction, 53)), exponent - 53};
}

// The order of side² against the radicand, both positive and finite.
std::strong_ordering SquareAgainst(double side, double radicand) {
  const Binary s = BinaryOf(side);
  const Binary a = BinaryOf(radicand);
  BigInteger square = BigInteger(s.significand).Times(BigInteger(s.significand));
  BigInteger scaled(a.significand);
  // Taking the smaller exponent as the common scale keeps both shifts at 0 or above, so no bit is
  // dropped.
  const int low = std::min(2 * s.exponent, a.exponent);
  square.ShiftLeft(2 * s.exponent - low);
  scaled.ShiftLeft(a.exponent - low);
  return square <=> scaled;
}

}  // namespace

bool RootBetween(double radicand, double low, double high) {
  // Written as !(radicand >= 0) so that a NaN is turned away too.
  if (!(radicand >= 0) || !std::isfinite(radicand) || !std::isfinite(high) || high < 0) return false;
  if (radicand == 0) return low <= 0;
  // A low end of 0 or less needs no squaring, which would lose its sign. An end equal to the root
  // counts as enclosing it.
  const bool above_low = low <= 0 || SquareAgainst(low, radicand) <= 0;
  return above_low && high > 0 && SquareAgainst(high, radicand) >= 0;
}

std::optional<IntervalNesting> NestIntervals(const ExactDecimal& radicand, std::int32_t places) {
  if (radicand.negative || radicand.digits.size() > kNestedDigits || places > kNestedPlaces) {
    return std::nullopt;
  }
  IntervalNesting nesting;
  const auto keep = [&nesting](NestedInterval interval) {
    ++nesting.intervals;
    if (nesting.listed.size() > kListedIntervals) nesting.listed.pop_back();
    nesting.listed.push_back(std::move(interval));
  };
  // Digits are tried from 1 up, so the search below could never hit a root of 0.
  if (radicand.IsZero()) {
    nesting.squares = 1;
    nesting.exact = true;
    keep({{}, {}, {}, {}, true, 0});
    return nesting;
  }
  // Every value in units of the last place, 10^last: c stands for c 10^last,
  // and c² 10^(2 last) against a = D 10^E is c² against D 10^(E - 2 last),
  // whichever side the power of ten falls on.
  const std::int64_t last = places > 0 ? -places : 0;
  const std::int64_t magnitude = radicand.Magnitude();
  // Half the magnitude, rounded down. Division cuts toward zero, so negatives need their own form:
  // -3 gives -2, not -1.
  const std::int64_t first = magnitude >= 0 ? magnitude / 2 : -((1 - magnitude) / 2);
  BigInteger a = BigInteger::FromDecimal(radicand.digits);
  const std::int64_t shift = radicand.exponent - 2 * last;
  if (shift > 0) a.MultiplyByPowerOfTen(static_cast<int>(shift));
  const auto square_of = [shift](const BigInteger& c) {
    BigInteger square = c.Times(c);
    if (shift < 0) square.MultiplyByPowerOfTen(static_cast<int>(-shift));
    return square;
  };
  const auto decimal_of = [](const BigInteger& value, std::int64_t exponent) {
    return Normalised(false, value.ToDecimal(), exponent);
  };
  const auto unit = [](std::int64_t power) {
    BigInteger one(1);
    one.MultiplyByPowerOfTen(static_cast<int>(power));
    return one;
  };
  if (first < last) {
    // √a below the last place: between 0 and that place.
    nesting.squares = 1;
    keep({{}, decimal_of(unit(0), last), {}, decimal_of(unit(0), 2 * last), false,
          static_cast<std::int32_t>(-last)});
    return nesting;
  }
  BigInteger lower(0);
  // At the start of each place lower² < a, and the root lies below lower + 10 steps. For radicand
  // 2 and two places, a is 20000: 100, then 140, then 141 stay below it, while 200, 150 and 142
  // pass, after nine squares.
  for (std::int64_t place = first; place >= last; --place) {
    const BigInteger step = unit(place - last);
    BigInteger upper = lower;
    upper.Add(step);
    bool passed = false;
    for (int digit = 1; digit <= 9; ++digit) {
      ++nesting.squares;
      const std::strong_ordering order = square_of(upper) <=> a;
      if (order == std::strong_ordering::equal) {
        nesting.exact = true;
        // The hit ends the search at its own place, so 6.25 gives 2.5 with one place however many
        // were asked for.
        keep({decimal_of(upper, last), {}, radicand, {}, true,
              static_cast<std::int32_t>(std::max<std::int64_t>(-place, 0))});
        return nesting;
      }
      if (order == std::strong_ordering::greater) {
        passed = true;
        break;
      }
      lower = upper;
      upper.Add(step);
    }
    // At the first place, this upper end is 10^(first + 1), whose square exceeds a by the choice
    // of first.
    if (!passed) {
      // The tenth digit is the next place up: its square passed before.
      upper = lower;
      upper.Add(step);
    }
    const bool listed = nesting.listed.size() < kListedIntervals || place == last;
    if (listed) {
      // Squared afresh, since square_of may add a power of ten that does not belong to units of
      // 10^(2 last).
      const BigInteger lower_square = lower.Times(lower);
      const BigInteger upper_square = upper.Times(upper);
      keep({decimal_of(lower, last), decimal_of(upper, last), decimal_of(lower_square, 2 * last),
            decimal_of(upper_square, 2 * last), false,
            static_cast<std::int32_t>(std::max<std::int64_t>(-place, 0))});
    } else {
      // keep counts the intervals it lists; the others are counted here.
      ++nesting.intervals;
    }
  }
  return nesting;
}

}  // namespace heron
