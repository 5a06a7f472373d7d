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
  std::uint64_t significand;
  int exponent;
};
Binary BinaryOf(double value) {
  int exponent = 0;
  const double fraction = std::frexp(value, &exponent);
  return {static_cast<std::uint64_t>(std::ldexp(fraction, 53)), exponent - 53};
}

// c squared against a 10^(2k), where a = significand 2^exponent: both sides
// times 2^-exponent where that is negative.
class Squares {
 public:
  explicit Squares(double radicand) : scaled_(BigInteger(0)) {
    if (radicand == 0) return;
    const Binary a = BinaryOf(radicand);
    scaled_ = BigInteger(a.significand);
    if (a.exponent >= 0) {
      scaled_.ShiftLeft(a.exponent);
    } else {
      shift_ = -a.exponent;
    }
  }

  // One more decimal place on the radicand's side.
  void NextPlace() {
    scaled_.ShiftLeft(2);
    scaled_.MultiplyByPowerOfFive(2);
  }

  // Whether c² passes a at the places reached.
  bool Passes(const BigInteger& c) const {
    BigInteger square = c.Times(c);
    square.ShiftLeft(shift_);
    return square > scaled_;
  }

 private:
  BigInteger scaled_;
  int shift_ = 0;
};

BigInteger TimesTenPlus(BigInteger value, std::uint32_t digit) {
  value.ShiftLeft(1);
  value.MultiplyByPowerOfFive(1);
  value.Add(BigInteger(digit));
  return value;
}

// The digits of value / 10^places, with "." before the places.
std::string WithPoint(const BigInteger& value, std::int32_t places) {
  const std::string digits = value.ToDecimal();
  if (places <= 0) return digits;
  const auto count = static_cast<std::size_t>(places);
  const std::string padded =
      digits.size() > count ? digits : std::string(count + 1 - digits.size(), '0') + digits;
  const std::size_t point = padded.size() - count;
  return padded.substr(0, point) + "." + padded.substr(point);
}

// The order of side² against the radicand, both positive and finite.
std::strong_ordering SquareAgainst(double side, double radicand) {
  const Binary s = BinaryOf(side);
  const Binary a = BinaryOf(radicand);
  BigInteger square = BigInteger(s.significand).Times(BigInteger(s.significand));
  BigInteger scaled(a.significand);
  const int low = std::min(2 * s.exponent, a.exponent);
  square.ShiftLeft(2 * s.exponent - low);
  scaled.ShiftLeft(a.exponent - low);
  return square <=> scaled;
}

}  // namespace

bool RootBetween(double radicand, double low, double high) {
  if (!(radicand >= 0) || !std::isfinite(radicand) || !std::isfinite(high) || high < 0) return false;
  if (radicand == 0) return low <= 0;
  const bool above_low = low <= 0 || SquareAgainst(low, radicand) <= 0;
  return above_low && high > 0 && SquareAgainst(high, radicand) >= 0;
}

std::optional<IntervalNesting> NestIntervals(double radicand, std::int32_t places) {
  if (!(radicand >= 0) || radicand >= kNestedRadicands || places > kNestedPlaces) return std::nullopt;
  Squares squares(radicand);
  // The whole part, n below 2^26: the rounded root's floor, exact once
  // checked on the squares.
  auto whole = static_cast<std::uint64_t>(std::floor(std::sqrt(radicand)));
  while (whole > 0 && squares.Passes(BigInteger(whole))) --whole;
  while (!squares.Passes(BigInteger(whole + 1))) ++whole;
  IntervalNesting nesting{1, static_cast<std::int64_t>(whole) + 1, "", ""};
  BigInteger lower(whole);
  for (std::int32_t place = 1; place <= places; ++place) {
    squares.NextPlace();
    std::uint32_t digit = 0;
    while (digit < 9) {
      ++nesting.squares;
      if (squares.Passes(TimesTenPlus(lower, digit + 1))) break;
      ++digit;
    }
    lower = TimesTenPlus(lower, digit);
    ++nesting.intervals;
  }
  BigInteger upper = lower;
  upper.Add(BigInteger(1));
  const std::int32_t shown = places > 0 ? places : 0;
  nesting.lower = WithPoint(lower, shown);
  nesting.upper = WithPoint(upper, shown);
  return nesting;
}

}  // namespace heron
