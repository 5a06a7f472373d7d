// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/precision.h"
#include "math/bits.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "math/extended.h"
#include "math/uint128.h"

namespace heron::precision::exact {
namespace {

// |value| = significand * 2^exponent; the significand of a nonzero value is
// shifted up to 53 bits, so subnormal values look like the rest.
struct Parts {
  bool negative;
  std::uint64_t significand;
  int exponent;
};

Parts Split(double value) {
  const auto bits = BitCast<std::uint64_t>(value);
  const bool negative = bits >> 63 != 0;
  const int biased = static_cast<int>(bits >> 52 & 0x7FF);
  std::uint64_t significand = bits & detail::kFractionBits;
  int exponent = -1074;
  if (biased != 0) {
    significand |= std::uint64_t{1} << 52;
    exponent = biased - 1075;
  } else if (significand != 0) {
    const int shift = std::countl_zero(significand) - 11;
    significand <<= shift;
    exponent -= shift;
  }
  return {negative, significand, exponent};
}

// x + y exactly, as a sign, an integer with a sticky bit, and a scale.
struct ExactSum {
  bool negative;
  Uint128 n;
  bool sticky;
  int k;
};

ExactSum AddExactly(double x, double y) {
  Parts a = Split(x);
  Parts b = Split(y);
  if (a.significand == 0 && b.significand == 0) return {a.negative && b.negative, 0, false, 0};
  if (b.significand == 0) return {a.negative, a.significand, false, a.exponent};
  if (a.significand == 0) return {b.negative, b.significand, false, b.exponent};
  // a is the operand of the larger magnitude.
  if (b.exponent > a.exponent || (b.exponent == a.exponent && b.significand > a.significand)) {
    std::swap(a, b);
  }
  const int k = a.exponent - 70;  // 123 bits for the larger operand
  const Uint128 big = Uint128{a.significand} << 70;
  const int shift = k - b.exponent;  // how far the smaller one lies below k
  Uint128 small;
  bool lost = false;
  if (shift <= 0) {
    small = Uint128{b.significand} << -shift;
  } else if (shift < 64) {
    small = b.significand >> shift;
    lost = (b.significand & ((std::uint64_t{1} << shift) - 1)) != 0;
  } else {
    small = 0;
    lost = true;
  }
  if (a.negative == b.negative) return {a.negative, big + small, lost, k};
  // big - (small + a little) = (big - small - 1) + (1 - a little).
  if (lost) return {a.negative, big - small - 1, true, k};
  const Uint128 difference = big - small;
  return {difference == 0 ? false : a.negative, difference, false, k};
}

}  // namespace

double Sum(double x, double y, bool halve) {
  const ExactSum sum = AddExactly(x, y);
  Extended rounded = To64Bits(sum.negative, sum.n, sum.sticky, sum.k);
  if (halve) --rounded.exponent;  // exact at 64 bits
  return RoundToDouble(rounded);
}

double Quotient(double a, double b) {
  const Parts x = Split(a);
  const Parts y = Split(b);
  if (x.significand == 0) return (x.negative != y.negative) ? -0.0 : 0.0;
  // 74 or 75 quotient bits, and the remainder as a sticky bit.
  const auto [quotient, remainder] = Divide(Uint128{x.significand} << 74, y.significand);
  return RoundToDouble(
      To64Bits(x.negative != y.negative, quotient, remainder != 0, x.exponent - y.exponent - 74));
}

bool DifferenceBelow(double x, double y, double bound) {
  if (bound <= 0) return false;  // no magnitude is below 0
  const ExactSum difference = AddExactly(x, -y);
  const Extended size = To64Bits(false, difference.n, difference.sticky, difference.k);
  if (size.significand == 0) return true;
  const Parts limit = Split(bound);
  const int size_top = BitLength(Uint128{size.significand}) - 1 + size.exponent;
  const int limit_top = BitLength(Uint128{limit.significand}) - 1 + limit.exponent;
  if (size_top != limit_top) return size_top < limit_top;
  // Same binade: compare the significands at one scale.
  const int k = size.exponent < limit.exponent ? size.exponent : limit.exponent;
  return (Uint128{size.significand} << (size.exponent - k)) <
         (Uint128{limit.significand} << (limit.exponent - k));
}

double Difference(double x, double y) {
  if (x == y) return 0;
  const ExactSum difference = AddExactly(x, -y);
  return RoundToDouble(To64Bits(false, difference.n, difference.sticky, difference.k));
}

}  // namespace heron::precision::exact
