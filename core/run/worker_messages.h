// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What crosses between a page and the worker that computes its runs, as
// text in one grammar: lines of tab-separated words, each ended by a
// newline, the first word naming the line; a double is the 16 hexadecimal
// digits of its bits, so that it crosses exact.
//
//   run       radicand places         the page's run, to the worker
//   ready                             the worker can compute
//   progress  loops                   the loops so far
//   root      root loops              the outcome: the results, or
//   fault     NAME                    the fault (zero-divide, invalid-op,
//                                     overflow, never-ends, stopped);
//   trace     bound left-out iterated scaled cut truncated root kept
//                                     then what the run went through,
//   loop      loop x y difference digits
//                                     and its `kept` loops, one a line (digits
//                                     "-" for none)
//
// A message is refused whole where a line, a word or its number is amiss,
// or lines are missing: nothing is half-read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/run/commands.h"
#include "core/run/run.h"

namespace heron {

struct WorkerReady {};
struct WorkerProgress {
  std::int32_t loops;
};
using WorkerMessage = std::variant<ComputeInputs, WorkerReady, WorkerProgress, RunOutcome>;

std::string RunMessage(const ComputeInputs& inputs);
std::string ReadyMessage();
std::string ProgressMessage(std::int32_t loops);
// The outcome of a traced run, with its trace (an empty one where it has
// none).
std::string OutcomeMessage(const RunOutcome& outcome);

std::optional<WorkerMessage> ReadWorkerMessage(std::string_view text);

}  // namespace heron
