// SPDX-License-Identifier: GPL-3.0-or-later
// What a page and its worker send each other.
#include "core/run/worker_messages.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/run/tab_separated.h"
#include "core/run/traced_compute.h"
#include "math/bits.h"

namespace heron {
namespace {

// Doubles are compared by their bits, because == takes -0.0 for 0.0 and finds a NaN unequal to
// itself.
std::uint64_t Bits(double value) { return BitCast<std::uint64_t>(value); }

// Every field of two outcomes, to the bit.
void ExpectSame(const RunOutcome& back, const RunOutcome& sent) {
  // A failed ASSERT leaves only this function, but it does so before the result, the trace or a
  // loop that isn't there is touched.
  ASSERT_EQ(back.result.has_value(), sent.result.has_value());
  if (sent.result) {
    EXPECT_EQ(Bits(back.result->root), Bits(sent.result->root));
    EXPECT_EQ(back.result->loops, sent.result->loops);
  } else {
    EXPECT_EQ(back.fault, sent.fault);
  }
  ASSERT_NE(back.trace, nullptr);
  const HeronTrace& a = *back.trace;
  // The sent outcome must have a trace, as those of TraceCompute do; it is dereferenced without a
  // check.
  const HeronTrace& b = *sent.trace;
  EXPECT_EQ(Bits(a.bound), Bits(b.bound));
  EXPECT_EQ(a.left_out, b.left_out);
  EXPECT_EQ(a.iterated, b.iterated);
  EXPECT_EQ(Bits(a.scaled), Bits(b.scaled));
  EXPECT_EQ(a.cut, b.cut);
  EXPECT_EQ(Bits(a.truncated), Bits(b.truncated));
  EXPECT_EQ(Bits(a.root), Bits(b.root));
  ASSERT_EQ(a.loops.size(), b.loops.size());
  for (std::size_t i = 0; i < a.loops.size(); ++i) {
    EXPECT_EQ(a.loops[i].loop, b.loops[i].loop);
    EXPECT_EQ(Bits(a.loops[i].x), Bits(b.loops[i].x));
    EXPECT_EQ(Bits(a.loops[i].y), Bits(b.loops[i].y));
    EXPECT_EQ(Bits(a.loops[i].difference), Bits(b.loops[i].difference));
    EXPECT_EQ(a.loops[i].correct_digits, b.loops[i].correct_digits);
  }
}

// Traced outcomes of every kind: a root, each fault, loops left out, a
// negative radicand's loops without digits.
std::vector<RunOutcome> Outcomes() {
  // Ends the runs that don't settle, such as 2 at 16 places, after 3000 loops.
  HeronOptions limited;
  limited.max_loops = 3000;
  std::vector<RunOutcome> outcomes;
  for (const ComputeInputs& inputs :
       {ComputeInputs{2, 10}, ComputeInputs{0, 323}, ComputeInputs{-1, 0}, ComputeInputs{1E30, 10},
        ComputeInputs{1, 309}, ComputeInputs{-2, 2}, ComputeInputs{2, 16}}) {
    outcomes.push_back(TraceCompute(inputs, limited));
  }
  HeronOptions stopping;
  // Stops the run at its first progress report, for the one fault that the inputs above can't
  // bring about.
  stopping.progress = [](std::int32_t) { return false; };
  outcomes.push_back(TraceCompute({-2, 2}, stopping));
  return outcomes;
}

TEST(WorkerMessages, CarryEveryFieldExactly) {
  // The ends of the ranges: a zero whose sign shows only in its bits, the smallest subnormal, the
  // most negative finite double, and both ends of the 32-bit places. The lowest is written as a
  // subtraction because 2147483648 alone doesn't fit an int.
  for (const ComputeInputs& inputs :
       {ComputeInputs{2.25, 1}, ComputeInputs{-0.0, -2147483647 - 1},
        ComputeInputs{std::numeric_limits<double>::denorm_min(), 2147483647},
        ComputeInputs{-1.7976931348623157e308, 0}}) {
    const auto back = ReadWorkerMessage(RunMessage(inputs));
    ASSERT_TRUE(back && std::holds_alternative<ComputeInputs>(*back)) << RunMessage(inputs);
    EXPECT_EQ(Bits(std::get<ComputeInputs>(*back).radicand), Bits(inputs.radicand));
    EXPECT_EQ(std::get<ComputeInputs>(*back).places, inputs.places);
  }
  // The radicand crosses as the 16 hex digits of its bits: 2.25 is 1.125 * 2, so the sign and
  // exponent give 400 and the fraction 0.125 gives 2 and zeros. The places are decimal.
  EXPECT_EQ(RunMessage({2.25, 1}), "run\t4002000000000000\t1\n");
  ASSERT_TRUE(ReadWorkerMessage(ReadyMessage()));
  EXPECT_TRUE(std::holds_alternative<WorkerReady>(*ReadWorkerMessage(ReadyMessage())));
  const auto progress = ReadWorkerMessage(ProgressMessage(3 << 20));
  ASSERT_TRUE(progress && std::holds_alternative<WorkerProgress>(*progress));
  EXPECT_EQ(std::get<WorkerProgress>(*progress).loops, 3 << 20);

  // A set, since two of the outcomes, 0 at 323 places and 1E30 at 10, end in the same fault.
  std::set<Fault> faults;
  for (const RunOutcome& outcome : Outcomes()) {
    const std::string message = OutcomeMessage(outcome);
    const auto back = ReadWorkerMessage(message);
    ASSERT_TRUE(back && std::holds_alternative<RunOutcome>(*back)) << message.substr(0, 200);
    ExpectSame(std::get<RunOutcome>(*back), outcome);
    if (!outcome.result) faults.insert(outcome.fault);
  }
  EXPECT_EQ(faults.size(), 5u);  // every fault crossed
}

// A message with a word missing or amiss, cut short anywhere, or with a line
// too many is refused, not half-read.
TEST(WorkerMessages, RefuseWhatIsAmissWhole) {
  std::vector<std::string> messages = {RunMessage({2, 10}), ReadyMessage(), ProgressMessage(7)};
  for (const RunOutcome& outcome : Outcomes()) {
    std::string message = OutcomeMessage(outcome);
    // The loops below read every prefix and every changed copy of a message, work that grows at
    // least with the square of its length, so long traces stay out.
    if (message.size() < 2000) messages.push_back(std::move(message));
  }
  for (const std::string& message : messages) {
    ASSERT_TRUE(ReadWorkerMessage(message)) << message;
    // The longest prefix lacks only the last newline and is refused too: the newline is part of
    // the message, and its absence shows a cut.
    for (std::size_t end = 0; end < message.size(); ++end) {
      EXPECT_FALSE(ReadWorkerMessage(message.substr(0, end))) << message.substr(0, end);
    }
    // One text carries one message; two valid ones in a row are refused.
    EXPECT_FALSE(ReadWorkerMessage(message + message));
    EXPECT_FALSE(ReadWorkerMessage(message + "\n"));
    // Each word in turn dropped, and made one of no kind.
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < message.size();) {
      // Relies on the message ending in a newline. Without one, find would give npos, end + 1
      // would wrap to 0, and the loop would start over forever.
      const std::size_t end = message.find('\n', start);
      lines.push_back(message.substr(start, end - start));
      start = end + 1;
    }
    for (std::size_t l = 0; l < lines.size(); ++l) {
      // The words are views into lines[l], so the lines must stay unchanged while the variants are
      // built; each variant goes into a string of its own.
      const std::vector<std::string_view> words = SplitAtTabs(lines[l]);
      for (std::size_t w = 0; w < words.size(); ++w) {
        for (const bool drop : {true, false}) {
          std::string changed;
          for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i != l) {
              changed += lines[i] + "\n";
              continue;
            }
            for (std::size_t j = 0; j < words.size(); ++j) {
              if (j == w && drop) continue;
              // The tab goes before a word unless the word starts its line. A dropped word thus
              // takes its tab along and leaves no empty column: "run", bits and places without the
              // bits become "run\t1".
              if (!changed.empty() && changed.back() != '\n') changed += '\t';
              changed += j == w ? "x" : std::string(words[j]);
            }
            changed += "\n";
          }
          EXPECT_FALSE(ReadWorkerMessage(changed)) << changed.substr(0, 300);
        }
      }
    }
  }
  // Near misses of valid messages: no final newline, empty places, 15 hex digits instead of 16,
  // places one above the 32-bit maximum, a G among the hex digits, a plus sign in place of a
  // digit, a negative loop count, a fault number that is refused, and a root line standing alone.
  for (const char* text :
       {"", "\n", "zz\n", "run\t4002000000000000\t1", "run\t4002000000000000\t\n",
        "run\t400200000000000\t1\n", "run\t4002000000000000\t2147483648\n",
        "run\t400200000000000G\t1\n", "run\t+002000000000000\t1\n", "progress\t-1\n", "fault\t9\n",
        "root\t3ff0000000000000\t1\n"}) {
    EXPECT_FALSE(ReadWorkerMessage(text)) << text;
  }
}

}  // namespace
}  // namespace heron
