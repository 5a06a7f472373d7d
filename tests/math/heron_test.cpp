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

INSTANTIATE_TEST_SUITE_P(Table, HeronTable, testing::ValuesIn(LoadHeronTable()),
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
