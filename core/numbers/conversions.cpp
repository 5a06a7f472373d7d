// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/conversions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/texts/errors.h"
#include "core/texts/texts.h"
#include "math/decimal.h"
#include "math/eight_digits.h"

namespace heron {
namespace {

// Converts between field texts and numbers, in both directions. ScanDecimalText splits a decimal
// text into sign, digit runs and exponent without computing a value; ExactDecimalOf and
// TextToFloat build on such a split, one keeping the digits exact, the other rounding to an
// Extended. TextToInteger reads its text by itself, and FloatToText borrows IntegerToText for its
// exponent. The TextTo functions refuse a text by throwing an error that quotes it.
int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The text is quoted as a whole and never used as a format.
std::string RefusalOf(std::string_view text, std::string_view what) {
  std::string message;
  message.reserve(text.size() + what.size() + 2);
  message.append("'").append(text).append("' ").append(what);
  return message;
}

[[noreturn]] void Refuse(std::string_view text, std::string_view what) {
  throw EConvertError(RefusalOf(text, what));
}

[[noreturn]] void RefuseFloat(std::string_view text) { Refuse(text, texts::kNotAFloat); }

// The same message, for a number the reading cannot hold.
[[noreturn]] void RefuseBeyond(std::string_view text, EBeyondReading::Limit limit, bool negative) {
  throw EBeyondReading(RefusalOf(text, texts::kNotAFloat), limit, negative);
}

[[noreturn]] void RefuseInteger(std::string_view text) { Refuse(text, texts::kNotAnInteger); }

std::size_t SkipBlanks(std::string_view text, std::size_t i) {
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

// Steps over an optional "+" or "-" at i; true for "-".
bool SkipSign(std::string_view text, std::size_t& i) {
  // Leaves i alone where no sign stands, so callers can go on reading from it either way.
  if (i >= text.size() || (text[i] != '+' && text[i] != '-')) return false;
  return text[i++] == '-';
}

// Past a run of digits.
std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i + 8 <= text.size() && digits::AllDigits(digits::LoadEight(text.data() + i))) i += 8;
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

bool SeparatorAt(std::string_view text, std::size_t i, std::string_view separator) {
  if (separator.size() == 1) return i < text.size() && text[i] == separator[0];
  // An empty separator must be ruled out first, because every text starts with an empty one.
  return !separator.empty() && text.substr(i).starts_with(separator);
}

// The 18 significant digits of a positive double, exactly and ties to even, as
// "d.ddddddddddddddddde±x". Where the standard library cannot write doubles
// (libc++ 13, in the browser's build), the C library's printf does, and the
// decimal point it takes from the locale is put back to ".".
const char* ScientificDigits(double value, std::array<char, 32>& buffer) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  // Precision 17 counts the digits after the point; with the one before it that makes 18.
  return std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                       std::chars_format::scientific, 17)
      .ptr;
#else
  const int length = std::snprintf(buffer.data(), buffer.size(), "%.17e", value);
  char* const end = buffer.data() + std::max(length, 0);
  char* const point = buffer.data() + 1;
  // A locale's point may take several bytes, so the fraction is looked for by its first digit.
  char* const fraction = std::find_if(point, end, IsDigit);  // past a point of any length
  *point = '.';
  // The text shrinks where the point was longer than one byte, hence the new end is returned.
  return std::copy(fraction, end, point + 1);
#endif
}

}  // namespace

// Accepts blanks, sign, digits, separator, digits, exponent, blanks, in that order. Digits may be
// absent on either side of a separator, and even a separator alone passes; without one, at least
// one integer digit is needed. An "E" with no digits after it is accepted as well.
std::optional<DecimalText> ScanDecimalText(std::string_view text, std::string_view separator) {
  DecimalText scanned;
  std::size_t i = SkipBlanks(text, 0);
  scanned.negative = SkipSign(text, i);
  const std::size_t int_begin = i;
  i = SkipDigits(text, i);
  scanned.int_digits = text.substr(int_begin, i - int_begin);
  bool has_separator = false;
  if (SeparatorAt(text, i, separator)) {
    has_separator = true;
    i += separator.size();
    const std::size_t frac_begin = i;
    i = SkipDigits(text, i);
    scanned.frac_digits = text.substr(frac_begin, i - frac_begin);
  }
  if (scanned.int_digits.empty() && !has_separator) return std::nullopt;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    scanned.exponent_negative = SkipSign(text, i);
    // Digits are taken while the exponent is below 500.
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      // Tested before the digit is added: "4999" still goes in, since 499 is below 500, while the
      // last digit of "5000" finds 500 and sets exponent_beyond.
      if (scanned.exponent >= 500) scanned.exponent_beyond = true;
      if (!scanned.exponent_beyond) scanned.exponent = scanned.exponent * 10 + (text[i] - '0');
    }
  }
  if (SkipBlanks(text, i) != text.size()) return std::nullopt;
  return scanned;
}

