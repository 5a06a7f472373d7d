// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lesson view as the page draws it: its rows with their rectangles, the
// bound, the steps, the explanation and the CSV link.

#include <emscripten/val.h>

#include "core/lesson.h"

namespace heron {

emscripten::val LessonValue(const Lesson& lesson);

}  // namespace heron
