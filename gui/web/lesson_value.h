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

class PageView;
// The lesson as the view shows it now, as the page draws it.
emscripten::val ShownLessonValue(PageView& view);
// Hands it to the page to draw. The window's part of the module calls it
// through the pointer only, once the lesson's part is there.
void HandLessonToPage(PageView& view);
extern void (*const HandLesson)(PageView& view);

}  // namespace heron