// Joins both digit runs into one whole number and moves the exponent to match: "12,34E5" becomes
// 1234 with exponent 5 - 2 = 3. exponent_beyond is not looked at here, and exponent then holds
// just the digits taken before the limit, so a caller has to check it.
ExactDecimal ExactDecimalOf(const DecimalText& text) {
  std::string digits;
  digits.reserve(text.int_digits.size() + text.frac_digits.size());
  digits.append(text.int_digits).append(text.frac_digits);
  const std::int64_t exponent = (text.exponent_negative ? -text.exponent : text.exponent) -
                                static_cast<std::int64_t>(text.frac_digits.size());
  return Normalised(text.negative, digits, exponent);
}

Extended TextToFloat(std::string_view text, std::string_view separator) {
  const std::optional<DecimalText> scanned = ScanDecimalText(text, separator);
  if (!scanned) RefuseFloat(text);
  const bool negative = scanned->negative;
  const std::string_view int_digits = scanned->int_digits;
  const std::string_view frac_digits = scanned->frac_digits;
  if (scanned->exponent_beyond) {
    // One exponent digit too many refuses as a magnitude beyond the range,
    // or, for a zero or a negative exponent, as an exponent beyond reading.
    const bool nonzero = (int_digits.find_first_not_of('0') != std::string_view::npos) ||
                         (frac_digits.find_first_not_of('0') != std::string_view::npos);
    RefuseBeyond(text,
                 nonzero && !scanned->exponent_negative ? EBeyondReading::Limit::kMagnitude
                                                        : EBeyondReading::Limit::kExponent,
                 negative);
  }
  std::int64_t exponent = scanned->exponent_negative ? -scanned->exponent : scanned->exponent;
  exponent -= static_cast<std::int64_t>(frac_digits.size());
  // Nineteen digits always fit 64 unsigned bits, as 10^19 is below 2^64. Leading zeros count
  // towards the 19. "1,25" arrives as value 125 with exponent -2.
  if (int_digits.size() + frac_digits.size() <= 19) {
    const std::uint64_t value =
        digits::Append(digits::Append(0, int_digits.data(), int_digits.size()), frac_digits.data(),
                       frac_digits.size());
    try {
      return decimal::ToExtended(value, exponent, negative);
    } catch (const decimal::BeyondRange&) {
      RefuseBeyond(text, EBeyondReading::Limit::kMagnitude, negative);
    }
  }

  // A longer number from its first significant digit on.
  decimal::Digits digits{int_digits, frac_digits};
  // Leading zeros can go without touching the exponent, which is counted from the last digit. If
  // the integer part is all zeros, the zeros that open the fraction go too.
  const std::size_t first = int_digits.find_first_not_of('0');
  if (first == std::string_view::npos) {
    digits.head = {};
    const std::size_t first_fraction = frac_digits.find_first_not_of('0');
    // A zero written with twenty digits or more ends here and keeps its sign.
    if (first_fraction == std::string_view::npos) return {0, 0, negative};
    digits.tail.remove_prefix(first_fraction);
  } else {
    digits.head.remove_prefix(first);
  }
  try {
    return decimal::ToExtended(digits, exponent, negative);
  } catch (const decimal::BeyondRange&) {
    RefuseBeyond(text, EBeyondReading::Limit::kMagnitude, negative);
  }
}

