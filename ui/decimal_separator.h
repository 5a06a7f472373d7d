// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace heron {

// The decimal separator of the named locale: its setting for numbers when
// that is a single character, and "." when it is longer or cannot be read.
std::string DecimalSeparatorOf(std::string_view locale_name);

// The separator of the user's locale for numbers, as the C library chooses
// it from LC_ALL, LC_NUMERIC and LANG.
std::string UserDecimalSeparator();

// True when `text` is exactly one UTF-8 character.
bool IsSingleCharacter(std::string_view text);

}  // namespace heron
