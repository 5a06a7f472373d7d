// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The precision model: every operation is formed exactly, rounded to a 64-bit
// significand, and rounded again to a double when it is stored, both times to
// nearest with ties to even, with gradual underflow. Plain doubles give the
// result at once unless the first rounding lands on a midpoint between two
// doubles, or the operands or the result lie where the quick check cannot
// judge (subnormal, near the ends of the range); those rare cases are
// computed exactly on the integer significands. No 80-bit type is needed.

#include <bit>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "math/bits.h"

// The error-free transformations need every double operation rounded once,
// to a double: no wider intermediate results (x87 arithmetic on 32-bit x86,
// which -msse2 -mfpmath=sse avoids).
static_assert(FLT_EVAL_METHOD == 0, "heron needs double arithmetic evaluated in double");

namespace heron::precision {

// Round to nearest: the rounding that the operations below rely on.
inline void EstablishNumericEnvironment() { std::fesetenv(FE_DFL_ENV); }

namespace exact {  // the slow paths
double Sum(double x, double y, bool halve);
double Quotient(double a, double b);
bool DifferenceBelow(double x, double y, double bound);
// |x - y| rounded to 64 bits, then stored: the size the test compares.
double Difference(double x, double y);
}  // namespace exact

#ifdef HERON_COUNT_SLOW_PATHS
inline thread_local std::uint64_t slow_paths = 0;
#define HERON_SLOW_PATH() (++::heron::precision::slow_paths)
#else
#define HERON_SLOW_PATH() ((void)0)
#endif

namespace detail {

constexpr std::uint64_t kExponentBits = 0x7FF0000000000000;
constexpr std::uint64_t kFractionBits = 0x000FFFFFFFFFFFFF;
constexpr std::uint64_t kSignBit = 0x8000000000000000;

// The spacing of doubles at |value|, for a normal value.
inline double Ulp(double value) {
  return BitCast<double>(BitCast<std::uint64_t>(value) & kExponentBits) * 0x1p-52;
}

inline bool PowerOfTwo(double value) {
  return (BitCast<std::uint64_t>(value) & kFractionBits) == 0;
}

// The rounding error of sum = x + y, exactly (TwoSum).
inline double SumError(double x, double y, double sum) {
  const double back = sum - x;
  return (x - (sum - back)) + (y - back);
}

// The exact value is `rounded` + `error`, with |error| at most half a unit.
// Rounding first to 64 bits can only change the double when the exact value
// lies within half a 64-bit unit of a midpoint without being on it, so an
// error clear of the half unit by more than that (with room to spare), or
// exactly a half unit (a tie that both roundings break alike), decides it.
// Next to a power of two the units differ on its two sides: that goes to the
// slow path. For a `rounded` of exponent e (at least the floor below), the
// half unit is 2^(e-53) and the limit, half (1 - 2^-9), is 2^(e-54) times
// 1.11111111 in binary: both exact doubles. Magnitudes of doubles order as
// their bits do, so the tests read the bits as integers, with no constant or
// comparison in floating point. They combine without branches, since an exact
// sum is common and unpredictable.
inline bool Decided(double rounded, double error) {
  const auto bits = BitCast<std::uint64_t>(rounded);
  const std::uint64_t size = BitCast<std::uint64_t>(error) & ~kSignBit;
  const std::uint64_t half = (bits & kExponentBits) - (std::uint64_t{53} << 52);
  const std::uint64_t limit = half - (std::uint64_t{1} << 52) + (std::uint64_t{0xFF} << 44);
  const bool clear = (size < limit) | (size == half);
  const bool even_units = (bits & kFractionBits) != 0;
  return (size == 0) | (even_units & clear);
}

#if defined(__wasm__) || defined(HERON_NO_FMA)
// Without a fused multiply-add (WebAssembly has none, and a library's would
// be slow) the remainder of a quotient comes from the significands, in 64-bit
// integers. Write |a| = A 2^ea, |b| = B 2^eb and |q| = Q 2^eq for normal
// values, A, B and Q integers of 53 bits. In units of 2^(eq + eb) the
// remainder |a| - |q| |b| is R = A 2^k - Q B, with k = ea - eq - eb. Since q
// is a / b rounded to nearest, |R| <= B / 2 < 2^52. Both terms are far wider
// than 64 bits (Q B has up to 106), but their difference is that small, so
// their low 64 bits, subtracted with wrapping, give R exactly once read as a
// signed number: wrapping arithmetic is exact modulo 2^64, and |R| < 2^63
// fixes the one value in range. For such values k lies between 51 and 54
// (A 2^k must be about Q B, of 104 to 106 bits); a k outside 0..63 only
// sends the operation to the slow path. The tests then read:
//   remainder 0:  R == 0;
//   clear:        |R| < (1/2 - 2^-10) B, that is 1024 |R| < 511 B,
// with 1024 |R| < 2^62 and 511 B < 2^62, exact too. They decide as the
// remainder in doubles does: the same quotient always, since every case
// either passes on the quotient as rounded or computes it exactly.
struct IntegerRemainder {
  bool in_range;
  bool zero;
  bool clear;
  std::int64_t units;  // R
};

inline IntegerRemainder RemainderOfSignificands(double a, double quotient, double b) {
  const auto bits_a = BitCast<std::uint64_t>(a);
  const auto bits_b = BitCast<std::uint64_t>(b);
  const auto bits_q = BitCast<std::uint64_t>(quotient);
  const int biased_a = static_cast<int>(bits_a >> 52 & 0x7FF);
  const int biased_b = static_cast<int>(bits_b >> 52 & 0x7FF);
  const int biased_q = static_cast<int>(bits_q >> 52 & 0x7FF);
  const bool normal = (biased_a - 1u < 2046u) & (biased_b - 1u < 2046u) & (biased_q - 1u < 2046u);
  constexpr std::uint64_t kImplicit = std::uint64_t{1} << 52;
  const std::uint64_t significand_a = (bits_a & kFractionBits) | kImplicit;
  const std::uint64_t significand_b = (bits_b & kFractionBits) | kImplicit;
  const std::uint64_t significand_q = (bits_q & kFractionBits) | kImplicit;
  // k = ea - eq - eb, the biases of 1075 each leaving one of them.
  const int k = biased_a - biased_q - biased_b + 1075;
  const bool shift_fits = static_cast<unsigned>(k) < 64u;
  const std::uint64_t scaled_a = significand_a << (static_cast<unsigned>(k) & 63u);
  const auto remainder = static_cast<std::int64_t>(scaled_a - significand_q * significand_b);
  const std::uint64_t size = remainder < 0 ? 0 - static_cast<std::uint64_t>(remainder)
                                           : static_cast<std::uint64_t>(remainder);
  const bool small = size < kImplicit;  // as every true remainder is
  return {static_cast<bool>(normal & shift_fits & small), remainder == 0,
          (size << 10) < 511 * significand_b, remainder};
}
#endif

// Above this floor halves, units and the thresholds made of them stay normal
// doubles, so that they are exact or nearly so.
constexpr double kNormalFloor = 0x1p-960;
constexpr double kLargeCeiling = 0x1p1022;  // and nothing nears an overflow below

// kNormalFloor <= |value| < kLargeCeiling, on the exponent's bits: both are
// powers of two, whose bits are their exponent fields alone.
inline bool WithinRange(double value) {
  constexpr std::uint64_t kFloor = BitCast<std::uint64_t>(kNormalFloor);
  constexpr std::uint64_t kSpan = BitCast<std::uint64_t>(kLargeCeiling) - kFloor;
  return (BitCast<std::uint64_t>(value) & kExponentBits) - kFloor < kSpan;
}

}  // namespace detail

// (x + y) / 2: the sum stays at 64 bits, only the mean is stored.
inline double Mean(double x, double y) {
  const double sum = x + y;
  const double error = detail::SumError(x, y, sum);
  const bool in_range = detail::WithinRange(sum);
  const bool decided = detail::Decided(sum, error);
  if (in_range & decided) {
    return sum * 0.5;
  }
  HERON_SLOW_PATH();
  return exact::Sum(x, y, true);
}

// a / b for b != 0; an infinity when the stored quotient overflows.
inline double Quotient(double a, double b) {
  const double quotient = a / b;
  const bool even_units = !detail::PowerOfTwo(quotient);
#if defined(__wasm__) || defined(HERON_NO_FMA)
  const detail::IntegerRemainder remainder = detail::RemainderOfSignificands(a, quotient, b);
  if (remainder.in_range & (remainder.zero | (even_units & remainder.clear))) return quotient;
#else
  // The remainder a - quotient * b is exact when nothing nears the ends of
  // the range. Where the caller is compiled for a fused multiply-add it is
  // one instruction; elsewhere the C library's fma uses the processor's own
  // when it has one. A unit of the quotient times the divisor is exact where
  // it is normal.
  const double unit_times_divisor = detail::Ulp(quotient) * std::fabs(b);
  const bool quotient_in_range = detail::WithinRange(quotient);
  const bool in_range = quotient_in_range & (std::fabs(a) >= detail::kNormalFloor) &
                        (unit_times_divisor >= detail::kNormalFloor);
  const double remainder = std::fma(-quotient, b, a);
  const bool clear = std::fabs(remainder) < unit_times_divisor * (0.5 - 0x1p-10);
  if (in_range & ((remainder == 0) | (even_units & clear))) return quotient;
#endif
  HERON_SLOW_PATH();
  return exact::Quotient(a, b);
}

// |x - y| < bound for a finite bound, the difference rounded to 64 bits and
// never stored.
inline bool DifferenceBelow(double x, double y, double bound) {
  const double size = std::fabs(x - y);
  // The 64-bit difference lies within a relative 2^-52 of the double one.
  if (bound >= 0x1p-1000 && size < detail::kLargeCeiling) {
    if (size > bound * (1 + 0x1p-48)) return false;
    if (size < bound * (1 - 0x1p-48)) return true;
  }
  HERON_SLOW_PATH();
  return exact::DifferenceBelow(x, y, bound);
}

// value * 10 is exact at 64 bits, so the one rounding is the double's own.
inline double TimesTen(double value) { return value * 10; }

inline double DividedByTen(double value) { return Quotient(value, 10); }

inline double PlusHalf(double value) {
  const double sum = value + 0.5;
  const double error = detail::SumError(value, 0.5, sum);
  if ((std::fabs(sum) >= detail::kNormalFloor) & detail::Decided(sum, error)) return sum;
  HERON_SLOW_PATH();
  return exact::Sum(value, 0.5, false);
}

}  // namespace heron::precision
