// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/lesson_table.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/core/lesson/lesson_fixture.h"

namespace heron {
namespace {

using testing::LessonOf;
using testing::ReportOf;

// The CSV is compared up to the row of loop 2: byte order mark, header, loops 0 and 1. Loop 0 ends
// in ";;" because 2 and 1 have no fraction text.
TEST(LessonTable, GoesToASpreadsheet) {
  const Lesson lesson = LessonOf("2", "10");
  const std::string csv = LessonCsv(lesson);
  EXPECT_EQ(
      csv.substr(0, csv.find("\r\n2;")),
      "\xEF\xBB\xBFSchleife;Seite x;Seite y;Unterschied |x − y|;richtige Ziffern;x als "
      "Bruch;y als Bruch\r\n0;2;1;1;1;;\r\n1;1,5;1,3333333333333333;0,16666666666666674;1;3/2;4/3");
  // Position 0 means that no byte order mark precedes this header.
  EXPECT_EQ(LessonTabSeparated(lesson).substr(0, 60).find("Schleife\tSeite x\tSeite y"), 0U);
}

}  // namespace
}  // namespace heron
