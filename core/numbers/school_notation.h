// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Numbers as a school writes them in a sentence: decimals with the decimal
// separator, powers of ten with raised exponents ("10¹⁰", "4 · 10⁻¹¹"),
// indices lowered ("x₃"); never "E" or "^".

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "math/exact_decimal.h"

namespace heron {

// As a decimal where its first digit stands from the 10⁻⁷ place to the
// 10²⁰ place ("0,0000001", "123456789012345678901") and the decimal takes at
// most 21 characters, else as its digits times a power of ten ("4 · 10⁻¹¹",
// "1,7976931348623157 · 10³⁰⁸"); with at most `digits` significant digits,
// more shown as "…" after them (a decimal then however long).
inline constexpr std::size_t kAllDigits = static_cast<std::size_t>(-1);
std::string SchoolText(const ExactDecimal& value, std::string_view separator,
                       std::size_t digits = kAllDigits);

// With exactly `places` decimal places where it is written as a decimal
// ("1,40"), as SchoolText where not; `value` a multiple of 10^-places.
std::string FixedSchoolText(const ExactDecimal& value, std::int64_t places,
                            std::string_view separator);

// A double by its shortest digits, those that tell it apart.
std::string SchoolText(double value, std::string_view separator);

// Ten to a power: "10²", "10⁻¹¹".
std::string PowerOfTen(std::int64_t exponent);

// A whole number raised or lowered: "¹⁰", "⁻¹¹"; "₃", "₁₂".
std::string Superscript(std::int64_t number);
std::string Subscript(std::int64_t number);

}  // namespace heron
