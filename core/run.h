// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A compute that may take long: the form reads and converts the inputs on
// the window's thread, a worker computes the root elsewhere, and the form
// writes the results on the window's thread again. The worker is the
// window's to supply: a thread (long_run.h), or a browser's worker.

#include <charconv>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/commands.h"
#include "math/heron.h"

namespace heron {

// After this the progress display opens, and while it is open it shows the
// loop count anew about this often.
inline constexpr std::chrono::milliseconds kProgressDelay{500};
inline constexpr std::chrono::milliseconds kProgressRefresh{100};

// How a run ended: its results, or the fault that stopped it (kStopped
// after a cancel).
struct RunOutcome {
  std::optional<HeronResult> result;
  Fault fault = Fault::kStopped;
};

// What a worker reports, from whichever thread computes: the loops so far,
// every kProgressInterval loops, then the outcome, once; or, where the
// worker itself fails (a browser's may), why, once, in place of the outcome.
struct RunEvents {
  std::function<void(std::int32_t loops)> progress;
  std::function<void(const RunOutcome& outcome)> ended;
  std::function<void(std::string_view reason)> failed;
  // The form's number of the run, for a worker elsewhere to carry with its
  // reports.
  std::uint64_t number = 0;
};

class RunWorker {
 public:
  // Cancels a run that is still going.
  virtual ~RunWorker() = default;
  // Waits on the window's thread up to `time` for the end and gives the
  // outcome, if it came; the events report it all the same. A worker whose
  // window must never block gives nothing, at once.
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

// A double exactly as text, the 16 hexadecimal digits of its bits, and back.
std::string BitsOf(double value);
std::optional<double> DoubleOf(std::string_view digits);

// The whole number that all of `text` writes, in `base`.
template <typename Integer>
std::optional<Integer> IntegerOf(std::string_view text, int base = 10) {
  Integer value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The inputs and the outcome as text, for a worker that takes messages:
// exact to the bit. Nothing for a text that is none of them.
std::string EncodeInputs(const ComputeInputs& inputs);
std::optional<ComputeInputs> DecodeInputs(std::string_view text);
std::string EncodeOutcome(const RunOutcome& outcome);
std::optional<RunOutcome> DecodeOutcome(std::string_view text);

}  // namespace heron
