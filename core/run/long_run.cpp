// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/run/long_run.h"

#include "core/run/numeric_environment.h"

namespace heron {

LongRun::LongRun(const ComputeInputs& inputs, RunEvents events, HeronOptions options)
    : events_(std::move(events)), worker_(&LongRun::Run, this, inputs, std::move(options)) {}

LongRun::~LongRun() {
  Cancel();
  worker_.join();
}

void LongRun::Run(ComputeInputs inputs, HeronOptions options) {
  // The numeric environment belongs to a thread.
  EstablishNumericEnvironment();
  Progress also = std::move(options.progress);
  options.progress = [this, &also](std::int32_t loops) {
    loops_.store(loops, std::memory_order_relaxed);
    if (cancelled_.load(std::memory_order_relaxed)) return false;
    // A report that fails (for lack of memory) leaves the next one to come.
    try {
      if (events_.progress) events_.progress(loops);
    } catch (...) {
    }
    return !also || also(loops);
  };
  const RunOutcome outcome = ComputeOutcome(inputs, std::move(options));
  {
    const std::lock_guard lock(mutex_);
    outcome_ = outcome;
  }
  end_.notify_all();
  // Where the end cannot be reported, the window can still cancel the run.
  try {
    if (events_.ended) events_.ended(outcome);
  } catch (...) {
  }
}

std::optional<RunOutcome> LongRun::WaitFor(std::chrono::milliseconds time) {
  std::unique_lock lock(mutex_);
  end_.wait_for(lock, time, [this] { return outcome_.has_value(); });
  return outcome_;
}

StartRun ThreadRuns(HeronOptions options) {
  return [options](const ComputeInputs& inputs, RunEvents events) -> std::unique_ptr<RunWorker> {
    return std::make_unique<LongRun>(inputs, std::move(events), options);
  };
}

}  // namespace heron
