// SPDX-License-Identifier: GPL-3.0-or-later
// What a worker that takes messages is sent and sends back.
#include "core/run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "math/bits.h"

namespace heron {
namespace {

// Sends inputs and outcomes through their text form and back, and checks that nothing is lost on
// the way. The inputs sit at the edges of their types, among them negative zero and both ends of
// the 32-bit range. Their radicands are compared bit by bit, since == would take -0.0 for 0.0.
// Outcomes are tried with a result and with each fault.
TEST(RunMessages, CarryTheInputsAndOutcomesExactly) {
  for (const ComputeInputs& inputs :
       {ComputeInputs{2.25, 1}, ComputeInputs{-0.0, -2147483647 - 1},
        ComputeInputs{std::numeric_limits<double>::denorm_min(), 2147483647},
        ComputeInputs{-1.7976931348623157e308, 0}}) {
    const std::optional<ComputeInputs> back = DecodeInputs(EncodeInputs(inputs));
    ASSERT_TRUE(back) << EncodeInputs(inputs);
    EXPECT_EQ(BitCast<std::uint64_t>(back->radicand), BitCast<std::uint64_t>(inputs.radicand));
    EXPECT_EQ(back->places, inputs.places);
  }
  const RunOutcome ended{HeronResult{1.4140000000000001, 3}, Fault::kStopped};
  const std::optional<RunOutcome> back = DecodeOutcome(EncodeOutcome(ended));
  ASSERT_TRUE(back && back->result);
  EXPECT_EQ(back->result->root, 1.4140000000000001);
  EXPECT_EQ(back->result->loops, 3);
  for (Fault fault : {Fault::kZeroDivide, Fault::kInvalidOp, Fault::kOverflow, Fault::kNeverEnds,
                      Fault::kStopped}) {
    const std::optional<RunOutcome> failed = DecodeOutcome(EncodeOutcome({std::nullopt, fault}));
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->result);
    EXPECT_EQ(failed->fault, fault);
  }
}

TEST(RunMessages, RefuseWhatIsNoMessage) {
  // Both decoders must refuse every text here. Among them are a number with 15 hexadecimal digits
  // instead of 16, a fault outside the known range, a surplus column and a trailing blank.
  for (const char* text :
       {"", "ok", "ok 3ff0000000000000", "ok 3ff000000000000 1", "fault 9", "fault -1", "fault",
        "3ff0000000000000 x", "3ff0000000000000 1 2", "ok 3ff0000000000000 1 ", "zz"}) {
    EXPECT_FALSE(DecodeOutcome(text)) << text;
    EXPECT_FALSE(DecodeInputs(text)) << text;
  }
  // The radicand travels as the bits of the double: exponent 0x400 stands for a factor of 2 and
  // the fraction 0x2 for 1.125, which gives 2.25.
  EXPECT_EQ(DecodeInputs("4002000000000000 1")->radicand, 2.25);
}

}  // namespace
}  // namespace heron
