// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lesson view of a compute, on the number the class typed: the rule,
// every kept loop with its sides, their difference and the correct digits,
// each loop worked out, the bound and the rounding's steps, the interval
// method beside, and the explanation of its message (explanation.h); from
// the window's start, or from a start value of the view's own.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/run/compute_report.h"

namespace heron {

struct LessonRow {
  std::int32_t loop;                     // 0 for the start rectangle
  std::string x, y, difference, digits;  // as the table shows them
  // The exact iteration's on the number typed, "≈ " before where the side
  // is not its nearest double.
  std::string x_fraction, y_fraction;
  std::string heading;             // over the loop worked out
  std::vector<std::string> steps;  // the loop's arithmetic
  std::string interval;            // where its sides put the root
  std::string picture_caption;     // which loop the picture shows
  double x_value = 0, y_value = 0;  // the sides, for the pictures
  bool on_paper = true;  // printed: all rows that fit one A4 page, else the first and last
};

struct Lesson {
  std::string caption;    // the run the rows belong to: "Rechenweg für 2 auf 10 Stellen"
  std::string separator;  // the decimal separator of its numbers
  double radicand = 0;    // as the computer stores it
  std::int32_t places = 0;
  std::string shown_radicand;  // in the school's notation, as the steps show it
  std::string rule;            // the method's rule, over the table
  std::string stored;          // what the computer stores instead of the number typed
  std::string start;           // why a start value gives no loops
  std::string start_compared;  // a start value's loops against the window's
  std::string note;            // in place of rows where there are none
  std::vector<LessonRow> rows;
  std::size_t left_out_after = 0;  // the row after which the left-out loops stand
  std::string left_out;            // "… 123456 Schleifen …", or empty
  std::size_t paper_left_out_after = 0;  // the same on paper
  std::string paper_left_out;
  std::string bound;               // the bound the difference must pass under
  std::string bound_value;         // the bound alone
  std::vector<std::string> steps;  // the rounding's steps, the last ending in the window's text
  std::string nesting;             // the interval method beside Heron's
  std::string nesting_compared;    // Heron's loops against it
  std::vector<std::string> nesting_lines;  // its intervals, "…" where some are left out
  std::string heading;             // over the explanation
  std::string explanation;         // why the compute ended in its message, or what its result means
  std::string ended;               // once the last loop shows, loop by loop
  bool result = false;             // the run ended in the result the window shows
};

// The lesson of a compute, in the decimal separator that read its texts:
// the start rectangle (loop 0) and the loops where the run was traced, and
// the explanation of its message. With `start` the text of a start value,
// the loops from it and y₀ = a : x₀ instead, the window's run untouched.
Lesson LessonOf(const ComputeReport& report, std::string_view start = {});

// What the view shows after the compute of `report`, where it showed
// `shown`: the compute's own lesson, also one without loops; or where no run
// ended (a refused text, a failed worker), the loops shown before under
// their own caption, with the new explanation.
Lesson LessonAfter(Lesson shown, const ComputeReport& report, std::string_view start = {});

// What shows of a lesson with its first `rows` rows, loop by loop: nothing
// that gives the end away before the last row (the rounding, the count of
// loops, the explanation), and that the run has ended once it shows.
Lesson LessonShown(const Lesson& lesson, std::size_t rows, bool stepwise);

}  // namespace heron
