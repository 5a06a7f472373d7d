// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/shortest.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace heron {

namespace {

// The fewest digits that read back as a nonzero finite value, and the
// decimal exponent of the first: d.ddd * 10^exponent.
struct Digits {
  // Without point or sign; the point belongs after the first digit.
  std::string digits;
  int exponent = 0;
};
// Tries 1 to 17 significant digits and stops at the first count that reads back; 17 are enough for
// any double. The sign is ignored throughout, so callers add it themselves, and they must handle
// zero and non-finite values before the call.
Digits ShortestDigitsByPrintf(double value) {
  // printf's nearest ones, or at a power of two, whose doubles below lie
  // closer than those above, perhaps the next decimal up.
  std::string digits;
  int exponent = 0;
  const auto reads_back = [&](const std::string& candidate, int at) {
    std::string text =
        candidate.substr(0, 1) + "." + candidate.substr(1) + "e" + std::to_string(at);
    return std::strtod(text.c_str(), nullptr) == std::fabs(value);
  };
  for (int precision = 0; precision < 17; ++precision) {
    std::array<char, 40> buffer{};
    const int length =
        std::snprintf(buffer.data(), buffer.size(), "%.*e", precision, std::fabs(value));
    const std::string_view text(buffer.data(), static_cast<std::size_t>(length));
    const std::size_t e = text.find('e');
    digits.clear();
    for (const char c : text.substr(0, e)) {
      if (c >= '0' && c <= '9') digits += c;
    }
    exponent = std::atoi(text.data() + e + 1);
    if (reads_back(digits, exponent)) break;
    // The next decimal up at this precision: trailing nines turn to zeros and the digit before
    // them grows by one, so "199" becomes "200".
    std::string up = digits;
    std::size_t i = up.size();
    while (i > 0 && up[i - 1] == '9') up[--i] = '0';
    int up_exponent = exponent;
    // All digits were nines: "99" has become "00" and is now rewritten as "10" with the exponent
    // one higher, which keeps the number of digits.
    if (i == 0) {
      up = "1" + up.substr(0, up.size() - 1);
      ++up_exponent;
    } else {
      ++up[i - 1];
    }
    if (reads_back(up, up_exponent)) {
      digits = up;
      exponent = up_exponent;
      break;
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return {digits, exponent};
}

}  // namespace

// Builds both the scientific and the fixed text from the same digits and returns the shorter. Zero
// is answered first, since the digit search is for nonzero values, and keeps its sign.
std::string ShortestTextByPrintf(double value) {
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  const bool negative = std::signbit(value);
  const auto [digits, exponent] = ShortestDigitsByPrintf(value);
  const int count = static_cast<int>(digits.size());

  std::string scientific = digits.substr(0, 1);
  if (count > 1) scientific += "." + digits.substr(1);
  scientific += exponent < 0 ? "e-" : "e+";
  const int size = std::abs(exponent);
  // At least two exponent digits, as to_chars writes them; the padding also counts in the
  // comparison of lengths below.
  if (size < 10) scientific += '0';
  scientific += std::to_string(size);

  std::string fixed;
  if (exponent >= count - 1) {
    // A whole number is written fixed with its exact digits, of the same
    // length as the shortest ones with zeros.
    std::array<char, 320> whole{};
    // The largest double has 309 digits before the point, so the buffer holds any finite value.
    const int length = std::snprintf(whole.data(), whole.size(), "%.0f", std::fabs(value));
    fixed.assign(whole.data(), static_cast<std::size_t>(length));
  } else if (exponent >= 0) {
    fixed = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
            digits.substr(static_cast<std::size_t>(exponent + 1));
  } else {
    fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  // On a tie the fixed text wins: 0.001 and 1e-03 both take 5 characters and give "0.001", while
  // 0.0001 takes 6 against 5 and gives "1e-04".
  return (negative ? "-" : "") + (fixed.size() <= scientific.size() ? fixed : scientific);
}

std::string ShortestText(double value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  std::array<char, 40> buffer{};
  char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
  return std::string(buffer.data(), end);
#else
  return ShortestTextByPrintf(value);
#endif
}

std::string ShortestDisplay(double value, std::string_view separator) {
  const std::string text = ShortestText(value);
  std::string shown;
  const std::size_t e = text.find('e');
  for (const char c : std::string_view(text).substr(0, e)) {
    if (c == '.') {
      shown += separator;
    } else {
      shown += c;
    }
  }
  if (e != std::string::npos) {
    shown += 'E';
    if (text[e + 1] == '-') shown += '-';
    // Skips the exponent's sign and then its leading zeros, but keeps the last digit: "e-07" ends
    // as "E-7".
    std::size_t digit = e + 2;
    while (digit + 1 < text.size() && text[digit] == '0') ++digit;
    shown += text.substr(digit);
  }
  return shown;
}

ExactDecimal ShortestDecimalOf(double value) {
  if (value == 0 || !std::isfinite(value)) return {};
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  std::array<char, 40> buffer{};
  char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                            std::chars_format::scientific)
                  .ptr;
  const std::string text(buffer.data(), end);
#else
  const auto [shortest, first] = ShortestDigitsByPrintf(value);
  // Moves the point behind the last digit, so the exponent drops by the digits after the first:
  // "15" with exponent 0 becomes "15e-1".
  const std::string text = shortest + "e" + std::to_string(first - static_cast<int>(shortest.size()) + 1);
#endif
  const std::size_t e = text.find('e');
  const std::string_view number = std::string_view(text).substr(0, e);
  std::string digits;
  std::int64_t exponent = std::atoi(text.c_str() + e + 1);
  bool after_point = false;
  for (const char c : number) {
    if (c == '.') {
      after_point = true;
    } else if (c >= '0' && c <= '9') {
      digits += c;
      // Each digit after the point is taken into the whole number, which lowers the exponent by
      // one: "1.5e-07" gives the digits "15" and exponent -8.
      if (after_point) --exponent;
    }
  }
  // The sign comes from the value itself, because the loop above skips a minus.
  return Normalised(std::signbit(value), digits, exponent);
}

}  // namespace heron
