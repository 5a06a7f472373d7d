// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lesson view as the page draws it: its rows with their rectangles, the
// bound, the steps, the explanation and the CSV link.

#include <emscripten/val.h>

#include <cstddef>

#include "core/lesson/lesson.h"

namespace heron {

// With `rows_shown` the rows that show, loop by loop.
emscripten::val LessonValue(const Lesson& lesson, std::size_t rows_shown);

}  // namespace heron
