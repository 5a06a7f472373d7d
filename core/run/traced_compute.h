// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The compute as the lesson view shows it: traced step for step, to the
// same bits as the untraced one.

#include "core/run/commands.h"
#include "core/run/run.h"
#include "math/heron.h"

namespace heron {

// Runs the compute of `inputs` traced: its outcome, with what the run went
// through also where it ends in a fault.
RunOutcome TraceCompute(const ComputeInputs& inputs, const HeronOptions& options = {});

}  // namespace heron
