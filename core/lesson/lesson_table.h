// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lesson view's table for a spreadsheet: tab-separated for the
// clipboard, or as CSV (semicolons, CR LF, a byte order mark) with the shown
// decimal separator, which German spreadsheets read as numbers.

#include <string>

#include "core/lesson/lesson.h"

namespace heron {

std::string LessonTabSeparated(const Lesson& lesson);
std::string LessonCsv(const Lesson& lesson);
// The CSV as a data: link, its bytes percent-encoded, the byte order mark
// included.
std::string LessonCsvLink(const Lesson& lesson);

}  // namespace heron
