// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/numbers/grouping.h"

namespace heron {

// The user's number format as the program uses it: the decimal separator of
// the field texts, and the grouping of the counts a person reads beside the
// fields (the fields' own texts take no grouping).
struct NumberFormat {
  std::string decimal_separator = ".";
  std::string group_separator;
  std::string group_sizes;  // as GroupDigits takes them
};

// The format that a locale's samples show: its decimal separator, as the
// setting of one, and the grouping of a long integer written by it, such as
// "1.234.567.890" or "1,23,45,67,890". No grouping where the integer has no
// separator.
NumberFormat NumberFormatFromSamples(std::string_view decimal, std::string_view grouped_integer);

inline std::string GroupedCount(std::int64_t value, const NumberFormat& format) {
  return GroupDigits(value, format.group_separator, format.group_sizes);
}

}  // namespace heron
