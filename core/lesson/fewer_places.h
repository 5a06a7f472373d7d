// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether fewer places would let a compute end in a result: found by
// running the compute again.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/run/commands.h"

namespace heron {

// The most places, fewer than `places`, with which the compute of
// `radicand` ends in a result; none where no fewer places do, and none for a
// negative radicand, which no place count helps.
std::optional<std::int32_t> FewerPlacesThatEnd(double radicand, std::int32_t places);

// The sentence that says so, for a compute that ended in a fault, with the
// reason where no place count helps; empty for a negative radicand.
std::string FewerPlacesAdvice(const ComputeInputs& inputs, std::string_view separator);

}  // namespace heron
