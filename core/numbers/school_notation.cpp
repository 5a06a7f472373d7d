// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/school_notation.h"

#include <algorithm>
#include <array>

#include "core/numbers/shortest.h"

namespace heron {
namespace {

// Writes whole numbers in raised or lowered digits and exact decimals as plain decimals or digits
// times a power of ten. Written maps the characters of a plain number to a digit table, and
// Superscript and Subscript supply the tables. SchoolText chooses the form by the place of the
// first digit and then by length, and ends in PowerOfTen where the decimal form is refused.
// FixedSchoolText pads to a fixed number of places and hands over to SchoolText what it can't
// write so.
std::string Written(std::int64_t number, const std::array<std::string_view, 10>& digits,
                    std::string_view minus) {
  const std::string plain = std::to_string(number);
  std::string written;
  for (const char c : plain) {
    if (c == '-') {
      written += minus;
    } else {
      written += digits[static_cast<std::size_t>(c - '0')];
    }
  }
  return written;
}

constexpr std::int64_t kFirstFixed = -7;
constexpr std::int64_t kLastFixed = 20;
constexpr std::size_t kLongestFixed = 21;

// Counts the bytes that are not UTF-8 continuation bytes, so a separator of several bytes counts
// as one character against kLongestFixed.
std::size_t CharactersIn(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

std::string Superscript(std::int64_t number) {
  return Written(number, {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"}, "⁻");
}

std::string Subscript(std::int64_t number) {
  return Written(number, {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"}, "₋");
}

std::string PowerOfTen(std::int64_t exponent) {
  return exponent == 1 ? "10" : "10" + Superscript(exponent);
}

std::string SchoolText(const ExactDecimal& value, std::string_view separator,
                       std::size_t digits) {
  if (value.IsZero()) return "0";
  std::string shown = value.digits;
  std::string more;
  if (shown.size() > digits) {
    shown.resize(digits);
    more = "…";
  }
  const std::string sign = value.negative ? "-" : "";
  const std::int64_t magnitude = value.Magnitude();
  if (magnitude >= kFirstFixed && magnitude <= kLastFixed) {
    std::string fixed;
    // The number of digits before the separator: 5 for 12345.6, whose magnitude is 4, and 0 below
    // one.
    const auto whole = static_cast<std::size_t>(std::max<std::int64_t>(magnitude + 1, 0));
    if (magnitude < 0) {
      fixed = "0" + std::string(separator) +
              std::string(static_cast<std::size_t>(-magnitude - 1), '0') + shown + more;
    } else if (value.exponent >= 0) {
      // A whole number: its digits and the zeros after them.
      fixed = value.digits + std::string(static_cast<std::size_t>(value.exponent), '0');
    } else if (shown.size() <= whole) {
      // Reached when the cut fell before the separator: 12345.6 with 3 digits keeps "123" and gets
      // two zeros to hold the places, "12300…".
      fixed = shown + std::string(whole - shown.size(), '0') + more;
    } else {
      fixed = shown.substr(0, whole) + std::string(separator) + shown.substr(whole) + more;
    }
    // Too long for a decimal, a number of all its digits goes to a power.
    if (digits != kAllDigits || value.exponent >= 0 || CharactersIn(fixed) <= kLongestFixed) {
      return sign + fixed;
    }
  }
  std::string mantissa = shown.substr(0, 1);
  if (shown.size() > 1) mantissa += std::string(separator) + shown.substr(1);
  mantissa += more;
  // A bare factor of 1 is dropped, so 10^21 reads "10²¹"; a cut "1…" differs from "1" and stays.
  return sign + (mantissa == "1" ? "" : mantissa + " · ") + PowerOfTen(magnitude);
}

std::string FixedSchoolText(const ExactDecimal& value, std::int64_t places,
                            std::string_view separator) {
  // A negative exponent + places means more decimals than asked for; besides, the count of zeros
  // appended below must not be negative.
  if (places <= 0 || value.IsZero() || value.Magnitude() > kLastFixed ||
      value.exponent + places < 0) {
    return SchoolText(value, separator);
  }
  // The digits as a whole number of units of the last place, then the point.
  std::string digits = value.digits;
  digits.append(static_cast<std::size_t>(value.exponent + places), '0');
  const auto count = static_cast<std::size_t>(places);
  // Leaves at least one digit before the separator: 0.05 with two places has the digits "5", which
  // become "005" and then "0,05".
  if (digits.size() <= count) digits.insert(0, count + 1 - digits.size(), '0');
  const std::size_t point = digits.size() - count;
  return (value.negative ? "-" : "") + digits.substr(0, point) + std::string(separator) +
         digits.substr(point);
}

std::string SchoolText(double value, std::string_view separator) {
  return SchoolText(ShortestDecimalOf(value), separator);
}

}  // namespace heron
