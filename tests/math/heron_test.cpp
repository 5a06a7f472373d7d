// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/heron.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

#include "tests/case_names.h"

namespace heron {
namespace {

constexpr std::int32_t kMaxPlaces = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinPlaces = std::numeric_limits<std::int32_t>::min();

// The fault of a run, or nothing when it gives a root.
std::optional<Fault> FaultOf(double radicand, std::int32_t places,
                             const HeronOptions& options = {}) {
  try {
    HeronRoot(radicand, places, options);
  } catch (const HeronFault& fault) {
    return fault.fault();
  }
  return std::nullopt;
}

struct EndingCase {
  double radicand;
  std::int32_t places;
  double root;
  std::int32_t loops;
};

void PrintTo(const EndingCase& c, std::ostream* out) {
  *out << std::setprecision(17) << "radicand " << c.radicand << " at " << c.places << " places";
}

class HeronEnds : public testing::TestWithParam<EndingCase> {};

TEST_P(HeronEnds, GivesTheRoundedRootAndLoopCount) {
  const EndingCase& c = GetParam();
  const HeronResult result = HeronRoot(c.radicand, c.places);
  // Exact to the bit: the rounding chains must not be shortened.
  EXPECT_EQ(result.root, c.root) << std::hexfloat << result.root << " vs " << c.root;
  EXPECT_EQ(result.loops, c.loops);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeronEnds,
    testing::Values(
        EndingCase{2, 0, 1, 1}, EndingCase{2, -5, 1, 1}, EndingCase{2, 2, 1.41, 3},
        EndingCase{2, 3, 1.4140000000000001, 3}, EndingCase{2, 10, 1.4142135624, 4},
        EndingCase{2, 15, 1.4142135623730951, 5}, EndingCase{2.25, 0, 1, 1},
        EndingCase{2.25, 1, 1.5, 2}, EndingCase{0.25, 0, 0, 1}, EndingCase{0.25, 1, 0.5, 2},
        EndingCase{1, 0, 1, 1}, EndingCase{1, 18, 1, 1}, EndingCase{0, 0, 0, 2},
        EndingCase{-0.0, 0, 0, 2}, EndingCase{0, 2, 0, 8}, EndingCase{0, 322, 0, 1072},
        EndingCase{9, 0, 3, 3}, EndingCase{5, kMinPlaces, 2, 2}, EndingCase{100, 17, 10, 8},
        EndingCase{1E20, 8, 10000000000, 38}, EndingCase{2E20, 5, 14142135623.730951, 38},
        EndingCase{5E30, 0, 2236067977499790, 56},
        EndingCase{709.0629474609602, 14, 26.628235905913108, 9}, EndingCase{-0.01, 0, 0, 2}),
    testing_cases::CaseName());

TEST(HeronRoot, LoopCountsGrowWithTheLogarithm) {
  EXPECT_EQ(HeronRoot(1E-10, 5).loops, 17);
  EXPECT_EQ(HeronRoot(1E-20, 20).loops, 37);
  // 1E200 leaves the loop after 337 loops and only then fails at the cut.
  EXPECT_EQ(FaultOf(1E200, 0, {.max_loops = 337, .progress = {}}), Fault::kInvalidOp);
  EXPECT_EQ(FaultOf(1E200, 0, {.max_loops = 336, .progress = {}}), Fault::kNeverEnds);
}

TEST(HeronRoot, RadicandOneEndsAfterOneLoopAtEveryPlaceCountUpTo18) {
  for (std::int32_t places = 0; places <= 18; ++places) {
    const HeronResult result = HeronRoot(1, places);
    EXPECT_EQ(result.root, 1) << places;
    EXPECT_EQ(result.loops, 1) << places;
  }
}

void ExpectFault(Fault fault, double radicand, std::int32_t places) {
  EXPECT_EQ(FaultOf(radicand, places), fault) << radicand << " at " << places;
}

TEST(HeronRoot, RaisesTheArithmeticFaultsAtTheirSteps) {
  ExpectFault(Fault::kInvalidOp, 1, 19);  // the scaled value 1E19 + 0.5 is beyond 64 bits
  ExpectFault(Fault::kInvalidOp, 100, 18);
  ExpectFault(Fault::kInvalidOp, 1E20, 9);
  ExpectFault(Fault::kInvalidOp, 1, 308);
  ExpectFault(Fault::kOverflow, 1, 309);  // the 309th multiplication by 10
  ExpectFault(Fault::kInvalidOp, 4, 307);
  ExpectFault(Fault::kOverflow, 4, 308);
  ExpectFault(Fault::kInvalidOp, 1E200, 0);  // both sides 1E100, beyond the cut
  ExpectFault(Fault::kInvalidOp, 0, 323);    // 0 divided by 0 in loop 1075
  ExpectFault(Fault::kInvalidOp, -0.0, 400);
  ExpectFault(Fault::kInvalidOp, 0, kMaxPlaces);
  ExpectFault(Fault::kZeroDivide, -1, 0);
  ExpectFault(Fault::kZeroDivide, -1, kMaxPlaces);
}

TEST(HeronRoot, ZeroAt323PlacesFailsOnlyInLoop1075) {
  HeronOptions options;
  options.max_loops = 1074;
  EXPECT_EQ(FaultOf(0, 323, options), Fault::kNeverEnds);
  options.max_loops = 1075;
  EXPECT_EQ(FaultOf(0, 323, options), Fault::kInvalidOp);
}

struct NeverEnding {
  double radicand;
  std::int32_t places;
};

void PrintTo(const NeverEnding& c, std::ostream* out) {
  *out << std::setprecision(17) << "radicand " << c.radicand << " at " << c.places << " places";
}

class HeronNeverEnds : public testing::TestWithParam<NeverEnding> {};

// Decided by a repeated pair of sides long before the loop limit.
TEST_P(HeronNeverEnds, RaisesNeverEnds) {
  EXPECT_EQ(FaultOf(GetParam().radicand, GetParam().places), Fault::kNeverEnds);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeronNeverEnds,
    testing::Values(NeverEnding{2, 16}, NeverEnding{2, kMaxPlaces}, NeverEnding{2E20, 6},
                    NeverEnding{1E31, 0}, NeverEnding{1E300, 0}, NeverEnding{1E300, 10},
                    NeverEnding{std::numeric_limits<double>::max(), 0},
                    NeverEnding{709.0629474609602, 15}, NeverEnding{4, 324},
                    NeverEnding{4, kMaxPlaces}, NeverEnding{1, kMaxPlaces}, NeverEnding{-3, 0},
                    NeverEnding{-3, kMaxPlaces},
                    NeverEnding{std::numeric_limits<double>::denorm_min(), kMaxPlaces}),
    testing_cases::CaseName());

TEST(HeronRoot, WanderingNegativeRadicandStopsAtTheLoopLimit) {
  HeronOptions options;
  options.max_loops = 100000;
  EXPECT_EQ(FaultOf(-2, 0, options), Fault::kNeverEnds);
  EXPECT_EQ(FaultOf(-0.01, 1, options), Fault::kNeverEnds);  // the bound is below 2 * 0.1
  // One loop more than the limit could still end: the limit counts loops run.
  options.max_loops = 1;
  EXPECT_EQ(FaultOf(2, 2, options), Fault::kNeverEnds);
  options.max_loops = 3;
  EXPECT_EQ(HeronRoot(2, 2, options).loops, 3);
}

TEST(HeronRoot, ProgressSeesTheLoopCountAndCanStop) {
  std::vector<std::int32_t> seen;
  HeronOptions options;
  options.max_loops = 3 * kProgressInterval;
  options.progress = [&](std::int32_t loops) {
    seen.push_back(loops);
    return seen.size() < 2;
  };
  EXPECT_EQ(FaultOf(-2, 0, options), Fault::kStopped);
  EXPECT_EQ(seen, (std::vector<std::int32_t>{kProgressInterval, 2 * kProgressInterval}));

  // A progress that lets the run go on changes nothing.
  options.progress = [](std::int32_t) { return true; };
  EXPECT_EQ(FaultOf(-2, 0, options), Fault::kNeverEnds);
  EXPECT_EQ(HeronRoot(0, 322, options).loops, 1072);
}

}  // namespace
}  // namespace heron
