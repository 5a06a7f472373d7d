// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/run/traced_compute.h"

#include <gtest/gtest.h>

#include "math/bits.h"

namespace heron {
namespace {

// Traced, a compute ends as the untraced one does, to the bits, and keeps
// what it went through also where it ends in a fault.
TEST(TraceCompute, EndsAsTheUntracedRunAndKeepsItsLoops) {
  HeronOptions options;
  options.max_loops = 5000;
  for (const ComputeInputs& inputs :
       {ComputeInputs{2, 10}, ComputeInputs{0.5, 3}, ComputeInputs{2, 16}, ComputeInputs{-1, 0},
        ComputeInputs{1E30, 10}, ComputeInputs{1, 309}, ComputeInputs{-1E-10, 3}}) {
    const RunOutcome plain = ComputeOutcome(inputs, options);
    const RunOutcome traced = TraceCompute(inputs, options);
    ASSERT_NE(traced.trace, nullptr) << inputs.radicand << " at " << inputs.places;
    ASSERT_EQ(traced.result.has_value(), plain.result.has_value()) << inputs.radicand;
    if (plain.result) {
      EXPECT_EQ(BitCast<std::uint64_t>(traced.result->root),
                BitCast<std::uint64_t>(plain.result->root))
          << inputs.radicand;
      EXPECT_EQ(traced.result->loops, plain.result->loops) << inputs.radicand;
      EXPECT_EQ(traced.trace->loops.size(), static_cast<std::size_t>(plain.result->loops))
          << inputs.radicand;
    } else {
      EXPECT_EQ(traced.fault, plain.fault) << inputs.radicand << " at " << inputs.places;
    }
  }
  EXPECT_FALSE(TraceCompute({2, 16}, options).trace->loops.empty());
  EXPECT_FALSE(TraceCompute({-1, 0}, options).trace->iterated);
}

}  // namespace
}  // namespace heron
