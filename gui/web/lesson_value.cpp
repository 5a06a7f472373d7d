// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/web/lesson_value.h"

#include <string>
#include <vector>

#include "core/lesson/lesson_table.h"
#include "core/lesson/worksheet.h"
#include "gui/web/page_view.h"

namespace heron {

using emscripten::val;

namespace {

// Keeps the points' order; no points give an empty array, not null. PictureValue uses it for
// rectangles and hyperbola, DistancesValue for its points.
val PointsValue(const std::vector<PlotPoint>& points) {
  val list = val::array();
  for (const PlotPoint& point : points) {
    // A new object for each point: push stores a reference, so one object reused here would leave
    // every entry showing the last point.
    val each = val::object();
    each.set("x", point.x);
    each.set("y", point.y);
    list.call<void>("push", each);
  }
  return list;
}

// Embind turns each std::string into a JavaScript string, so the page holds copies that outlive
// the lesson.
val TextsValue(const std::vector<std::string>& texts) {
  val list = val::array();
  for (const std::string& text : texts) list.call<void>("push", text);
  return list;
}

val LabelValue(const PlotLabel& label) {
  val value = val::object();
  value.set("x", label.x);
  value.set("y", label.y);
  value.set("text", label.text);
  value.set("vertical", label.vertical);
  return value;
}

// Serves both the ticks and the loop ticks of DistancesValue, so the two lists reach the page in
// one shape.
val TicksValue(const std::vector<DistancePlot::Tick>& ticks) {
  val list = val::array();
  for (const DistancePlot::Tick& tick : ticks) {
    val each = val::object();
    each.set("at", tick.at);
    each.set("label", tick.label);
    list.call<void>("push", each);
  }
  return list;
}

val DistancesValue(const DistancePlot& plot) {
  val value = val::object();
  value.set("width", plot.width);
  value.set("height", plot.height);
  value.set("points", PointsValue(plot.points));
  // The row numbers go in an array of their own, as plain numbers beside the point objects.
  val rows = val::array();
  for (const int row : plot.point_rows) rows.call<void>("push", row);
  value.set("pointRows", rows);
  value.set("ticks", TicksValue(plot.ticks));
  value.set("loopTicks", TicksValue(plot.loop_ticks));
  value.set("text", plot.text);
  return value;
}

// Takes a worksheet already made by WorksheetOf and only reshapes it, keeping the order of its
// rows.
val WorksheetValue(const Worksheet& sheet) {
  val value = val::object();
  value.set("title", sheet.title);
  value.set("rule", sheet.rule);
  value.set("task", sheet.task);
  val rows = val::array();
  for (const Worksheet::Row& row : sheet.rows) {
    val each = val::object();
    each.set("loop", row.loop);
    each.set("x", row.x);
    each.set("y", row.y);
    rows.call<void>("push", each);
  }
  value.set("rows", rows);
  return value;
}

}  // namespace

// Builds a fresh snapshot at each call: the property names set here are what the page reads, so
// renaming one means changing the page's scripts too.
val PictureValue(const RectanglesPlot& plot) {
  val value = val::object();
  value.set("side", plot.side);
  value.set("grid", plot.grid);
  value.set("gridLabel", plot.grid_label);
  value.set("gridNote", plot.grid_note);
  value.set("rectangles", PointsValue(plot.rectangles));
  // The cast to int makes this an ordinary JavaScript number, whatever integer type the plot
  // keeps.
  value.set("chosen", static_cast<int>(plot.chosen));
  value.set("leavesRight", plot.leaves_right);
  value.set("leavesTop", plot.leaves_top);
  value.set("xLabel", LabelValue(plot.x_label));
  value.set("yLabel", LabelValue(plot.y_label));
  value.set("hyperbola", PointsValue(plot.hyperbola));
  value.set("square", plot.square);
  value.set("text", plot.text);
  return value;
}

// Works only from the lesson it is given. Whether that is the whole run can't be told from it, so
// the caller passes `complete` and `stepwise`.
val LessonValue(const Lesson& lesson, bool complete, bool stepwise) {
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
    cells.set("heading", row.heading);
    cells.set("steps", TextsValue(row.steps));
    cells.set("interval", row.interval);
    cells.set("pictureCaption", row.picture_caption);
    cells.set("onPaper", row.on_paper);
    rows.call<void>("push", cells);
  }
  val value = val::object();
  value.set("caption", lesson.caption);
  value.set("rule", lesson.rule);
  value.set("stored", lesson.stored);
  value.set("start", lesson.start);
  value.set("startCompared", lesson.start_compared);
  value.set("complete", complete);
  value.set("stepwise", stepwise);
  value.set("note", lesson.note);
  value.set("rows", rows);
  // Passed as int, like the paper's count below, so that the page can compare it with ordinary
  // numbers.
  value.set("leftOutAfter", static_cast<int>(lesson.left_out_after));
  value.set("leftOut", lesson.left_out);
  value.set("paperLeftOutAfter", static_cast<int>(lesson.paper_left_out_after));
  value.set("paperLeftOut", lesson.paper_left_out);
  value.set("bound", lesson.bound);
  value.set("steps", TextsValue(lesson.steps));
  // The plot is asked for as many rows as this lesson holds: a lesson cut to 3 rows passes 3, not
  // the length of the full run.
  value.set("distances", DistancesValue(PlotDistances(lesson, lesson.rows.size())));
  value.set("nesting", lesson.nesting);
  value.set("nestingCompared", lesson.nesting_compared);
  value.set("nestingLines", TextsValue(lesson.nesting_lines));
  value.set("heading", lesson.heading);
  value.set("explanation", lesson.explanation);
  value.set("ended", lesson.ended);
  value.set("result", lesson.result);
  // The worksheet and the CSV link are worked out anew from the same lesson as the rows above,
  // each time the value is built.
  value.set("worksheet", WorksheetValue(WorksheetOf(lesson)));
  value.set("csvLink", LessonCsvLink(lesson));
  return value;
}

val ShownLessonValue(PageView& view) {
  // Fetched once and kept, so that the row count compared below and the rows handed over come from
  // the same lesson.
  const Lesson shown = view.shownLesson();
  // Complete means equal row counts: 3 shown of 8 gives false, 8 of 8 true, and a lesson without
  // rows also counts as complete, 0 being equal to 0.
  return LessonValue(shown, shown.rows.size() == view.lesson().rows.size(), view.stepwise());
}

// Builds the whole value anew at each call and gives it to the page's showLesson, with no record
// here of what was drawn before.
void HandLessonToPage(PageView& view) {
  view.page().call<void>("showLesson", ShownLessonValue(view));
}

// A const at namespace scope would be local to its source file; the extern declaration in the
// header is what lets other files link to this pointer.
void (*const HandLesson)(PageView& view) = &HandLessonToPage;

}  // namespace heron
