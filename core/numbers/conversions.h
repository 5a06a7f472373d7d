// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "math/exact_decimal.h"
#include "math/extended.h"

namespace heron {

// The conversions between field texts and numbers. They depend on nothing of
// the process locale: the decimal separator, one UTF-8 character, is passed in.

// A number's text in the form TextToFloat reads, in its parts: blanks, an
// optional sign, digits with at most one separator, an optional "E" or "e"
// with an optional sign and digits, blanks. The exponent as written, its
// digits taken while it is below 500, `exponent_beyond` where there are more.
struct DecimalText {
  bool negative = false;
  std::string_view int_digits;
  std::string_view frac_digits;
  std::int64_t exponent = 0;
  bool exponent_negative = false;
  bool exponent_beyond = false;
};
// None for a text not in the form.
std::optional<DecimalText> ScanDecimalText(std::string_view text, std::string_view separator);

// The number the text writes, exactly (an exponent beyond the reading's as
// far as it was taken).
ExactDecimal ExactDecimalOf(const DecimalText& text);

// The text, scanned, rounded once to the 80-bit extended format. Raises
// EConvertError for a text not in the form and for values beyond that
// format's range.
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
