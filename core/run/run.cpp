// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/run/run.h"

namespace heron {

RunOutcome ComputeOutcome(const ComputeInputs& inputs, HeronOptions options) {
  try {
    return {HeronRoot(inputs.radicand, inputs.places, options), Fault::kStopped, nullptr};
  } catch (const HeronFault& fault) {
    return {std::nullopt, fault.fault(), nullptr};
  }
}

}  // namespace heron
