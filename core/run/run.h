// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A compute that may take long: the form reads and converts the inputs on
// the window's thread, a worker computes the root elsewhere, and the form
// writes the results on the window's thread again. The worker is the
// window's to supply: a thread (long_run.h), or a browser's worker.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/run/commands.h"
#include "math/heron.h"

namespace heron {

// After this the progress display opens, and while it is open it shows the
// loop count anew about this often.
inline constexpr std::chrono::milliseconds kProgressDelay{500};
inline constexpr std::chrono::milliseconds kProgressRefresh{100};

// A browser's page and its worker: how long a run may hold the page's own
// thread where the page has no worker, and while its worker is starting
// (longer ones go to the worker once it is there); and how long a worker may
// say nothing during a run before it counts as stopped.
inline constexpr std::chrono::milliseconds kAloneLimit{250};
inline constexpr std::chrono::milliseconds kStartingLimit{50};
inline constexpr std::chrono::milliseconds kWorkerSilence{8000};

// How a run ended: its results, or the fault that stopped it (kStopped
// after a cancel); and what it went through, where its worker traced it.
struct RunOutcome {
  std::optional<HeronResult> result;
  Fault fault = Fault::kStopped;
  std::shared_ptr<const HeronTrace> trace;
};

// What a worker reports, from whichever thread computes: the loops so far,
// every kProgressInterval loops, then the outcome, once; or, where the
// worker itself fails (a browser's may), why, once, in place of the outcome.
struct RunEvents {
  std::function<void(std::int32_t loops)> progress;
  std::function<void(const RunOutcome& outcome)> ended;
  std::function<void(std::string_view reason)> failed;
};

class RunWorker {
 public:
  // Cancels a run that is still going.
  virtual ~RunWorker() = default;
  // Waits on the window's thread up to `time` for the end and gives the
  // outcome, if it came; the events report it all the same. A worker whose
  // window must never block long gives nothing, at once, or after at most
  // its own short while.
  virtual std::optional<RunOutcome> WaitFor(std::chrono::milliseconds time) = 0;
  // The loops so far, as the computation last reported them.
  virtual std::int32_t Loops() const = 0;
  // Asks the computation to stop. Nothing it reports afterwards counts.
  virtual void Cancel() = 0;
};

using StartRun =
    std::function<std::unique_ptr<RunWorker>(const ComputeInputs& inputs, RunEvents events)>;

// The computation of a run, on the worker's side: `progress` as HeronRoot
// takes it.
RunOutcome ComputeOutcome(const ComputeInputs& inputs, HeronOptions options);

}  // namespace heron
