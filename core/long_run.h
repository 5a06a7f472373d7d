// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A compute that may take long. The inputs are read and converted on the
// window's thread, the root is computed on a worker thread, and the results
// are written on the window's thread again. A window waits for the run up to
// kProgressDelay; a run still going then gets a modal progress window, which
// shows the loop count and can cancel the run. A cancelled run leaves every
// field as it was and shows no error box.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/commands.h"
#include "core/errors.h"

namespace heron {

inline constexpr std::chrono::milliseconds kProgressDelay{500};
// How often an open progress window shows the count anew.
inline constexpr std::chrono::milliseconds kProgressRefresh{100};

class LongRun {
 public:
  // Reads and converts the inputs, raising their errors before any thread
  // starts, then starts the computation. `ended` is called on the worker
  // thread when the run has ended, so that a window can post itself a
  // message; the window then calls Ended() to see which run it was.
  LongRun(const Fields& fields, const ComputeOptions& options,
          std::function<void()> ended = nullptr);
  // Cancels a run that is still going and waits for its end.
  ~LongRun();

  LongRun(const LongRun&) = delete;
  LongRun& operator=(const LongRun&) = delete;

  // Waits up to `time` for the end; true when the run has ended.
  bool WaitFor(std::chrono::milliseconds time);
  bool Ended() const;
  // The loops so far, as the computation last reported them.
  std::int32_t Loops() const { return loops_.load(std::memory_order_relaxed); }
  // Asks the computation to stop; it ends soon after.
  void Cancel() { cancelled_.store(true, std::memory_order_relaxed); }
  // Waits for the end, then writes Edit3 and Edit4, or raises the run's
  // error: EAbort after a cancel.
  void Finish(Fields& fields);

 private:
  void Run(ComputeInputs inputs, HeronOptions options);

  std::string separator_;
  std::function<void()> ended_callback_;
  std::atomic<std::int32_t> loops_{0};
  std::atomic<bool> cancelled_{false};
  mutable std::mutex mutex_;
  std::condition_variable end_;
  bool ended_ = false;
  std::optional<HeronResult> result_;
  std::exception_ptr error_;
  std::thread worker_;  // last: it starts once everything above exists
};

// The progress window's text, with the loop count as the user reads it.
std::string ProgressText(std::string_view loops);

}  // namespace heron
