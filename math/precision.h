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
// slow path. The tests combine without branches, since an exact sum is
// common and unpredictable.
inline bool Decided(double rounded, double error) {
  const double half = Ulp(rounded) * 0.5;
  const double size = std::fabs(error);
  const bool clear = (size < half * (1 - 0x1p-9)) | (size == half);
  const bool even_units = !PowerOfTwo(rounded);
  return (error == 0) | (even_units & clear);
}

#if defined(__wasm__) || defined(HERON_NO_FMA)
// Without a fused multiply-add (WebAssembly has none, and a library's would
// be slow) the remainder of a quotient comes from Dekker's exact product:
// each factor split into two halves of at most 26 bits (Veltkamp), whose
// products are exact. It holds where nothing nears the ends of the range.
inline constexpr double kSplitCeiling = 0x1p995;
inline constexpr double kSplitFloor = 0x1p-900;

inline void SplitHalves(double value, double& high, double& low) {
  const double scaled = value * 134217729.0;  // 2^27 + 1
  high = scaled - (scaled - value);
  low = value - high;
}

// a - quotient * b exactly, for the rounded quotient of a / b. Its product
// lies so near a that a - product is exact, and so is the whole, which a
// double holds.
inline double Remainder(double a, double quotient, double b) {
  const double product = quotient * b;
  double quotient_high, quotient_low, b_high, b_low;
  SplitHalves(quotient, quotient_high, quotient_low);
  SplitHalves(b, b_high, b_low);
  const double error =
      ((quotient_high * b_high - product) + quotient_high * b_low + quotient_low * b_high) +
      quotient_low * b_low;
  return (a - product) - error;
}
#endif

// Above this floor halves, units and the thresholds made of them stay normal
// doubles, so that they are exact or nearly so.
constexpr double kNormalFloor = 0x1p-960;
constexpr double kLargeCeiling = 0x1p1022;  // and nothing nears an overflow below

}  // namespace detail

// (x + y) / 2: the sum stays at 64 bits, only the mean is stored.
inline double Mean(double x, double y) {
  const double sum = x + y;
  const double error = detail::SumError(x, y, sum);
  const double size = std::fabs(sum);
  if ((size >= detail::kNormalFloor) & (size < detail::kLargeCeiling) &
      detail::Decided(sum, error)) {
    return sum * 0.5;
  }
  HERON_SLOW_PATH();
  return exact::Sum(x, y, true);
}

// a / b for b != 0; an infinity when the stored quotient overflows.
inline double Quotient(double a, double b) {
  const double quotient = a / b;
  const double size = std::fabs(quotient);
  // The remainder a - quotient * b is exact when nothing nears the ends of
  // the range. Where the caller is compiled for a fused multiply-add it is
  // one instruction; elsewhere the C library's fma uses the processor's own
  // when it has one.
  // A unit of the quotient times the divisor is exact where it is normal.
  const double unit_times_divisor = detail::Ulp(quotient) * std::fabs(b);
#if defined(__wasm__) || defined(HERON_NO_FMA)
  const bool in_range =
      (size >= detail::kNormalFloor) & (size < detail::kSplitCeiling) &
      (std::fabs(a) >= detail::kSplitFloor) & (std::fabs(a) < detail::kSplitCeiling) &
      (std::fabs(b) < detail::kSplitCeiling) & (unit_times_divisor >= detail::kNormalFloor);
  const double remainder = detail::Remainder(a, quotient, b);
#else
  const bool in_range = (size >= detail::kNormalFloor) & (size < detail::kLargeCeiling) &
                        (std::fabs(a) >= detail::kNormalFloor) &
                        (unit_times_divisor >= detail::kNormalFloor);
  const double remainder = std::fma(-quotient, b, a);
#endif
  const bool clear = std::fabs(remainder) < unit_times_divisor * (0.5 - 0x1p-10);
  const bool even_units = !detail::PowerOfTwo(quotient);
  if (in_range & ((remainder == 0) | (even_units & clear))) return quotient;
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
