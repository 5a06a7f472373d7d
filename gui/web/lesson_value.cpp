// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/web/lesson_value.h"

#include <string>

#include "core/lesson_table.h"

namespace heron {

using emscripten::val;

namespace {

val DrawingValue(const RectangleDrawing& drawing) {
  val value = val::object();
  value.set("width", drawing.width);
  value.set("height", drawing.height);
  value.set("square", drawing.square);
  value.set("cut", drawing.cut == RectangleDrawing::Cut::kAcross ? "across"
                   : drawing.cut == RectangleDrawing::Cut::kDown ? "down"
                                                                 : "");
  return value;
}

}  // namespace

val LessonValue(const Lesson& lesson) {
  val rows = val::array();
  for (const LessonRow& row : lesson.rows) {
    val cells = val::object();
    cells.set("loop", row.loop);
    cells.set("x", row.x);
    cells.set("y", row.y);
    cells.set("difference", row.difference);
    cells.set("digits", row.digits);
    cells.set("xFraction", row.x_fraction);
    cells.set("yFraction", row.y_fraction);
    val steps = val::array();
    for (const std::string& step : row.steps) steps.call<void>("push", step);
    cells.set("steps", steps);
    cells.set("interval", row.interval);
    cells.set("picture", row.picture);
    cells.set("pictureCaption", row.picture_caption);
    cells.set("onPaper", row.on_paper);
    cells.set("drawing", DrawingValue(row.drawing));
    rows.call<void>("push", cells);
  }
  val steps = val::array();
  for (const std::string& step : lesson.steps) steps.call<void>("push", step);
  val value = val::object();
  value.set("caption", lesson.caption);
  value.set("note", lesson.note);
  value.set("rows", rows);
  value.set("leftOutAfter", static_cast<int>(lesson.left_out_after));
  value.set("leftOut", lesson.left_out);
  value.set("paperLeftOutAfter", static_cast<int>(lesson.paper_left_out_after));
  value.set("paperLeftOut", lesson.paper_left_out);
  value.set("bound", lesson.bound);
  value.set("steps", steps);
  value.set("nesting", lesson.nesting);
  value.set("heading", lesson.heading);
  value.set("explanation", lesson.explanation);
  value.set("csvLink", LessonCsvLink(lesson));
  return value;
}

}  // namespace heron
