// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <string>

#include "math/big_integer.h"
#include "math/eight_digits.h"
#include "math/powers_of_ten.h"

namespace heron::decimal {
namespace {

template <std::size_t kCount>
constexpr std::array<std::uint64_t, kCount> PowersOf(std::uint64_t base) {
  std::array<std::uint64_t, kCount> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& entry : powers) {
    entry = power;
    power *= base;
  }
  return powers;
}

constexpr auto kPowersOfFive = PowersOf<28>(5);       // 5^27 still fits 63 bits
constexpr auto kSmallPowersOfTen = PowersOf<20>(10);  // 10^19 still fits 64 bits

// Enough digits that cutting the rest changes the value by less than a
// relative 10^-37: 10^38 still fits 128 bits.
constexpr std::size_t kReadDigits = 38;

// The value of `count` (at most 19) digits, which are taken off the front.
std::uint64_t Take(Digits& digits, std::size_t count) {
  const std::size_t from_head = std::min(count, digits.head.size());
  const std::uint64_t value = digits::Append(digits::Append(0, digits.head.data(), from_head),
                                             digits.tail.data(), count - from_head);
  digits.head.remove_prefix(from_head);
  digits.tail.remove_prefix(count - from_head);
  return value;
}

// value ~ bits * 2^exponent, with bit 127 of `bits` set.
struct Scaled {
  Uint128 bits;
  int exponent;
};

// a * b, both with bit 127 set, cut to its top 128 bits: less than one unit
// of the result below the product.
[[gnu::always_inline]] inline Scaled MultiplyTop(Scaled a, Scaled b) {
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

// A nonzero word shifted up until its bit 63 is set: value * 2^exponent.
struct Word {
  std::uint64_t bits;
  int exponent;
};

[[gnu::always_inline]] inline Word Normalized(std::uint64_t value, int exponent) {
  const int shift = std::countl_zero(value);
  return {value << shift, exponent - shift};
}

[[gnu::always_inline]] inline Scaled Normalized(Uint128 value, int exponent) {
  const int shift = 128 - BitLength(value);
  return {value << shift, exponent - shift};
}

// The same for a normalized word: two products fewer.
[[gnu::always_inline]] inline Scaled MultiplyTop(Scaled a, Word b) {
  const Uint128 low = MultiplyWide<Uint128>(Low(a.bits), b.bits);
  const Uint128 top = MultiplyWide<Uint128>(High(a.bits), b.bits) + High(low);
  const int exponent = a.exponent + b.exponent + 64;
  if (High(top) >> 63 != 0) return {top, exponent};
  return {top << 1 | (Low(low) >> 63), exponent - 1};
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

// All 64 bits used.
Extended NormalizeIntoRange(Extended value) {
  const Word word = Normalized(value.significand, value.exponent);
  const int top = word.exponent + 63;
  if (top > kMaxExponent) throw BeyondRange();
  if (top < kMinExponent) return Extended{0, 0, value.negative};
  return {word.bits, word.exponent, value.negative};
}

// The number that w * 10^scale approximates from below by less than a
// relative 10^-37 (or equals), for scale from -4969 to 4932. Where that is
// too close to call, compare(m, e) compares the number itself with the
// midpoint above m * 2^e.
template <typename Compare>
Extended Scale(Uint128 w, int scale, bool negative, const Compare& compare) {
  // 10^scale = 10^(27a) * 5^b * 2^b, with b from 0 to 26.
  const int a = (scale >= 0 ? scale : scale - (kPowerStep - 1)) / kPowerStep;
  const int b = scale - a * kPowerStep;
  const PowerOfTen& entry = kPowersOfTen[a - kFirstPower];
  Scaled power{Make128<Uint128>(entry.high, entry.low), entry.exponent};
  if (b != 0) power = MultiplyTop(power, Normalized(kPowersOfFive[b], b));
  const Scaled product = High(w) == 0 ? MultiplyTop(power, Normalized(Low(w), 0))
                                      : MultiplyTop(Normalized(w, 0), power);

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
    const int order = compare(m, e);
    up = order > 0 || (order == 0 && (m & 1) != 0);
  }
  if (!up) return NormalizeIntoRange({m, e, negative});
  if (m == ~std::uint64_t{0}) return NormalizeIntoRange({kHalf, e + 1, negative});
  return NormalizeIntoRange({m + 1, e, negative});
}

// Short numbers with small exponents: the product is exact in 128 bits, so
// one rounding gives the value.
Extended ExactProductTo64Bits(std::uint64_t w, int scale, bool negative) {
  return NormalizeIntoRange(
      To64Bits(negative, MultiplyWide<Uint128>(w, kPowersOfFive[scale]), false, scale));
}

}  // namespace

Extended ToExtended(std::uint64_t digits, std::int64_t exponent, bool negative) {
  if (digits == 0) return Extended{0, 0, negative};
  if (exponent >= 0 && exponent < 28)
    return ExactProductTo64Bits(digits, static_cast<int>(exponent), negative);
  if (exponent > 4932) throw BeyondRange();               // at least 10^4933
  if (exponent < -4969) return Extended{0, 0, negative};  // below 10^-4950
  auto compare = [digits, exponent](std::uint64_t m, int e) {
    std::array<char, 20> text;
    const char* end = std::to_chars(text.data(), text.data() + text.size(), digits).ptr;
    const Digits all{std::string_view(text.data(), static_cast<std::size_t>(end - text.data())),
                     {}};
    return CompareWithMidpoint(all, exponent, m, e);
  };
  return Scale(digits, static_cast<int>(exponent), negative, compare);
}

Extended ToExtended(const Digits& digits, std::int64_t exponent, bool negative) {
  const std::size_t count = digits.size();
  // The value lies in [10^(top - 1), 10^top): far enough beyond either end
  // of the format's range, the digits need no reading.
  const std::int64_t top = static_cast<std::int64_t>(count) + exponent;
  if (top > 4933) throw BeyondRange();                // at least 10^4933
  if (top <= -4932) return Extended{0, 0, negative};  // below 10^-4932, below 2^-16382

  const std::size_t read = std::min(count, kReadDigits);
  const std::size_t high_digits = std::min<std::size_t>(read, 19);
  Digits rest = digits;
  const std::uint64_t high = Take(rest, high_digits);
  const int scale = static_cast<int>(exponent + static_cast<std::int64_t>(count - read));
  if (read == count && read == high_digits && scale >= 0 && scale < 28) {
    return ExactProductTo64Bits(high, scale, negative);
  }
  Uint128 w = high;
  if (read > high_digits) {
    w = MultiplyWide<Uint128>(high, kSmallPowersOfTen[read - high_digits]) +
        Take(rest, read - high_digits);
  }
  return Scale(w, scale, negative,
               [&](std::uint64_t m, int e) { return CompareWithMidpoint(digits, exponent, m, e); });
}

}  // namespace heron::decimal
