// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/long_run.h"

#include "math/precision.h"

namespace heron {

// Computes a root on a worker thread and hands the outcome back under a mutex. The constructor
// reads the inputs and starts Run, which stores a result or an exception and then sets ended_;
// WaitFor, Ended and Finish look at that flag. Loop count and cancel flag are atomics, shared
// without the lock.
LongRun::LongRun(const Fields& fields, const ComputeOptions& options, std::function<void()> ended)
    : separator_(options.separator), ended_callback_(std::move(ended)) {
  const ComputeInputs inputs = ReadInputs(fields, separator_);
  worker_ = std::thread(&LongRun::Run, this, inputs, options.heron);
}

LongRun::~LongRun() {
  Cancel();
  worker_.join();
}

void LongRun::Run(ComputeInputs inputs, HeronOptions options) {
  // The numeric environment belongs to a thread.
  precision::EstablishNumericEnvironment();
  Progress report = std::move(options.progress);
  options.progress = [this, &report](std::int32_t loops) {
    loops_.store(loops, std::memory_order_relaxed);
    // A cancel takes effect at the next progress report, ahead of the caller's own callback.
    if (cancelled_.load(std::memory_order_relaxed)) return false;
    return !report || report(loops);
  };
  std::optional<HeronResult> result;
  std::exception_ptr error;
  try {
    result = ComputeRoot(inputs, options);
  } catch (...) {
    // An exception leaving the thread's function would end the program, so it is kept for Finish.
    error = std::current_exception();
  }
  {
    const std::lock_guard lock(mutex_);
    result_ = result;
    error_ = error;
    ended_ = true;
  }
  end_.notify_all();
  // Called with the mutex released, so that the callback can itself call Ended().
  if (ended_callback_) ended_callback_();
}

bool LongRun::WaitFor(std::chrono::milliseconds time) {
  std::unique_lock lock(mutex_);
  return end_.wait_for(lock, time, [this] { return ended_; });
}

bool LongRun::Ended() const {
  const std::lock_guard lock(mutex_);
  return ended_;
}

void LongRun::Finish(Fields& fields) {
  std::unique_lock lock(mutex_);
  end_.wait(lock, [this] { return ended_; });
  // Must come before the results are written: after an error result_ is empty.
  if (error_) std::rethrow_exception(error_);
  WriteResults(fields, *result_, separator_);
}

std::string ProgressText(std::string_view loops) {
  return "Die Wurzel wird berechnet \u2026\n" + std::string(loops) + " Schleifen bisher";
}

}  // namespace heron
