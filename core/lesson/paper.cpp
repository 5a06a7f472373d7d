// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/paper.h"

#include <vector>

#include "core/lesson/lesson_texts.h"

namespace heron {

void PutOnPaper(Lesson& lesson) {
  std::vector<LessonRow>& rows = lesson.rows;
  if (rows.size() <= kPaperRows) {
    lesson.paper_left_out_after = lesson.left_out_after;
    lesson.paper_left_out = lesson.left_out;
    return;
  }
  // Where the trace left loops out before the last one, that one alone
  // follows, and one count stands for all loops between.
  const std::size_t last = lesson.left_out.empty() ? kPaperLast : 1;
  for (std::size_t i = kPaperFirst; i + last < rows.size(); ++i) rows[i].on_paper = false;
  lesson.paper_left_out_after = kPaperFirst;
  lesson.paper_left_out =
      texts::LessonLeftOut(rows[rows.size() - last].loop - rows[kPaperFirst - 1].loop - 1);
}

}  // namespace heron
