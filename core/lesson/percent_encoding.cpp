// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/percent_encoding.h"

#include <charconv>

namespace heron {
namespace {

// Turns bytes into percent escapes and back; Unreserved decides which bytes PercentEncoded leaves
// bare, and PercentDecoded returns an encoded text to what it was.
bool Unreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == ',';
}

}  // namespace

std::string PercentEncoded(std::string_view text) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    if (Unreserved(c)) {
      encoded += c;
    } else {
      // A plain char may be negative and would index outside kHex; byte 0xC3 gives 12 and 3, so
      // "%C3".
      const auto byte = static_cast<unsigned char>(c);
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 15];
    }
  }
  return encoded;
}

std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i] == '+' ? ' ' : text[i];
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
    // from_chars stops quietly at the first character that is no hex digit: "%4G" yields 4, but
    // end falls one short.
    if (ec != std::errc{} || end != text.data() + i + 3) return std::nullopt;
    decoded += static_cast<char>(value);
    i += 2;
  }
  return decoded;
}

}  // namespace heron
