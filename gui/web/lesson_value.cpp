// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/web/lesson_value.h"

#include <string>

#include "core/lesson/lesson_table.h"

namespace heron {

using emscripten::val;

namespace {

val PointsValue(const std::vector<PlotPoint>& points) {
  val list = val::array();
  for (const PlotPoint& point : points) {
    val each = val::object();
    each.set("x", point.x);
    each.set("y", point.y);
    list.call<void>("push", each);
  }
  return list;
}

val RectanglesValue(const RectanglesPlot& plot) {
  val value = val::object();
  value.set("side", plot.side);
  value.set("grid", plot.grid);
  value.set("gridLabel", plot.grid_label);
  value.set("gridNote", plot.grid_note);
  value.set("rectangles", PointsValue(plot.rectangles));
  value.set("hyperbola", PointsValue(plot.hyperbola));
  value.set("square", plot.square);
  value.set("text", plot.text);
  return value;
}

val DistancesValue(const DistancePlot& plot) {
  val value = val::object();
  value.set("width", plot.width);
  value.set("height", plot.height);
  value.set("points", PointsValue(plot.points));
  val rows = val::array();
  for (const int row : plot.point_rows) rows.call<void>("push", row);
  value.set("pointRows", rows);
  val ticks = val::array();
  for (const DistancePlot::Tick& tick : plot.ticks) {
    val each = val::object();
    each.set("y", tick.y);
    each.set("label", tick.label);
    ticks.call<void>("push", each);
  }
  value.set("ticks", ticks);
  value.set("text", plot.text);
  return value;
}

}  // namespace

val LessonValue(const Lesson& lesson, std::size_t rows_shown) {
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
    rows.call<void>("push", cells);
  }
  val steps = val::array();
  for (const std::string& step : lesson.steps) steps.call<void>("push", step);
  val value = val::object();
  value.set("caption", lesson.caption);
  value.set("rowsShown", static_cast<int>(rows_shown));
  value.set("note", lesson.note);
  value.set("rows", rows);
  value.set("leftOutAfter", static_cast<int>(lesson.left_out_after));
  value.set("leftOut", lesson.left_out);
  value.set("paperLeftOutAfter", static_cast<int>(lesson.paper_left_out_after));
  value.set("paperLeftOut", lesson.paper_left_out);
  value.set("bound", lesson.bound);
  value.set("steps", steps);
  value.set("rectangles", RectanglesValue(lesson.rectangles));
  value.set("distances", DistancesValue(lesson.distances));
  value.set("nesting", lesson.nesting);
  value.set("heading", lesson.heading);
  value.set("explanation", lesson.explanation);
  value.set("csvLink", LessonCsvLink(lesson));
  return value;
}

}  // namespace heron