// Reads a decimal or a prefixed hexadecimal number into 32 bits. Blanks are skipped in front only;
// one at the end is refused like any other wrong character.
std::int32_t TextToInteger(std::string_view text) {
  std::size_t i = SkipBlanks(text, 0);
  const bool negative = SkipSign(text, i);

  const std::string_view rest = text.substr(i);
  std::size_t prefix = 0;
  if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
    prefix = 1;
  } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
    prefix = 2;
  }

  if (prefix != 0) {
    const std::string_view digits = rest.substr(prefix);
    if (digits.empty()) RefuseInteger(text);
    std::uint32_t bits = 0;
    int significant = 0;
    for (char c : digits) {
      const int value = HexValue(c);
      if (value < 0) RefuseInteger(text);
      // Leading zeros are not counted, so "$000000000F" is 15. The ninth significant digit is
      // refused before the shift could push bits out.
      if (significant > 0 || value != 0) ++significant;
      if (significant > 8) RefuseInteger(text);
      bits = bits << 4 | static_cast<std::uint32_t>(value);
    }
    // Two's complement, negated with wrap-around: -$80000000 stays itself.
    if (negative) bits = 0u - bits;
    // Eight digits may set the top bit: "$FFFFFFFF" gives -1.
    return static_cast<std::int32_t>(bits);
  }

  if (rest.empty()) RefuseInteger(text);
  std::int64_t value = 0;
  for (char c : rest) {
    if (!IsDigit(c)) RefuseInteger(text);
    value = value * 10 + (c - '0');
    // Lets 2^31 itself through, since "-2147483648" needs it before the sign is applied. Testing
    // after each digit also keeps value from overflowing on a long text.
    if (value > std::int64_t{1} << 31) RefuseInteger(text);
  }
  if (negative) value = -value;
  // Refuses 2147483648 without a minus, the one value the loop lets through that does not fit.
  if (value > INT32_MAX) RefuseInteger(text);
  return static_cast<std::int32_t>(value);
}

// Writes at most 15 significant digits. With the value taken as 0.dddd × 10^E, E from -3 to 15
// gives plain notation and anything else an "E" form: 0.0001 stays plain, 0.00001 becomes "1E-5".
std::string FloatToText(double value, std::string_view separator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  // Catches minus zero too, which therefore loses its sign.
  if (value == 0) return "0";

  // Exactly 18 significant digits, ties to even: "d.ddddddddddddddddde±x".
  std::array<char, 32> buffer;
  const char* end = ScientificDigits(std::fabs(value), buffer);
  std::array<char, 18> digits;
  digits[0] = buffer[0];
  // Steps over the point at index 1; the 17 fraction digits fill 2 to 18, the "e" is at 19 and the
  // exponent's sign at 20.
  std::copy(buffer.begin() + 2, buffer.begin() + 19, digits.begin() + 1);
  int exponent = 0;
  // from_chars takes a "-" but not a "+", so a plus is stepped over.
  std::from_chars(buffer.data() + 20 + (buffer[20] == '+'), end, exponent);
  exponent += 1;  // from d.ddd × 10^x to 0.dddd × 10^E

  // Then to 15 digits, half up.
  int count = 15;
  if (digits[15] >= '5') {
    int k = 14;
    while (k >= 0 && digits[k] == '9') digits[k--] = '0';
    // All 15 digits were nines and have become zeros: 9.999999999999999 turns into the single
    // digit 1 with the exponent raised from 1 to 2, written "10".
    if (k < 0) {
      digits[0] = '1';
      count = 1;
      exponent += 1;
    } else {
      ++digits[k];
    }
  }
  while (count > 1 && digits[count - 1] == '0') --count;
  const std::string_view d(digits.data(), count);

  std::string text;
  if (value < 0) text.push_back('-');
  if (exponent >= 1 && exponent <= 15) {
    // No digits are left for a fraction, so zeros fill up to the units and no separator is
    // written: "12" with exponent 4 is "1200".
    if (static_cast<int>(d.size()) <= exponent) {
      text.append(d).append(exponent - d.size(), '0');
    } else {
      text.append(d.substr(0, exponent)).append(separator).append(d.substr(exponent));
    }
  } else if (exponent >= -3 && exponent <= 0) {
    // For 0.00012 the digits are "12" and the exponent is -3, so three zeros follow the separator.
    text.append("0").append(separator).append(-exponent, '0').append(d);
  } else {
    text.push_back(d[0]);
    if (d.size() > 1) text.append(separator).append(d.substr(1));
    text.push_back('E');
    // Undoes the earlier step to 0.dddd, as one digit now stands before the separator.
    text.append(IntegerToText(exponent - 1));
  }
  return text;
}

std::string IntegerToText(std::int64_t value) {
  std::array<char, 24> buffer;
  // The longest value, -9223372036854775808, takes 20 characters, so the buffer suffices and no
  // error has to be checked.
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
  return std::string(buffer.data(), end);
}

}  // namespace heron
