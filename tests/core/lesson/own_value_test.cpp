// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/own_value.h"

#include <gtest/gtest.h>

#include "core/lesson/lesson_texts.h"
#include "tests/core/lesson/lesson_fixture.h"

namespace heron {
namespace {

using testing::LessonOf;
using testing::ReportOf;

// A pupil's own y of the next loop, checked before the row shows.
TEST(OwnValue, ChecksThePupilsOwnValue) {
  const Lesson two = LessonOf("2", "10");  // y of loop 1: 1,3333333333333333
  EXPECT_EQ(
      OwnValueVerdict(two, 1, "1,3333"),
      "Von „1,3333“ sind 5 Ziffern richtig: so viele teilt es mit y der Schleife 1.");
  EXPECT_NE(OwnValueVerdict(two, 1, "1,4").find("ist 1 Ziffer"), std::string::npos);
  // A fraction as the table shows it, divided as the computer divides.
  EXPECT_EQ(OwnValueVerdict(two, 1, "4/3"), "„4/3“ ist genau y der Schleife 1.");
  EXPECT_EQ(OwnValueVerdict(two, 1, "4 : 3"), "„4 : 3“ ist genau y der Schleife 1.");
  EXPECT_NE(OwnValueVerdict(two, 1, "13/10").find("sind 2 Ziffern richtig"), std::string::npos);
  EXPECT_NE(OwnValueVerdict(two, 1, "4/0").find("nicht als Zahl"), std::string::npos);
  EXPECT_NE(OwnValueVerdict(two, 1, "4/3/2").find("nicht als Zahl"), std::string::npos);
  EXPECT_NE(OwnValueVerdict(two, 1, "abc").find("oder einen Bruch wie 4/3"), std::string::npos);
  EXPECT_EQ(OwnValueVerdict(two, 1, ""), texts::kLessonOwnEmpty);
  EXPECT_TRUE(OwnValueVerdict(two, 1, "\u2069\u202E1")
                  .starts_with("„\u2068<U+2069><U+202E>1\u2069“ liest der Rechner nicht"))
      << OwnValueVerdict(two, 1, "\u2069\u202E1");
  EXPECT_EQ(OwnValueVerdict(two, 9, "1"), "");
  EXPECT_EQ(DigitsInCommon(1.3333333333333333, 4.0 / 3), 17);
  EXPECT_EQ(DigitsInCommon(1.33, 4.0 / 3), 3);
  EXPECT_EQ(DigitsInCommon(1.34, 4.0 / 3), 2);  // 1,34 is 1,3 to two digits, as 4/3 is
  EXPECT_EQ(DigitsInCommon(2, 4.0 / 3), 0);
  EXPECT_EQ(DigitsInCommon(-1.5, 1.5), 0);
}

}  // namespace
}  // namespace heron
