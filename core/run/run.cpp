// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/run/run.h"

namespace heron {

// Runs the untraced root computation and repacks its result and fault, leaving the trace pointer
// null.
RunOutcome ComputeOutcome(const ComputeInputs& inputs, HeronOptions options) {
  const HeronOutcome outcome = TryHeronRoot(inputs.radicand, inputs.places, options);
  return {outcome.result, outcome.fault, nullptr};
}

}  // namespace heron
