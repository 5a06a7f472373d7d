#include "core/precision.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace heron::precision::exact {
namespace {

__extension__ typedef unsigned __int128 u128;  // GCC and clang on 64-bit targets

// |value| = significand * 2^exponent; the significand of a nonzero value is
// shifted up to 53 bits, so subnormal values look like the rest.
struct Parts {
  bool negative;
  std::uint64_t significand;
  int exponent;
};

Parts Split(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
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

int BitLength(u128 value) {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  return high != 0 ? 128 - std::countl_zero(high)
                   : 64 - std::countl_zero(static_cast<std::uint64_t>(value));
}

// Drops the lowest `count` bits of `value`, to nearest with ties to even;
// `sticky` says whether anything nonzero lay below `value` already.
u128 RoundOff(u128 value, int count, bool sticky) {
  if (count <= 0) return value;
  if (count > 127) return 0;  // below half of the last unit kept
  const u128 kept = value >> count;
  const bool half = (value >> (count - 1) & 1) != 0;
  const bool below = (value & ((u128{1} << (count - 1)) - 1)) != 0 || sticky;
  return kept + (half && (below || (kept & 1) != 0) ? 1 : 0);
}

// The value (n + a little, when `sticky`) * 2^k rounded to 64 bits and then
// to a double with gradual underflow; an infinity beyond the double range.
// A sticky value must come with at least 66 bits in n.
struct Rounded64 {
  std::uint64_t significand;  // at most 64 bits
  int exponent;
};

Rounded64 To64Bits(u128 n, bool sticky, int k) {
  const int drop = BitLength(n) - 64;
  if (drop <= 0) return {static_cast<std::uint64_t>(n), k};
  u128 kept = RoundOff(n, drop, sticky);
  k += drop;
  if (BitLength(kept) > 64) {
    kept >>= 1;
    ++k;
  }
  return {static_cast<std::uint64_t>(kept), k};
}

double ToDouble(bool negative, Rounded64 value) {
  if (value.significand == 0) return negative ? -0.0 : 0.0;
  const int top = BitLength(value.significand) - 1 + value.exponent;
  const int quantum = (top < -1022 ? -1022 : top) - 52;
  const u128 kept = RoundOff(value.significand, quantum - value.exponent, false);
  const int shift = quantum > value.exponent ? quantum : value.exponent;
  const double magnitude = std::ldexp(static_cast<double>(static_cast<std::uint64_t>(kept)), shift);
  return negative ? -magnitude : magnitude;
}

// x + y exactly, as a sign, an integer with a sticky bit, and a scale.
struct ExactSum {
  bool negative;
  u128 n;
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
  const u128 big = u128{a.significand} << 70;
  const int shift = k - b.exponent;  // how far the smaller one lies below k
  u128 small;
  bool lost = false;
  if (shift <= 0) {
    small = u128{b.significand} << -shift;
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
  const u128 difference = big - small;
  return {difference == 0 ? false : a.negative, difference, false, k};
}

}  // namespace

double Sum(double x, double y, bool halve) {
  const ExactSum sum = AddExactly(x, y);
  Rounded64 rounded = To64Bits(sum.n, sum.sticky, sum.k);
  if (halve) --rounded.exponent;  // exact at 64 bits
  return ToDouble(sum.negative, rounded);
}

double Quotient(double a, double b) {
  const Parts x = Split(a);
  const Parts y = Split(b);
  if (x.significand == 0) return (x.negative != y.negative) ? -0.0 : 0.0;
  // 74 or 75 quotient bits, and the remainder as a sticky bit.
  const u128 dividend = u128{x.significand} << 74;
  const u128 quotient = dividend / y.significand;
  const bool sticky = dividend % y.significand != 0;
  return ToDouble(x.negative != y.negative,
                  To64Bits(quotient, sticky, x.exponent - y.exponent - 74));
}

bool DifferenceBelow(double x, double y, double bound) {
  if (bound <= 0) return false;  // no magnitude is below 0
  const ExactSum difference = AddExactly(x, -y);
  const Rounded64 size = To64Bits(difference.n, difference.sticky, difference.k);
  if (size.significand == 0) return true;
  const Parts limit = Split(bound);
  const int size_top = BitLength(size.significand) - 1 + size.exponent;
  const int limit_top = BitLength(limit.significand) - 1 + limit.exponent;
  if (size_top != limit_top) return size_top < limit_top;
  // Same binade: compare the significands at one scale.
  const int k = size.exponent < limit.exponent ? size.exponent : limit.exponent;
  return (u128{size.significand} << (size.exponent - k)) <
         (u128{limit.significand} << (limit.exponent - k));
}

}  // namespace heron::precision::exact
