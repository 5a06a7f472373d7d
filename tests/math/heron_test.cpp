// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/heron.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/case_names.h"
#include "tests/case_table.h"

namespace heron {
namespace {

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

// The cases of tests/data/heron.tsv, which the case runner answers as whole
// commands: the radicand's text (every one a double's shortest decimal, or
// one with no more digits than a double identifies), the places and then
// either the root's shortest decimal or the error of the fault.
struct TableCase {
  std::string line;
  double radicand;
  std::int32_t places;
  std::optional<Fault> fault;
  double root = 0;
  std::int32_t loops = 0;
};

void PrintTo(const TableCase& c, std::ostream* out) {
  *out << "radicand " << c.line.substr(0, c.line.find('\t')) << " at " << c.places << " places";
}

// The C library's reading, in the C locale the suite runs in.
double ParseDouble(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return std::strtod(text.c_str(), nullptr);
}

Fault FaultOfMessage(const std::string& message) {
  if (message == "Ungültige Gleitkommaoperation.") return Fault::kInvalidOp;
  if (message == "Gleitkommaüberlauf.") return Fault::kOverflow;
  if (message == "Gleitkommadivision durch Null.") return Fault::kZeroDivide;
  return Fault::kNeverEnds;
}

std::vector<TableCase> LoadHeronTable() {
  std::vector<TableCase> cases;
  for (const testing_cases::CaseLine& c : testing_cases::LoadCaseTable("heron")) {
    const std::vector<std::string>& columns = c.columns;
    TableCase row{c.line, ParseDouble(columns.at(0)), std::stoi(columns.at(1)), std::nullopt};
    if (columns.at(3) == "ok") {
      row.loops = std::stoi(columns.at(5));
      row.root = ParseDouble(columns.at(6));
    } else {
      row.fault = FaultOfMessage(columns.at(4));
    }
    cases.push_back(row);
  }
  return cases;
}

class HeronTable : public testing::TestWithParam<TableCase> {};

TEST_P(HeronTable, GivesTheRootAndLoopCountOrTheFault) {
  const TableCase& c = GetParam();
  if (c.fault) {
    EXPECT_EQ(FaultOf(c.radicand, c.places), c.fault);
    return;
  }
  const HeronResult result = HeronRoot(c.radicand, c.places);
  // Exact to the bit: the rounding chains must not be shortened.
  EXPECT_EQ(result.root, c.root) << std::hexfloat << result.root << " vs " << c.root;
  EXPECT_EQ(result.loops, c.loops);
}

// The traced run gives the same as the plain one, result, count and fault,
// and its last kept loop is the last loop.
TEST_P(HeronTable, TracedRunGivesTheSame) {
  const TableCase& c = GetParam();
  HeronTrace trace;
  std::optional<Fault> fault;
  HeronResult result{};
  try {
    result = TracedHeronRoot(c.radicand, c.places, trace);
  } catch (const HeronFault& raised) {
    fault = raised.fault();
  }
  EXPECT_EQ(fault, c.fault);
  if (c.fault) return;
  EXPECT_EQ(result.root, c.root);
  EXPECT_EQ(result.loops, c.loops);
  ASSERT_FALSE(trace.loops.empty());
  EXPECT_EQ(trace.loops.back().loop, c.loops);
  EXPECT_EQ(trace.root, c.root);
}

INSTANTIATE_TEST_SUITE_P(Table, HeronTable, testing::ValuesIn(LoadHeronTable()),
                         testing_cases::CaseName());

// Near the root each loop about doubles the correct digits; the trace keeps
// the first thousand loops and the last, and the rounding's steps.
TEST(TracedHeronRoot, ShowsTheDigitsDoubleAndTheRounding) {
  HeronTrace trace;
  EXPECT_EQ(TracedHeronRoot(2, 10, trace).loops, 4);
  std::vector<std::optional<int>> digits;
  for (const TracedLoop& loop : trace.loops) digits.push_back(loop.correct_digits);
  EXPECT_EQ(digits, (std::vector<std::optional<int>>{1, 3, 6, 12}));
  EXPECT_EQ(trace.loops[0].x, 1.5);
  EXPECT_EQ(trace.loops[0].difference, 1.5 - 2 / 1.5);
  EXPECT_GT(trace.scaled, 14142135624.0);  // the side times 10^10, plus one half
  EXPECT_LT(trace.scaled, 14142135624.5);
  EXPECT_EQ(trace.truncated, 14142135624.0);
  EXPECT_EQ(trace.root, 1.4142135624);
  EXPECT_EQ(trace.left_out, 0);

  // Loop 1075 fails on its mean of 0, before it has a side y.
  EXPECT_THROW(TracedHeronRoot(0, 323, trace), HeronFault);
  ASSERT_EQ(trace.loops.size(), kTracedLoops + 1);
  EXPECT_EQ(trace.loops.back().loop, 1074);
  EXPECT_EQ(trace.left_out, 1074 - 1001);
  EXPECT_FALSE(trace.iterated);

  EXPECT_THROW(TracedHeronRoot(-2, 2, trace), HeronFault);
  EXPECT_EQ(trace.loops.front().correct_digits, std::nullopt);
  EXPECT_THROW(TracedHeronRoot(1E30, 10, trace), HeronFault);
  EXPECT_TRUE(trace.iterated);
  EXPECT_FALSE(trace.cut);
  EXPECT_GE(trace.scaled, 0x1p63);
}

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

TEST(HeronRoot, ZeroAt323PlacesFailsOnlyInLoop1075) {
  HeronOptions options;
  options.max_loops = 1074;
  EXPECT_EQ(FaultOf(0, 323, options), Fault::kNeverEnds);
  options.max_loops = 1075;
  EXPECT_EQ(FaultOf(0, 323, options), Fault::kInvalidOp);
}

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
