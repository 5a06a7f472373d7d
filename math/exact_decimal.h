// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Decimal numbers exactly, of any length: a number as typed, and the exact
// value of a double.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace heron {

// (-1)^negative * digits * 10^exponent; the digits have no leading and no
// trailing zero, and are empty for 0 (which is never negative).
struct ExactDecimal {
  bool negative = false;
  std::string digits;
  std::int64_t exponent = 0;

  bool IsZero() const { return digits.empty(); }
  // The decimal exponent of the first digit: 0 for 1 to 9.99...
  std::int64_t Magnitude() const {
    return exponent + static_cast<std::int64_t>(digits.size()) - 1;
  }
  friend bool operator==(const ExactDecimal&, const ExactDecimal&) = default;
};

// digits * 10^exponent, any zeros around the digits taken off.
ExactDecimal Normalised(bool negative, std::string_view digits, std::int64_t exponent);

// The exact value of a finite double: at most 767 significant digits.
ExactDecimal ExactDecimalOf(double value);

// The value rounded to `digits` significant digits, half away from zero.
ExactDecimal RoundedToDigits(const ExactDecimal& value, std::size_t digits);

// The difference a - b exactly, where both have at most kExactDigits digits
// and exponents no further apart than kExactSpan; none beyond.
inline constexpr std::size_t kExactDigits = 1000;
inline constexpr std::int64_t kExactSpan = 12000;
std::optional<ExactDecimal> ExactDifference(const ExactDecimal& a, const ExactDecimal& b);

}  // namespace heron
