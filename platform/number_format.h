// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The user's number format, as the operating system keeps it. A window
// reads the decimal separator at start-up and again whenever its window
// system announces that the settings changed, so that a new separator takes
// effect with the next command.

#include <cstdint>
#include <string>
#include <string_view>

namespace heron {

// The separator of the user's locale for numbers: one character, "." when
// the setting is longer or cannot be read. Here the C library chooses the
// locale from LC_ALL, LC_NUMERIC and LANG; on Windows it is the user's
// regional setting.
std::string UserDecimalSeparator();

// A whole number with its digits grouped as the user's locale groups them
// ("90.177.536" in German, "90,177,536" in English, "90177536" in C). Only
// for what a person reads beside the fields; the fields' own texts take no
// grouping.
std::string GroupedByUser(std::int64_t value);

#ifndef _WIN32
// The separator of the named locale, by the same rule.
std::string DecimalSeparatorOf(std::string_view locale_name);
// The number grouped as the named locale groups it.
std::string GroupedBy(std::string_view locale_name, std::int64_t value);
#endif

}  // namespace heron
