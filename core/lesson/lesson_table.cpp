// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/lesson_table.h"

#include <string_view>
#include <vector>

#include "core/lesson/lesson_texts.h"
#include "core/lesson/percent_encoding.h"

namespace heron {
namespace {

// Builds the lesson's table as one string, a heading line and then a line for each row, with the
// separator and the line end left to the caller. The tab-separated and CSV forms share it, and the
// link percent-encodes the finished CSV.
std::string Table(const Lesson& lesson, std::string_view between, std::string_view end) {
  std::string text;
  const auto line = [&](const std::vector<std::string_view>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) text += between;
      text += cells[i];
    }
    text += end;
  };
  line({texts::kLessonLoop, texts::kLessonSideX, texts::kLessonSideY, texts::kLessonDifference,
        texts::kLessonDigits, texts::kLessonFractionX, texts::kLessonFractionY});
  for (const LessonRow& row : lesson.rows) {
    // The cells are views, so the string from std::to_string must outlive the call; as a temporary
    // of this full expression it does.
    line({std::to_string(row.loop), row.x, row.y, row.difference, row.digits, row.x_fraction,
          row.y_fraction});
  }
  return text;
}

}  // namespace

std::string LessonTabSeparated(const Lesson& lesson) { return Table(lesson, "\t", "\n"); }

std::string LessonCsv(const Lesson& lesson) { return "\xEF\xBB\xBF" + Table(lesson, ";", "\r\n"); }

std::string LessonCsvLink(const Lesson& lesson) {
  return "data:text/csv;charset=utf-8," + PercentEncoded(LessonCsv(lesson));
}

}  // namespace heron
