// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/run/traced_compute.h"

#include <memory>

namespace heron {

RunOutcome TraceCompute(const ComputeInputs& inputs, const HeronOptions& options) {
  auto trace = std::make_shared<HeronTrace>();
  RunOutcome outcome{std::nullopt, Fault::kStopped, trace};
  try {
    outcome.result = TracedHeronRoot(inputs.radicand, inputs.places, *trace, options);
  } catch (const HeronFault& fault) {
    outcome.fault = fault.fault();
  }
  return outcome;
}

}  // namespace heron
