// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lesson view of a compute: every kept loop with its sides, their
// difference and the correct digits, each loop worked out, the bound and the
// rounding's steps, the pictures, the interval method beside, and the
// explanation of its message (explanation.h).

#include <cstdint>
#include <string>
#include <vector>

#include "core/lesson/lesson_plot.h"
#include "core/run/compute_report.h"

namespace heron {

struct LessonRow {
  std::int32_t loop;                     // 0 for the start rectangle
  std::string x, y, difference, digits;  // as shown
  std::string x_fraction,
      y_fraction;  // the exact iteration's, "≈" before where the side is not its nearest double
  std::vector<std::string> steps;  // the loop's arithmetic
  std::string interval;            // where it puts the root
  std::string picture;             // the picture in words
  std::string picture_caption;     // which loop the picture shows
  bool on_paper = true;  // printed: all rows that fit one A4 page, else the first and last
};

struct Lesson {
  std::string caption;    // the run the rows belong to: "Rechenweg für 2 auf 10 Stellen"
  std::string separator;  // the decimal separator of its numbers
  std::string note;       // in place of rows where there are none
  std::vector<LessonRow> rows;
  std::size_t left_out_after = 0;        // the row after which the left-out loops stand
  std::string left_out;                  // "… 123456 Schleifen …", or empty
  std::size_t paper_left_out_after = 0;  // the same on paper
  std::string paper_left_out;
  std::string bound;               // the bound the difference must pass under
  std::vector<std::string> steps;  // the rounding's steps
  RectanglesPlot rectangles;       // every row's rectangle at once
  DistancePlot distances;          // every row's distance to the root
  std::string nesting;             // the interval method beside Heron's
  std::string heading;             // over the explanation
  std::string explanation;         // why the compute ended in its message, or what its result means
};

// The lesson of a compute, in the decimal separator that read its texts: the
// start rectangle (loop 0) and the loops where the run was traced, and the
// explanation of its message.
Lesson LessonOf(const ComputeReport& report);

// What the view shows after the compute of `report`, where it showed
// `shown`: the compute's own lesson, also one without loops; or where no run
// ended (a refused text, a failed worker), the loops shown before under
// their own caption, with the new explanation.
Lesson LessonAfter(Lesson shown, const ComputeReport& report);

}  // namespace heron
