// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/run/traced_compute.h"

#include <memory>

namespace heron {

// Runs the root computation into a heap-allocated trace, which the returned outcome shares and
// keeps alive, whether it holds a result or a fault.
RunOutcome TraceCompute(const ComputeInputs& inputs, const HeronOptions& options) {
  auto trace = std::make_shared<HeronTrace>();
  const HeronOutcome traced =
      TryTracedHeronRoot(inputs.radicand, {inputs.radicand, 1}, inputs.places, *trace, options);
  return {traced.result, traced.fault, trace};
}

}  // namespace heron
