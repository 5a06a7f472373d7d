// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The user's decimal separator, as the operating system keeps it. A window
// reads it at start-up and again whenever its window system announces that
// the settings changed, so that a new separator takes effect with the next
// command.

#include <string>
#include <string_view>

namespace heron {

// The separator of the user's locale for numbers: one character, "." when
// the setting is longer or cannot be read. Here the C library chooses the
// locale from LC_ALL, LC_NUMERIC and LANG; on Windows it is the user's
// regional setting.
std::string UserDecimalSeparator();

#ifndef _WIN32
// The separator of the named locale, by the same rule.
std::string DecimalSeparatorOf(std::string_view locale_name);
#endif

}  // namespace heron
