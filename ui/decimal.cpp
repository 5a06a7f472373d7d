// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>

#include "ui/big_integer.h"
#include "ui/powers_of_ten.h"

namespace heron::decimal {
namespace {

constexpr std::array<std::uint64_t, 28> kPowersOfFive = [] {
  std::array<std::uint64_t, 28> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& entry : powers) {
    entry = power;
    power *= 5;
  }
  return powers;
}();

constexpr std::uint64_t kPowersOfTen19[20] = {1,
                                              10,
                                              100,
                                              1000,
                                              10000,
                                              100000,
                                              1000000,
                                              10000000,
                                              100000000,
                                              1000000000,
                                              10000000000,
                                              100000000000,
                                              1000000000000,
                                              10000000000000,
                                              100000000000000,
                                              1000000000000000,
                                              10000000000000000,
                                              100000000000000000,
                                              1000000000000000000,
                                              10000000000000000000u};

// Enough digits that cutting the rest changes the value by less than a
// relative 10^-37: 10^38 still fits 128 bits.
constexpr std::size_t kReadDigits = 38;

std::uint64_t Read(const Digits& digits, std::size_t from, std::size_t to) {
  std::uint64_t value = 0;
  for (std::size_t i = from; i < to; ++i)
    value = value * 10 + static_cast<unsigned>(digits[i] - '0');
  return value;
}

// value ~ bits * 2^exponent, with bit 127 of `bits` set.
struct Scaled {
  Uint128 bits;
  int exponent;
};

// a * b, both with bit 127 set, cut to its top 128 bits: less than one unit
// of the result below the product.
Scaled MultiplyTop(const Scaled& a, const Scaled& b) {
  const std::uint64_t a1 = High(a.bits), a0 = Low(a.bits), b1 = High(b.bits), b0 = Low(b.bits);
  const Uint128 p00 = MultiplyWide<Uint128>(a0, b0);
  const Uint128 p01 = MultiplyWide<Uint128>(a0, b1);
  const Uint128 p10 = MultiplyWide<Uint128>(a1, b0);
  const Uint128 p11 = MultiplyWide<Uint128>(a1, b1);
  const Uint128 middle = Uint128{High(p00)} + Low(p01) + Low(p10);
  const Uint128 top = p11 + High(p01) + High(p10) + High(middle);
  const int exponent = a.exponent + b.exponent + 128;
  if (High(top) >> 63 != 0) return {top, exponent};
  return {top << 1 | (Low(middle) >> 63), exponent - 1};
}

Scaled Normalized(Uint128 value, int exponent) {
  const int shift = 128 - BitLength(value);
  return {value << shift, exponent - shift};
}

// Compares digits * 10^exponent with (2m + 1) * 2^(e - 1), the midpoint
// between m * 2^e and the next 64-bit value, by the midpoint's exact
// decimal digits.
int CompareWithMidpoint(const Digits& digits, std::int64_t exponent, std::uint64_t m, int e) {
  BigInteger midpoint((Uint128{m} << 1) | 1);
  std::int64_t scale = 0;  // the midpoint is its digits * 10^scale
  if (e >= 1) {
    midpoint.ShiftLeft(e - 1);
  } else {
    midpoint.MultiplyByPowerOfFive(1 - e);
    scale = e - 1;
  }
  std::string text = midpoint.ToDecimal();
  const std::size_t last = text.find_last_not_of('0');
  scale += static_cast<std::int64_t>(text.size() - 1 - last);
  text.resize(last + 1);

  const std::int64_t value_top = static_cast<std::int64_t>(digits.size()) + exponent;
  const std::int64_t midpoint_top = static_cast<std::int64_t>(text.size()) + scale;
  if (value_top != midpoint_top) return value_top < midpoint_top ? -1 : 1;
  const std::size_t length = std::max(digits.size(), text.size());
  for (std::size_t i = 0; i < length; ++i) {
    const char a = i < digits.size() ? digits[i] : '0';
    const char b = i < text.size() ? text[i] : '0';
    if (a != b) return a < b ? -1 : 1;
  }
  return 0;
}

// All 64 bits used, or nullopt beyond the format's range.
std::optional<Extended> InRange(Extended value) {
  const int shift = std::countl_zero(value.significand);
  value.significand <<= shift;
  value.exponent -= shift;
  const int top = value.exponent + 63;
  if (top > kMaxExponent) return std::nullopt;
  if (top < kMinExponent) return Extended{value.negative, 0, 0};
  return value;
}

}  // namespace

std::optional<Extended> ToExtended(const Digits& digits, std::int64_t exponent, bool negative) {
  const std::size_t count = digits.size();
  // The value lies in [10^(top - 1), 10^top): far enough beyond either end
  // of the format's range, the digits need no reading.
  const std::int64_t top = static_cast<std::int64_t>(count) + exponent;
  if (top > 4933) return std::nullopt;                // at least 10^4933
  if (top <= -4932) return Extended{negative, 0, 0};  // below 10^-4932, below 2^-16382

  const std::size_t read = std::min(count, kReadDigits);
  const std::size_t high_digits = std::min<std::size_t>(read, 19);
  const std::uint64_t high = Read(digits, 0, high_digits);
  const int scale = static_cast<int>(exponent + static_cast<std::int64_t>(count - read));

  // Short texts with small exponents: the product is exact in 128 bits, so
  // one rounding gives the value.
  if (read == high_digits && read == count && scale >= 0 && scale < 28) {
    return InRange(
        To64Bits(negative, MultiplyWide<Uint128>(high, kPowersOfFive[scale]), false, scale));
  }

  Uint128 w = high;
  if (read > high_digits) {
    w = MultiplyWide<Uint128>(high, kPowersOfTen19[read - high_digits]) +
        Read(digits, high_digits, read);
  }
  // 10^scale = 10^(27a) * 5^b * 2^b, with b from 0 to 26.
  const int a = (scale >= 0 ? scale : scale - (kPowerStep - 1)) / kPowerStep;
  const int b = scale - a * kPowerStep;
  const PowerOfTen& entry = kPowersOfTen[a - kFirstPower];
  Scaled power{Make128<Uint128>(entry.high, entry.low), entry.exponent};
  if (b != 0) power = MultiplyTop(power, Normalized(kPowersOfFive[b], b));
  const Scaled product = MultiplyTop(Normalized(w, 0), power);

  // The product lies below the value by less than 42 of its units: less
  // than 1 from each cut, 6 from the power's, and 35 from the digits not
  // read (a relative 10^-37). Only where that could reach the midpoint
  // between two 64-bit values, or the value could be the midpoint, is the
  // exact comparison needed.
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  constexpr std::uint64_t kMargin = 128;
  const std::uint64_t m = High(product.bits);
  const std::uint64_t fraction = Low(product.bits);
  const int e = product.exponent + 64;
  bool up = fraction > kHalf;
  if (fraction <= kHalf && fraction >= kHalf - kMargin) {
    const int order = CompareWithMidpoint(digits, exponent, m, e);
    up = order > 0 || (order == 0 && (m & 1) != 0);
  }
  if (!up) return InRange({negative, m, e});
  if (m == ~std::uint64_t{0}) return InRange({negative, kHalf, e + 1});
  return InRange({negative, m + 1, e});
}

}  // namespace heron::decimal
