// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/worksheet.h"

#include <gtest/gtest.h>

#include "tests/core/lesson/lesson_fixture.h"

namespace heron {
namespace {

// A worksheet gives the rule and loop 0, and keeps the loops to come for
// the class; as many as one page holds, the solutions beside.
TEST(Worksheet, GivesTheRuleAndLoopZeroAndKeepsTheSolutions) {
  const Lesson two = testing::LessonOf("2", "10");
  const Worksheet sheet = WorksheetOf(two);
  EXPECT_EQ(sheet.title, "Arbeitsblatt: √2 nach Heron auf 10 Stellen");
  EXPECT_EQ(sheet.rule, two.rule);
  EXPECT_EQ(sheet.task,
            "Rechne mit der Regel Schleife für Schleife und trage x und y ein, bis sie sich um "
            "weniger als die Schranke 4,000000000000001 · 10⁻¹¹ unterscheiden.");
  ASSERT_EQ(sheet.rows.size(), 5U);
  EXPECT_EQ(sheet.rows[0].x, "2");
  EXPECT_EQ(sheet.rows[4].y, "1,4142135623715002");
  EXPECT_EQ(WorksheetOf(testing::LessonOf("0", "400")).rows.size(), kWorksheetRows);
  EXPECT_TRUE(WorksheetOf(testing::LessonOf("-1", "2")).rows.empty());  // no loop to compute
  EXPECT_TRUE(WorksheetOf(testing::LessonOf("abc", "2")).rows.empty());
}

}  // namespace
}  // namespace heron
