// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A worksheet of a run, for the class to compute by hand: the rule, loop 0
// given, empty cells for the loops to come; and the solutions apart.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/lesson/lesson.h"

namespace heron {

struct Worksheet {
  std::string title;
  std::string rule;
  std::string task;
  struct Row {
    std::int32_t loop;
    std::string x, y;  // the solutions
  };
  std::vector<Row> rows;  // loop 0 first
};

// The rows one A4 page holds.
inline constexpr std::size_t kWorksheetRows = 10;

// None of its rows where the lesson has no loops.
Worksheet WorksheetOf(const Lesson& lesson);

}  // namespace heron
