// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/paper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/lesson/lesson_texts.h"
#include "tests/core/lesson/lesson_fixture.h"

namespace heron {
namespace {

using testing::LessonOf;
using testing::ReportOf;

// On paper every row where they fit a page, else the first and the last
// with the count of the loops between them.
TEST(Paper, PrintsTheFirstAndLastLoops) {
  const Lesson few = LessonOf("2", "10");
  EXPECT_TRUE(std::all_of(few.rows.begin(), few.rows.end(),
                          [](const LessonRow& row) { return row.on_paper; }));
  EXPECT_EQ(few.paper_left_out, "");
  const Lesson many = LessonOf("0", "400");  // 1076 loops, 1001 of them kept, after loop 0
  ASSERT_EQ(many.rows.size(), kTracedLoops + 2);
  std::vector<std::int32_t> printed;
  for (const LessonRow& row : many.rows)
    if (row.on_paper) printed.push_back(row.loop);
  const std::int32_t last = many.rows.back().loop;
  EXPECT_EQ(printed, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, last}));
  EXPECT_EQ(many.paper_left_out_after, kPaperFirst);
  EXPECT_EQ(many.paper_left_out, texts::LessonLeftOut(last - 5 - 1));
  const Lesson tiny = LessonOf("1E-300", "20");  // some 60 loops, all kept
  std::vector<std::int32_t> ends;
  for (const LessonRow& row : tiny.rows)
    if (row.on_paper) ends.push_back(row.loop);
  const auto loops = static_cast<std::int32_t>(tiny.rows.size()) - 1;
  EXPECT_EQ(ends, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, loops - 2, loops - 1, loops}));
  EXPECT_EQ(tiny.paper_left_out, texts::LessonLeftOut(loops - 8));
  EXPECT_EQ(many.rows[3].picture_caption, "Das Rechteck der Schleife 3");
}

}  // namespace
}  // namespace heron
