// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/worksheet.h"

#include "core/lesson/lesson_texts.h"

namespace heron {

// Copies a lesson's opening rows into a worksheet with title, rule and task; fewer than two rows
// give an empty sheet.
Worksheet WorksheetOf(const Lesson& lesson) {
  Worksheet sheet;
  if (lesson.rows.size() < 2) return sheet;
  sheet.title = texts::WorksheetTitle(lesson.shown_radicand, lesson.places);
  sheet.rule = lesson.rule;
  sheet.task = texts::WorksheetTask(lesson.bound_value);
  for (const LessonRow& row : lesson.rows) {
    if (sheet.rows.size() == kWorksheetRows) break;
    // Loop numbers must run 0, 1, 2 without a gap; loop 7 at index 4 ends the sheet.
    if (row.loop != static_cast<std::int32_t>(sheet.rows.size())) break;
    sheet.rows.push_back({row.loop, row.x, row.y});
  }
  return sheet;
}

}  // namespace heron
