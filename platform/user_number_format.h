// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The user's number format, as the operating system keeps it. A window's
// form reads it at start-up and again whenever the window system announces
// that the settings changed, so that a new separator takes effect with the
// next command.

#include <string>

#include "core/numbers/number_format.h"

namespace heron {

// The decimal separator of the user's locale for numbers (one character,
// "." when the setting is longer or cannot be read), and its grouping of
// digits. Here the C library chooses the locale from LC_ALL, LC_NUMERIC and
// LANG; on Windows it is the user's regional setting.
NumberFormat UserNumberFormat();

inline std::string UserDecimalSeparator() { return UserNumberFormat().decimal_separator; }

}  // namespace heron
