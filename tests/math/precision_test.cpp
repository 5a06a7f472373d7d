// SPDX-License-Identifier: GPL-3.0-or-later
// The exact operations of the precision model: against the 80-bit type where
// there is one, and on cases built to need the exact slow path everywhere.
#include "math/precision.h"
#include "math/bits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#if HERON_HAVE_X87
#include "tests/reference/extended_ops.h"
#endif

namespace heron::precision {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

bool Same(double a, double b) { return BitCast<std::uint64_t>(a) == BitCast<std::uint64_t>(b); }

// Cases whose first rounding lands on, or next to, a midpoint between
// doubles, or whose operands or results lie at the ends of the range; each
// with the result the model gives (worked out by hand where it is shown).
struct Case {
  double x, y;
  double mean, quotient;
};

TEST(Precision, SumsOnAndNextToAMidpoint) {
  const std::uint64_t before = slow_paths;
  // 1 + 2^-53 is a midpoint: ties to even give 1; the mean halves that.
  EXPECT_TRUE(Same(Mean(1, 0x1p-53), 0.5));
  // Just above the midpoint but within half a 64-bit unit: the 64-bit sum is
  // the midpoint, and the tie then goes to the even 1, not up.
  EXPECT_TRUE(Same(Mean(1, 0x1p-53 + 0x1p-70), 0.5));
  // Above the midpoint by more than half a 64-bit unit: up.
  EXPECT_TRUE(Same(Mean(1, 0x1p-53 + 0x1p-62), (1 + 0x1p-52) / 2));
  // Below an odd double's upper midpoint, within half a 64-bit unit: the tie
  // goes up to the even neighbour.
  EXPECT_TRUE(Same(PlusHalf(0x1.0000000000001p+1 - 0.5 + 0x1p-52 - 0x1p-68), 0x1.0000000000002p+1));
  EXPECT_TRUE(Same(Mean(-1, -0x1p-53 - 0x1p-70), -0.5));
  // Sums of this kind found among ordinary operands.
  const double sums[][3] = {{0x1.05a3cacde242ap+0, 0x1.3500055a7e9fcp-45, 0x1.05a3cacde24c4p+0},
                            {0x1.0dec7204cb1ddp+0, 0x1.8156f51ffed11p-26, 0x1.0dec726520db2p+0},
                            {0x1.22a51956e0bf5p+0, 0x1.f9ed58ffeec37p-29, 0x1.22a51966b02a2p+0}};
  for (const auto& [x, y, sum] : sums) {
    EXPECT_FALSE(Same(x + y, sum));
    EXPECT_TRUE(Same(Mean(x, y), sum / 2)) << std::hexfloat << x << " + " << y;
  }
  EXPECT_GE(slow_paths, before + 7);
}

TEST(Precision, QuotientsNextToAMidpoint) {
  const std::uint64_t before = slow_paths;
  // (2^53 + 1) / 2^54 is exact; a third of 3 * (1 + 2^-52) is 1 + 2^-52.
  EXPECT_TRUE(Same(Quotient(0x1p53 + 1, 0x1p54), 0.5 + 0x1p-54));
  EXPECT_TRUE(Same(Quotient(3 + 3 * 0x1p-52, 3), 1 + 0x1p-52));
  // 2^-1070 / 10 is 1.6 units of the smallest subnormal: 2 of them.
  EXPECT_TRUE(Same(DividedByTen(0x1p-1070), 0x1p-1073));
  // Quotients whose 64-bit rounding lands on a midpoint: the model's double
  // differs from the directly rounded one.
  const double cases[][3] = {{0x1.b2c5db35c3349p+0, 0x1.c375d96dd206cp+0, 0x1.ed1324d4d3dd2p-1},
                             {0x1.bbc7f087fe34dp+0, 0x1.09dced02fe7a8p+0, 0x1.ab514f3f6374cp+0},
                             {0x1.b514b9e8e7e3cp+0, 0x1.5eb255e195e54p+0, 0x1.3f0ef79090f7ep+0},
                             {0x1.b05bb9bc70df1p+0, 0x1.dca328998b1bbp+0, 0x1.d06f91a0e55fcp-1}};
  for (const auto& [a, b, expected] : cases) {
    EXPECT_FALSE(Same(a / b, expected));
    EXPECT_TRUE(Same(Quotient(a, b), expected)) << std::hexfloat << a << " / " << b;
  }
  EXPECT_GT(slow_paths, before);
}

TEST(Precision, TheEndsOfTheRange) {
  EXPECT_TRUE(std::isinf(Quotient(kMax, 0.5)));
  EXPECT_TRUE(Same(Quotient(kMax, 1), kMax));
  EXPECT_TRUE(Same(Quotient(kMax, -1), -kMax));
  EXPECT_TRUE(Same(Quotient(kTiny, 2), 0.0));            // a tie between 0 and the smallest
  EXPECT_TRUE(Same(Quotient(3 * kTiny, 2), 2 * kTiny));  // a tie to the even 2
  EXPECT_TRUE(Same(Quotient(-kTiny, 3), -0.0));
  EXPECT_TRUE(Same(Quotient(1, kMax), 0x1p-1024));  // subnormal
  EXPECT_TRUE(Same(Mean(kMax, kMax), kMax));
  EXPECT_TRUE(Same(Mean(kTiny, 0), 0.0));  // half the smallest, tie to 0
  EXPECT_TRUE(Same(Mean(3 * kTiny, 0), 2 * kTiny));
  EXPECT_TRUE(Same(Mean(-0.0, 0.0), 0.0));
  EXPECT_TRUE(std::isinf(TimesTen(kMax / 5)));
  EXPECT_TRUE(Same(TimesTen(kTiny), 10 * kTiny));
  EXPECT_TRUE(Same(DividedByTen(0), 0.0));
  // Found by fuzzing: a quotient just above 2^-1020 whose threshold for the
  // quick check was itself rounded to a subnormal.
  EXPECT_TRUE(
      Same(Quotient(0x1.05b0000001801p-13, -0x1.0000000000800p+1007), -0x1.05b0000000fd4p-1020));
}

TEST(Precision, DifferencesAtTheBound) {
  const double x = 1.4142135623730951;
  const double y = 1.414213562373095;
  const double gap = x - y;  // exact
  EXPECT_FALSE(DifferenceBelow(x, y, gap));
  EXPECT_TRUE(DifferenceBelow(x, y, std::nextafter(gap, 1.0)));
  EXPECT_FALSE(DifferenceBelow(y, x, gap));
  EXPECT_FALSE(DifferenceBelow(2, 2, 0));
  EXPECT_TRUE(DifferenceBelow(2, 2, kTiny));
  EXPECT_FALSE(DifferenceBelow(kTiny, 0, kTiny));
  EXPECT_TRUE(DifferenceBelow(kTiny, 0, 2 * kTiny));
  // |x - y| is 1 + 2^-60 exactly: its 64-bit rounding is itself.
  EXPECT_FALSE(DifferenceBelow(1 + 0x1p-52, 0x1p-52 - 0x1p-60, 1.0));
  // A difference of 2^64 + 1 rounds to 2^64 at 64 bits, so it is not below
  // 2^64 but is below the next double.
  EXPECT_FALSE(DifferenceBelow(0x1p64, -1, 0x1p64));
  EXPECT_TRUE(DifferenceBelow(0x1p64, -1, std::nextafter(0x1p64, 0x1p65)));
  EXPECT_FALSE(DifferenceBelow(kMax, -kMax, kMax));
}

// Quotients of every kind, random and with divisors whose quotients often
// lie next to a midpoint (small integers, tens), against the exact path,
// which shares nothing with the quick check.
TEST(Precision, QuotientsAgreeWithTheExactPath) {
  std::mt19937_64 random(20261217);
  auto any = [&] {
    return BitCast<double>((random() & 0x7FEFFFFFFFFFFFFF) | (random() & 1) << 63);
  };
  const std::uint64_t before = slow_paths;
  for (int i = 0; i < 2000000; ++i) {
    const double a = i % 3 == 0 ? any()
                                : std::ldexp(1 + static_cast<double>(random() >> 12) * 0x1p-52,
                                             static_cast<int>(random() % 200) - 100);
    const double b = i % 3 == 0   ? any()
                     : i % 3 == 1 ? static_cast<double>(random() % 1000 + 1)
                                  : std::ldexp(10.0, static_cast<int>(random() % 40) - 20);
    if (b == 0) continue;
    const double q = Quotient(a, b);
    const double expected = exact::Quotient(a, b);
    ASSERT_TRUE(Same(q, expected)) << std::hexfloat << a << " / " << b;
  }
  EXPECT_GT(slow_paths - before, 1000u);  // the midpoints' neighbours among them
}

#if defined(HERON_NO_FMA)
// a - q b exactly by Dekker's product, each factor split into halves whose
// products are exact, where nothing nears the ends of the range: the
// reference for the remainder from the significands, with no fused
// multiply-add, whose library form is not exact everywhere.
double DekkerRemainder(double a, double q, double b) {
  const auto split = [](double value, double& high, double& low) {
    const double scaled = value * 134217729.0;  // 2^27 + 1
    high = scaled - (scaled - value);
    low = value - high;
  };
  const double product = q * b;
  double q_high, q_low, b_high, b_low;
  split(q, q_high, q_low);
  split(b, b_high, b_low);
  const double error =
      ((q_high * b_high - product) + q_high * b_low + q_low * b_high) + q_low * b_low;
  return (a - product) - error;
}

// The remainder from the significands is Dekker's, exactly, wherever that
// one is exact.
TEST(Precision, TheIntegerRemainderIsExact) {
  std::mt19937_64 random(1217);
  int checked = 0;
  for (int i = 0; i < 1000000; ++i) {
    const double a = BitCast<double>(random() & 0x7FEFFFFFFFFFFFFF);
    const double b = i % 2 ? BitCast<double>(random() & 0x7FEFFFFFFFFFFFFF)
                           : std::ldexp(static_cast<double>(random() % 100 + 1),
                                        static_cast<int>(random() % 60) - 30);
    const double q = a / b;
    const detail::IntegerRemainder remainder = detail::RemainderOfSignificands(a, q, b);
    int exponent_q = 0;
    int exponent_b = 0;
    std::frexp(q, &exponent_q);
    std::frexp(b, &exponent_b);
    const auto within = [](double value) {
      return std::fabs(value) >= 0x1p-900 && std::fabs(value) < 0x1p995;
    };
    const bool dekker_exact = within(a) && within(b) && within(q) && detail::Ulp(q) * b >= 0x1p-900;
    if (!remainder.in_range || !dekker_exact) continue;
    ++checked;
    const double exact = DekkerRemainder(a, q, b);
    ASSERT_EQ(
        std::ldexp(static_cast<double>(remainder.units), (exponent_q - 53) + (exponent_b - 53)),
        exact)
        << std::hexfloat << a << " / " << b;
    ASSERT_EQ(remainder.zero, exact == 0);
  }
  EXPECT_GT(checked, 300000);
}
#endif

#if HERON_HAVE_X87
// Deterministic pseudo-random operands across every magnitude and near one
// another, compared bit for bit with the 80-bit type.
TEST(Precision, AgreesWithThe80BitTypeEverywhere) {
  namespace ld = extended_ops;
  std::mt19937_64 random(1216);
  auto any = [&] {
    const std::uint64_t bits = random() & 0x7FEFFFFFFFFFFFFF;  // finite, positive
    return BitCast<double>(bits | (random() & 1) << 63);
  };
  auto near = [&](double v) {  // within a few units, or a few thousand
    const int steps = static_cast<int>(random() % 9) - 4;
    double w = v;
    for (int i = 0; i < std::abs(steps); ++i)
      w = std::nextafter(w, steps < 0 ? -INFINITY : INFINITY);
    return random() % 2 ? w : w * (1 + static_cast<double>(random() % 4096) * 0x1p-52);
  };
  const std::uint64_t before = slow_paths;
  for (int i = 0; i < 400000; ++i) {
    const double x = any();
    double y;
    switch (i % 4) {
      case 0:
        y = any();
        break;
      case 1:
        y = near(x);
        break;
      case 2:
        y = std::ldexp(x, -static_cast<int>(random() % 80));
        break;  // a smaller addend
      default:
        y = -near(x);
        break;
    }
    EXPECT_TRUE(Same(Mean(x, y), ld::Mean(x, y))) << std::hexfloat << x << " " << y;
    if (y != 0) {
      const double q = Quotient(x, y);
      const double expected = ld::Quotient(x, y);
      EXPECT_TRUE(Same(q, expected)) << std::hexfloat << x << " / " << y;
    }
    double bound = std::fabs(near(x - y));
    if (!std::isfinite(bound)) bound = kMax;  // bounds are finite
    EXPECT_EQ(DifferenceBelow(x, y, bound), ld::DifferenceBelow(x, y, bound))
        << std::hexfloat << x << " " << y << " " << bound;
    EXPECT_TRUE(Same(DividedByTen(x), ld::DividedByTen(x))) << std::hexfloat << x;
    EXPECT_TRUE(Same(TimesTen(x), ld::TimesTen(x))) << std::hexfloat << x;
    const double small = std::ldexp(x, -static_cast<int>(random() % 1100));
    EXPECT_TRUE(Same(PlusHalf(small), ld::PlusHalf(small))) << std::hexfloat << small;
    if (HasFailure()) break;
  }
  // The inputs reach the exact paths too, not only the quick ones.
  EXPECT_GT(slow_paths - before, 100000u);
}

// The midpoint cases above, checked against the 80-bit type too.
TEST(Precision, TheBuiltCasesAgreeWithThe80BitType) {
  namespace ld = extended_ops;
  const double pairs[][2] = {{1, 0x1p-53},
                             {1, 0x1p-53 + 0x1p-70},
                             {1, 0x1p-53 + 0x1p-62},
                             {-1, -0x1p-53 - 0x1p-70},
                             {709.0629474609602, 26.628235905913108},
                             {0x1p53 + 1, 0x1p54},
                             {kMax, 0.5},
                             {kTiny, 2},
                             {3 * kTiny, 2},
                             {1, kMax},
                             {kMax, kMax}};
  for (const auto& [x, y] : pairs) {
    EXPECT_TRUE(Same(Mean(x, y), ld::Mean(x, y))) << std::hexfloat << x << " " << y;
    EXPECT_TRUE(Same(Quotient(x, y), ld::Quotient(x, y))) << std::hexfloat << x << " " << y;
  }
}
#endif

}  // namespace
}  // namespace heron::precision
