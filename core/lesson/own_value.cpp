// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/own_value.h"

#include <cmath>

#include "core/lesson/lesson_texts.h"
#include "core/run/commands.h"
#include "core/texts/errors.h"

namespace heron {

// Judges a number typed by a pupil against a lesson row's y_value. OwnValueVerdict reads the text
// through OwnNumber and picks the answer for blank, exact, partly right or unreadable input;
// DigitsInCommon supplies the count for a partly right one.
int DigitsInCommon(double value, double side) {
  // Also settles side 0 with value 0, before log10 would be taken of zero.
  if (value == side) return 17;
  if (side == 0 || !std::isfinite(value)) return 0;
  // Side 1.4142 and value 1.41 give exponent 0 and gap 0.0042, which passes 0.5, 0.05 and 0.005
  // but not 0.0005, so 3 digits.
  const int exponent = static_cast<int>(std::floor(std::log10(std::abs(side))));
  const double gap = std::abs(value - side);
  int digits = 0;
  while (digits < 17 && gap <= 5 * std::pow(10.0, exponent - digits - 1)) ++digits;
  return digits;
}

namespace {

// A pupil's number: a decimal, or a fraction of two of them ("4/3", "4 : 3"),
// divided as the computer divides.
double OwnNumber(std::string_view text, std::string_view separator) {
  const std::size_t bar = text.find_first_of("/:");
  if (bar == std::string_view::npos) return RadicandOf(text, separator);
  const double numerator = RadicandOf(text.substr(0, bar), separator);
  const double denominator = RadicandOf(text.substr(bar + 1), separator);
  if (denominator == 0) throw EZeroDivide();
  return numerator / denominator;
}

}  // namespace

std::string OwnValueVerdict(const Lesson& lesson, std::size_t row, std::string_view typed) {
  if (row >= lesson.rows.size()) return {};
  if (typed.find_first_not_of(' ') == std::string_view::npos) {
    return std::string(texts::kLessonOwnEmpty);
  }
  try {
    const double value = OwnNumber(typed, lesson.separator);
    const LessonRow& next = lesson.rows[row];
    // Asked apart because a count of 17 can also mean a tiny gap.
    if (value == next.y_value) return texts::LessonOwnExact(typed, next.loop);
    return texts::LessonOwnVerdict(typed, next.loop, DigitsInCommon(value, next.y_value));
  } catch (const Exception&) {
    return texts::LessonOwnUnread(typed, lesson.separator);
  }
}

}  // namespace heron
