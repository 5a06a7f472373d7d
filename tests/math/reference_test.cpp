// SPDX-License-Identifier: GPL-3.0-or-later
// HeronRoot against the exact rational model, results and errors alike.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "math/bits.h"
#include "math/correct_digits.h"
#include "math/heron.h"
#include "tests/reference/exact_model.h"

namespace heron {
namespace {

using reference::Outcome;

// Both the real routine and the exact model get this same limit, so a run that reaches it comes
// out as kNoConvergence on either side and still compares equal.
constexpr std::int32_t kMaxLoops = 1200;  // past the 1075 loops of radicand 0

// Turns a returned root or a thrown fault into the model's own result type, so that both can be
// printed by the same function and compared.
reference::Result Ours(double radicand, std::int32_t places) {
  HeronOptions options;
  options.max_loops = kMaxLoops;
  try {
    const HeronResult result = HeronRoot(radicand, places, options);
    return {Outcome::kRoot, result.root, result.loops};
  } catch (const HeronFault& fault) {
    // There is no default case: a fault not mapped to an outcome of its own leaves the switch and
    // counts as no convergence.
    switch (fault.fault()) {
      case Fault::kZeroDivide:
        return {Outcome::kZeroDivide};
      case Fault::kOverflow:
        return {Outcome::kOverflow};
      case Fault::kInvalidOp:
        return {Outcome::kInvalidOp};
      case Fault::kNeverEnds:
      case Fault::kStopped:
        break;
    }
    return {Outcome::kNoConvergence};
  }
}

// Results are compared as text, so a failing case shows both outcomes in readable form.
void ExpectAgreement(double radicand, std::int32_t places) {
  const std::string ours = reference::ToString(Ours(radicand, places));
  const std::string exact = reference::ToString(reference::HeronRoot(radicand, places, kMaxLoops));
  EXPECT_EQ(ours, exact) << std::hexfloat << radicand << " at " << std::dec << places;
}

TEST(ExactModel, RoundsTiesToEvenAtBothPrecisions) {
  using reference::Extended;
  using reference::StoreDouble;
  const mpq_class one = 1;
  // 2^-52 is the gap between 1 and the next double, so odd multiples of its half are the ties
  // tested here.
  const mpq_class ulp53(1, mpz_class(1) << 52);
  // 1 + 2^-53 is a tie for the double, broken toward the even 1.
  EXPECT_EQ(*StoreDouble(one + ulp53 / 2), 1.0);
  // 1 + 3 * 2^-53 lies midway between 1 + 2^-52 and 1 + 2^-51; the second has the even
  // significand, so this tie goes up.
  EXPECT_EQ(*StoreDouble(one + ulp53 * 3 / 2), 1.0 + 2 * 0x1p-52);
  // Just above the tie, but rounded to 64 bits first onto it.
  const mpq_class above_tie = one + ulp53 / 2 + mpq_class(1, mpz_class(1) << 70);
  EXPECT_EQ(*StoreDouble(above_tie), 1.0 + 0x1p-52);
  // At 64 bits the unit just above 1 is 2^-63, so the extra 2^-70 is lost and leaves the exact
  // tie, which goes to 1. The order of the two roundings decides the result.
  EXPECT_EQ(*StoreDouble(Extended(above_tie)), 1.0);
  // Gradual underflow and overflow.
  EXPECT_EQ(*StoreDouble(mpq_class(3, mpz_class(1) << 1076)),
            std::numeric_limits<double>::denorm_min());
  // This is a quarter of the smallest subnormal, 2^-1074, and goes to 0; the three quarters before
  // it go up to a whole one.
  EXPECT_EQ(*StoreDouble(mpq_class(1, mpz_class(1) << 1076)), 0.0);
  // Overflow is reported as an empty optional, so a result may be dereferenced only when the value
  // is in range.
  EXPECT_FALSE(StoreDouble(mpq_class(mpz_class(1) << 1024)).has_value());
  EXPECT_EQ(*StoreDouble(mpq_class(std::numeric_limits<double>::max())),
            std::numeric_limits<double>::max());
}

// Pins the model to known results, since the comparisons below are worth only as much as the model
// itself.
TEST(ExactModel, ReproducesTheDocumentedCases) {
  EXPECT_EQ(reference::ToString(reference::HeronRoot(2, 3, kMaxLoops)),
            reference::ToString({Outcome::kRoot, 1.4140000000000001, 3}));
  EXPECT_EQ(reference::ToString(reference::HeronRoot(709.0629474609602, 14, kMaxLoops)),
            reference::ToString({Outcome::kRoot, 26.628235905913108, 9}));
  // With radicand 0 the quotient adds nothing, so the side halves in each loop: 2^-1074 in loop
  // 1074, then a tie to 0 in loop 1075, where 0 / 0 is invalid.
  EXPECT_EQ(reference::HeronRoot(0, 323, kMaxLoops).outcome, Outcome::kInvalidOp);
  EXPECT_EQ(reference::HeronRoot(0, 322, kMaxLoops).loops, 1072);
}

TEST(HeronRoot, AgreesWithTheExactModelOnEdgeValues) {
  const double edges[] = {
      0.0, -0.0, std::numeric_limits<double>::denorm_min(),
      -std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
      std::nextafter(std::numeric_limits<double>::min(), 0.0), std::numeric_limits<double>::max(),
      -std::numeric_limits<double>::max(), 1, 2, -1, -3, 0x1p102, 0x1p126, 0x1p127, 1E200,
      709.0629474609602,
      // The sum of the sides is a tie only after its 64-bit rounding.
      0x1.d0642bf46601dp-74, 0x1.69468504f8d5dp-59, 0x1.f1e63d2d86562p+145, 0x1.9c92bba257bf8p-85,
      0x1.55af136c0ee56p-26, 0x1.c88f08df690b5p+138, 0x1.dc46032bb3c6bp+47, 0x1.603ffaf714a1bp-119};
  for (double radicand : edges) {
    // The counts straddle the ends of a double's range: 10^308 is the last finite power of ten,
    // and 10^-323 the last that does not round to 0.
    for (std::int32_t places : {-5, 0, 1, 2, 15, 16, 17, 100, 307, 308, 322, 323, 324, 330}) {
      ExpectAgreement(radicand, places);
    }
  }
}

// Deterministic pseudo-random radicands across every magnitude.
TEST(HeronRoot, AgreesWithTheExactModelOnThousandsOfCases) {
  std::mt19937_64 random(20261216);
  // Takes biased exponents, both ends included: 0 gives subnormals or zero, 1023 gives [1, 2), and
  // 2046 is the largest finite one. A maximum of 2047 would let in infinities and NaNs. The
  // mantissa is drawn before the exponent; swapping the draws changes the cases.
  auto any_double_in = [&](int min_exponent, int max_exponent) {
    const std::uint64_t mantissa = random() & ((std::uint64_t{1} << 52) - 1);
    const int biased =
        min_exponent + static_cast<int>(random() % (max_exponent - min_exponent + 1));
    return BitCast<double>(static_cast<std::uint64_t>(biased) << 52 | mantissa);
  };
  for (int i = 0; i < 3000; ++i) {
    double radicand = 0;
    switch (i % 6) {
      case 0:
        radicand = any_double_in(0, 0);
        break;  // subnormal
      case 1:
        radicand = any_double_in(1, 1000);
        break;  // tiny
      case 2:
        radicand = any_double_in(1013, 1033);
        break;  // around 1
      case 3:
        radicand = any_double_in(1034, 2046);
        break;  // huge
      case 4:
        radicand = any_double_in(2040, 2046);
        break;  // near the largest
      case 5:
        radicand = -any_double_in(0, 2046);
        break;  // negative
    }
    // i % 3 is 0 just for the subnormal and huge kinds, which get places from -5 to 330; the
    // others stay within -5 to 20. The cast comes before the subtraction, which would wrap around
    // in unsigned arithmetic.
    const std::int32_t places = i % 3 == 0 ? static_cast<std::int32_t>(random() % 336) - 5
                                           : static_cast<std::int32_t>(random() % 26) - 5;
    ExpectAgreement(radicand, places);
  }
}

// A traced run's sides are the model's, loop for loop, the first thousand
// and the last, and its correct digits those of the root to 40 digits.
void ExpectTraceAgreement(double radicand, std::int32_t places) {
  std::vector<std::pair<double, double>> sides;
  // A fault counts as an end too; only reaching the limit does not.
  const bool ends =
      reference::HeronRoot(radicand, places, kMaxLoops, &sides).outcome != Outcome::kNoConvergence;
  HeronOptions options;
  options.max_loops = kMaxLoops;
  HeronTrace trace;
  try {
    // The fault itself is dropped, because the trace filled up to that point is what gets
    // compared.
    TracedHeronRoot(radicand, places, trace, options);
  } catch (const HeronFault&) {
  }
  if (trace.loops.empty()) {  // a fault in the first loop's mean
    EXPECT_TRUE(sides.empty()) << std::hexfloat << radicand;
    return;
  }
  // A run that cannot end stops where its sides repeat, before the model's
  // limit.
  const std::size_t loops = ends ? sides.size() : static_cast<std::size_t>(trace.loops.back().loop);
  ASSERT_LE(loops, sides.size());
  // For 1074 loops, as with radicand 0 at 323 places, 1001 are kept and 73 left out.
  const std::size_t kept = std::min(loops, kTracedLoops + 1);
  ASSERT_EQ(trace.loops.size(), kept) << std::hexfloat << radicand << " at " << std::dec << places;
  EXPECT_EQ(trace.left_out, static_cast<std::int64_t>(loops - kept));
  for (const TracedLoop& loop : trace.loops) {
    // Loops are numbered from 1, and the last kept one may follow a gap, so the model's sides are
    // looked up by loop number and not by position in the trace.
    const auto& [x, y] = sides.at(static_cast<std::size_t>(loop.loop) - 1);
    EXPECT_EQ(loop.x, x) << std::hexfloat << radicand << " loop " << std::dec << loop.loop;
    EXPECT_EQ(loop.y, y) << std::hexfloat << radicand << " loop " << std::dec << loop.loop;
    EXPECT_EQ(loop.correct_digits, reference::CorrectDigits(radicand, loop.y, 40))
        << std::hexfloat << radicand << " side " << loop.y;
  }
}

TEST(TracedHeronRoot, AgreesWithTheExactModelLoopForLoop) {
  const double radicands[] = {2,
                              3,
                              10,
                              0.5,
                              1E300,
                              1E-300,
                              0x1p-1074,
                              0x1.8p-1060,
                              std::numeric_limits<double>::min(),
                              std::numeric_limits<double>::max(),
                              709.0629474609602,
                              4,
                              9,
                              16,
                              1E100,
                              0x1p200,  // perfect squares
                              0,
                              -0.0,
                              -2,
                              -1,
                              -3,  // no real root
                              0x1.d0642bf46601dp-74,
                              0x1.c88f08df690b5p+138};
  for (double radicand : radicands) {
    for (std::int32_t places : {0, 2, 10, 16, 17, 100, 323}) ExpectTraceAgreement(radicand, places);
  }
}

TEST(CorrectDigits, AgreesWithTheRootToFortyDigits) {
  std::mt19937_64 random(20261217);
  for (int i = 0; i < 3000; ++i) {
    // The significand is uniform in [1, 2) and the exponent runs from -1000 to 999, which keeps
    // the radicand a normal, finite double.
    const double radicand = std::ldexp(1.0 + static_cast<double>(random() >> 12) * 0x1p-52,
                                       static_cast<int>(random() % 2000) - 1000);
    const double root = std::sqrt(radicand);
    // Sides at every distance from the root: from far off to its neighbours.
    const double side = i % 4 == 0
                            ? std::nextafter(root, i % 8 == 0 ? 0.0 : 1E308)
                            : root * (1 + std::ldexp(static_cast<double>(random() % 1000) - 500,
                                                     -static_cast<int>(random() % 60)));
    // The scaled sides use a factor 1 + k * 2^-s, with k from -500 to 499 and s from 0 to 59. Zero
    // and negative sides can therefore occur: k = -1 with s = 0 gives 0.
    EXPECT_EQ(CorrectDigits(radicand, side), reference::CorrectDigits(radicand, side, 40))
        << std::hexfloat << radicand << " side " << side;
  }
}

}  // namespace
}  // namespace heron
