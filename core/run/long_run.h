// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop windows' worker: a run on a thread of its own, which the
// window's thread may wait for.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "core/run/run.h"

namespace heron {

class LongRun : public RunWorker {
 public:
  // Starts the computation at once. `options.progress`, if set, is asked as
  // well at every report.
  LongRun(const ComputeInputs& inputs, RunEvents events, HeronOptions options = {});
  // Cancels a run that is still going and waits for its thread.
  ~LongRun() override;

  LongRun(const LongRun&) = delete;
  LongRun& operator=(const LongRun&) = delete;

  std::optional<RunOutcome> WaitFor(std::chrono::milliseconds time) override;
  std::int32_t Loops() const override { return loops_.load(std::memory_order_relaxed); }
  void Cancel() override { cancelled_.store(true, std::memory_order_relaxed); }

 private:
  void Run(ComputeInputs inputs, HeronOptions options);

  RunEvents events_;
  std::atomic<std::int32_t> loops_{0};
  std::atomic<bool> cancelled_{false};
  mutable std::mutex mutex_;
  std::condition_variable end_;
  std::optional<RunOutcome> outcome_;
  std::thread worker_;  // last: it starts once everything above exists
};

// Starts each run on a thread of its own, with `options` (a loop limit, say).
StartRun ThreadRuns(HeronOptions options = {});

}  // namespace heron
