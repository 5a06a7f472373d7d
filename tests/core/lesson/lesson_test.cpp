// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/lesson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lesson/lesson_texts.h"
#include "tests/core/lesson/lesson_fixture.h"

namespace heron {
namespace {

using testing::LessonOf;
using testing::ReportOf;

TEST(Lesson, ShowsEveryLoopWithTheSeparator) {
  const Lesson lesson = LessonOf("2", "10");
  ASSERT_EQ(lesson.rows.size(), 5U);
  EXPECT_EQ(lesson.rows[0].loop, 0);  // the start rectangle, 2 by 1
  EXPECT_EQ(lesson.rows[0].x, "2");
  EXPECT_EQ(lesson.rows[0].y, "1");
  EXPECT_EQ(lesson.rows[0].difference, "1");
  EXPECT_EQ(lesson.rows[0].digits, "1");
  EXPECT_EQ(lesson.rows[1].x, "1,5");
  EXPECT_EQ(lesson.rows[1].y, "1,3333333333333333");
  EXPECT_EQ(lesson.rows[4].digits, "12");
  EXPECT_EQ(lesson.left_out, "");
  EXPECT_NE(lesson.bound.find("1E-11"), std::string::npos) << lesson.bound;
  ASSERT_EQ(lesson.steps.size(), 3U);
  EXPECT_EQ(lesson.steps[1], "Die Stellen danach abgeschnitten: 14142135624");
  EXPECT_EQ(lesson.steps[2], "Durch 10^10 geteilt: 1,4142135624");
  EXPECT_EQ(lesson.explanation, "");
  EXPECT_EQ(LessonOf("0", "323").left_out, "… 73 Schleifen …");
  EXPECT_EQ(LessonOf("-2", "2").rows[1].digits, "–");
}

// Each loop's arithmetic in the school's notation, where it was rounded, the
// interval it gives, and the exact fractions while they stay small.
TEST(Lesson, WorksEachLoopOut) {
  const Lesson two = LessonOf("2", "10");
  EXPECT_EQ(two.rows[0].steps,
            (std::vector<std::string>{"Start: x = 2, die Zahl selbst, und y = 1"}));
  EXPECT_EQ(two.rows[0].interval, "√2 liegt zwischen 1 und 2");
  EXPECT_EQ(two.rows[1].steps,
            (std::vector<std::string>{"x = (2 + 1) : 2 = 1,5",
                                      "y = 2 : 1,5 = 1,3333333333333333 (gerundet)"}));
  EXPECT_EQ(two.rows[1].interval, "√2 liegt zwischen 1,3333333333333333 und 1,5");
  EXPECT_EQ(two.rows[2].steps[0],
            "x = (1,5 + 1,3333333333333333) : 2 = 1,4166666666666665 (gerundet)");
  std::vector<std::string> fractions;
  for (const LessonRow& row : two.rows) fractions.push_back(row.x_fraction + " " + row.y_fraction);
  // Rounded on the way, x of loops 2 and 3 is not its fraction's nearest double.
  EXPECT_EQ(fractions,
            (std::vector<std::string>{" ", "3/2 4/3", "≈ 17/12 24/17", "≈ 577/408 816/577",
                                      "665857/470832 941664/665857"}));
  const Lesson negative = LessonOf("-2", "1");
  EXPECT_EQ(negative.rows[1].steps[0], "x = (-2 + 1) : 2 = -0,5");
  EXPECT_EQ(negative.rows[1].steps[1], "y = -2 : (-0,5) = 4");
  EXPECT_EQ(negative.rows[1].interval,
            "Zu -2 gibt es kein Intervall: Eine negative Zahl hat keine reelle Wurzel.");
  EXPECT_EQ(LessonOf("0,5", "3").rows[0].x_fraction, "1/2");
  EXPECT_EQ(LessonOf("0,1", "3").rows[1].x_fraction, "");
}

// The interval method beside Heron's, for the same radicand and places.
TEST(Lesson, SetsTheIntervalMethodBeside) {
  EXPECT_EQ(LessonOf("2", "10").nesting,
            "Intervallschachtelung: √2 liegt zwischen 1,4142135623 und 1,4142135624. Dafür braucht "
            "sie 11 Intervalle und 43 Quadrate; das Heron-Verfahren brauchte 4 Schleifen.");
  EXPECT_NE(LessonOf("1E300", "0").nesting.find("unter 4503599627370496"), std::string::npos);
  EXPECT_NE(LessonOf("2", "16").nesting.find("kam zu keinem Ergebnis"), std::string::npos);
  EXPECT_EQ(LessonOf("-2", "2").nesting, "");
}

// A refused text or a failed worker leaves the loops shown, under the
// caption of their own run; a run without loops shows none.
TEST(Lesson, AfterAComputeKeepsOnlyItsOwnRun) {
  const Lesson shown = LessonOf("3", "5");
  EXPECT_EQ(shown.caption, "Rechenweg für 3 auf 5 Stellen");
  EXPECT_EQ(LessonOf("2,5", "1").caption, "Rechenweg für 2,5 auf 1 Stelle");
  const Lesson refused = LessonAfter(shown, ReportOf("abc", "1", ","));
  EXPECT_EQ(refused.rows.size(), shown.rows.size());
  EXPECT_EQ(refused.caption, "Rechenweg für 3 auf 5 Stellen");
  EXPECT_EQ(refused.bound, shown.bound);
  EXPECT_NE(refused.explanation.find("„abc“"), std::string::npos)
      << refused.explanation;
  ComputeReport failed;  // a worker that failed: the inputs read, no outcome
  failed.inputs = {2, 10};
  const Lesson after = LessonAfter(refused, failed);
  EXPECT_EQ(after.caption, "Rechenweg für 3 auf 5 Stellen");
  EXPECT_EQ(after.explanation, "");
  const Lesson none = LessonAfter(after, ReportOf("-1", "2", ","));
  ASSERT_EQ(none.rows.size(), 1U);  // the start rectangle alone
  EXPECT_EQ(none.rows[0].x, "-1");
  EXPECT_EQ(none.caption, "Rechenweg für -1 auf 2 Stellen");
  EXPECT_NE(none.bound.find("0,004"), std::string::npos) << none.bound;
  EXPECT_NE(none.explanation.find("Mittelwert von -1"), std::string::npos);
  EXPECT_EQ(none.note, texts::kLessonNoLoops);
  EXPECT_EQ(shown.note, "");
}

}  // namespace
}  // namespace heron
