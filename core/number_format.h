// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "core/grouping.h"

namespace heron {

// The user's number format as the program uses it: the decimal separator of
// the field texts, and the grouping of the counts a person reads beside the
// fields (the fields' own texts take no grouping).
struct NumberFormat {
  std::string decimal_separator = ".";
  std::string group_separator;
  std::string group_sizes;  // as GroupDigits takes them
};

inline std::string GroupedCount(std::int64_t value, const NumberFormat& format) {
  return GroupDigits(value, format.group_separator, format.group_sizes);
}

}  // namespace heron
