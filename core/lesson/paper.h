// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lesson on one A4 page: which rows a print keeps.

#include <cstddef>

#include "core/lesson/lesson.h"

namespace heron {

// On paper, rows past this many give way to the first kPaperFirst and the
// last kPaperLast, with the count of the loops between them.
inline constexpr std::size_t kPaperRows = 10;
inline constexpr std::size_t kPaperFirst = 6;
inline constexpr std::size_t kPaperLast = 3;

// Marks the rows a print keeps, and where it says how many it left out.
void PutOnPaper(Lesson& lesson);

}  // namespace heron
