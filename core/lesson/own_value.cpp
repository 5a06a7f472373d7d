// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/own_value.h"

#include <cmath>

#include "core/lesson/lesson_texts.h"
#include "core/run/commands.h"
#include "core/texts/errors.h"

namespace heron {

int DigitsInCommon(double value, double side) {
  if (value == side) return 17;
  if (side == 0 || !std::isfinite(value)) return 0;
  const int exponent = static_cast<int>(std::floor(std::log10(std::abs(side))));
  const double gap = std::abs(value - side);
  int digits = 0;
  while (digits < 17 && gap <= 5 * std::pow(10.0, exponent - digits - 1)) ++digits;
  return digits;
}

std::string OwnValueVerdict(const Lesson& lesson, std::size_t row, std::string_view typed) {
  if (row >= lesson.rows.size()) return {};
  const std::string text(typed);
  if (text.find_first_not_of(' ') == std::string::npos) return std::string(texts::kLessonOwnEmpty);
  try {
    const double value = RadicandOf(text, lesson.separator);
    const double side = RadicandOf(lesson.rows[row].y, lesson.separator);
    return texts::LessonOwnVerdict(text, lesson.rows[row].loop,
                                   DigitsInCommon(value, side));
  } catch (const Exception&) {
    return texts::LessonOwnUnread(text, lesson.separator);
  }
}

}  // namespace heron
