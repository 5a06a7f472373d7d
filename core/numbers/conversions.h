// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "math/extended.h"

namespace heron {

// The conversions between field texts and numbers. They depend on nothing of
// the process locale: the decimal separator, one UTF-8 character, is passed in.

// Blanks, an optional sign, digits with at most one separator, an optional
// exponent, blanks, rounded once to the 80-bit extended format. Raises
// EConvertError for any other text and for values beyond that format's range.
Extended TextToFloat(std::string_view text, std::string_view separator);

// Blanks, an optional sign, then decimal digits or a hexadecimal number after
// "$", "x", "X", "0x" or "0X", and nothing after the last digit. Raises
// EConvertError for any other text and for values beyond 32 bits.
std::int32_t TextToInteger(std::string_view text);

// At most 15 significant digits, fixed notation from 0.0001 to just below
// 10^15, scientific notation elsewhere.
std::string FloatToText(double value, std::string_view separator);

std::string IntegerToText(std::int64_t value);

// A decimal digit in the Latin digits, which alone the texts take.
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace heron
