// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop windows' worker: a run on a thread of its own.
#include "core/run/long_run.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

namespace heron {
namespace {

using namespace std::chrono_literals;

// What a run reported, from its thread.
struct Reports {
  std::atomic<std::int32_t> last_loops{0};
  std::atomic<int> ended{0};
  std::mutex mutex;
  std::optional<RunOutcome> outcome;

  RunEvents Events() {
    return {[this](std::int32_t loops) { last_loops = loops; },
            [this](const RunOutcome& o) {
              const std::lock_guard lock(mutex);
              outcome = o;
              ++ended;
            },
            nullptr};
  }
};

// Waits until the run has reported at least `loops` loops, for a minute at
// most.
bool WaitForLoops(const RunWorker& run, std::int32_t loops) {
  const auto end = std::chrono::steady_clock::now() + 60s;
  while (run.Loops() < loops) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

TEST(LongRun, AQuickRunEndsWithinTheDelayAndReportsItsEndOnce) {
  Reports reports;
  {
    LongRun run({0, 322}, reports.Events());
    const std::optional<RunOutcome> outcome = run.WaitFor(kProgressDelay);
    ASSERT_TRUE(outcome && outcome->result);
    EXPECT_EQ(outcome->result->root, 0);
    EXPECT_EQ(outcome->result->loops, 1072);
  }
  EXPECT_EQ(reports.ended, 1);
  EXPECT_EQ(reports.outcome->result->loops, 1072);
}

TEST(LongRun, AFaultIsTheOutcome) {
  LongRun run({-1, 2}, {});
  const std::optional<RunOutcome> outcome = run.WaitFor(60s);
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(outcome->result);
  EXPECT_EQ(outcome->fault, Fault::kZeroDivide);
}

TEST(LongRun, AWanderingRunReportsItsLoopsAndStopsOnCancel) {
  Reports reports;
  LongRun run({-2, 0}, reports.Events());  // wanders for some hundred million loops
  ASSERT_TRUE(WaitForLoops(run, 2 * kProgressInterval));
  EXPECT_GE(reports.last_loops, 2 * kProgressInterval);
  EXPECT_FALSE(run.WaitFor(0ms));
  run.Cancel();
  const std::optional<RunOutcome> outcome = run.WaitFor(60s);
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->fault, Fault::kStopped);
  EXPECT_FALSE(outcome->result);
}

TEST(LongRun, EndingTheRunOfAClosingWindowStopsIt) {
  Reports reports;
  {
    LongRun run({-2, 0}, reports.Events());
    ASSERT_TRUE(WaitForLoops(run, kProgressInterval));
  }  // cancels and waits for the thread, which would otherwise run on
  EXPECT_EQ(reports.ended, 1);
  EXPECT_EQ(reports.outcome->fault, Fault::kStopped);
}

TEST(LongRun, ThreadRunsKeepTheirOptions) {
  HeronOptions options;
  options.max_loops = 1000;
  const std::unique_ptr<RunWorker> run = ThreadRuns(options)({-2, 0}, {});
  const std::optional<RunOutcome> outcome = run->WaitFor(60s);
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->fault, Fault::kNeverEnds);
}

}  // namespace
}  // namespace heron
