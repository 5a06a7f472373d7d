// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "math/exact_decimal.h"

namespace heron {

// The shortest decimal text that reads back as the same double, as
// std::to_chars writes it: with a point, fixed or with "e+NN", whichever is
// shorter, fixed on a tie.
std::string ShortestText(double value);

// The same from the C library's printf and strtod, for a standard library
// without floating to_chars (the browser's). Only in the C locale.
std::string ShortestTextByPrintf(double value);

// As a person reads it beside the fields: the separator in place of the
// point, and "E" with the exponent's own digits ("1,5E-7", "2E300").
std::string ShortestDisplay(double value, std::string_view separator);

// The shortest digits, as a decimal: 0.1 is 1 * 10^-1.
ExactDecimal ShortestDecimalOf(double value);

}  // namespace heron
