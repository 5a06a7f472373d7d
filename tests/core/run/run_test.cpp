// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/run/run.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace heron {
namespace {

// A worker's outcome: the result, or the fault that stopped it, a stop asked
// for by the progress report included; never a trace.
TEST(ComputeOutcome, GivesTheResultOrTheFault) {
  const RunOutcome two = ComputeOutcome({2, 2}, {});
  ASSERT_TRUE(two.result);
  EXPECT_EQ(two.result->root, 1.41);
  EXPECT_EQ(two.result->loops, 3);
  EXPECT_EQ(two.trace, nullptr);
  const struct {
    ComputeInputs inputs;
    Fault fault;
  } faults[] = {{{2, 16}, Fault::kNeverEnds},
                {{-1, 0}, Fault::kZeroDivide},
                {{1E30, 10}, Fault::kInvalidOp},
                {{1, 309}, Fault::kOverflow}};
  for (const auto& c : faults) {
    HeronOptions options;
    options.max_loops = 5000;
    const RunOutcome outcome = ComputeOutcome(c.inputs, options);
    EXPECT_FALSE(outcome.result) << c.inputs.radicand << " at " << c.inputs.places;
    EXPECT_EQ(outcome.fault, c.fault) << c.inputs.radicand << " at " << c.inputs.places;
  }
  HeronOptions stopping;
  std::int32_t reports = 0;
  stopping.progress = [&reports](std::int32_t) { return ++reports < 2; };
  const RunOutcome stopped = ComputeOutcome({-2, 0}, stopping);  // wanders for long
  EXPECT_FALSE(stopped.result);
  EXPECT_EQ(stopped.fault, Fault::kStopped);
  EXPECT_EQ(reports, 2);
}

}  // namespace
}  // namespace heron
