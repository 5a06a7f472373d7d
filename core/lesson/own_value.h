// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A pupil's own value of the next loop's side y, checked against the run.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/lesson/lesson.h"

namespace heron {

// What a pupil's own value of side y in row `row` has right, before the row
// shows: its significant digits that agree with y, counted as the table
// counts them against the root.
std::string OwnValueVerdict(const Lesson& lesson, std::size_t row, std::string_view typed);
// The same count: the most significant digits k, up to 17, with
// |value - side| <= 5 * 10^(e - k), e the decimal exponent of side.
int DigitsInCommon(double value, double side);

}  // namespace heron
