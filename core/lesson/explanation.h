// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why a compute ended in its message, or what its result means, for a
// pupil: told with the run's own numbers, and what would help.

#include <string>
#include <string_view>

#include "core/run/compute_report.h"
#include "math/heron.h"

namespace heron {

// Why the reading refused a field's text.
std::string ExplanationOf(const ComputeReport::Refused& refused, std::string_view separator);

// Why a run ended in its fault, or, for a result, what it means where it is
// no root (a negative radicand); empty for a plain result and a cancel.
std::string ExplanationOf(const ComputeInputs& inputs, const RunOutcome& outcome,
                          const HeronTrace& trace, std::string_view separator);

}  // namespace heron
