// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "core/numbers/number_format.h"

namespace heron {

// The number format of the named locale, by the rules of UserNumberFormat;
// the point and no grouping for a locale that is not installed.
NumberFormat NumberFormatOf(std::string_view locale_name);

inline std::string DecimalSeparatorOf(std::string_view locale_name) {
  return NumberFormatOf(locale_name).decimal_separator;
}

}  // namespace heron
