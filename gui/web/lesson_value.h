// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lesson view as the page draws it: what shows of it, its rows, the
// distances to the root, the explanation, the worksheet and the CSV link;
// and the picture of a chosen row.

#include <emscripten/val.h>

#include <cstddef>

#include "core/lesson/lesson.h"
#include "core/lesson/lesson_plot.h"

namespace heron {

// `shown` as LessonShown gives it, `complete` where it shows every row of
// its run, `stepwise` where it shows them loop by loop.
emscripten::val LessonValue(const Lesson& shown, bool complete, bool stepwise);

emscripten::val PictureValue(const RectanglesPlot& plot);

}  // namespace heron
