// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/grouping.h"

#include <algorithm>
#include <climits>

#include "core/numbers/conversions.h"

namespace heron {

// Cuts an integer's decimal text into separated groups from the right, and turns a Windows
// grouping setting into the size bytes that this takes. The minus sign comes off first so that it
// never counts as a digit of a group. With size 3, 1234567 gives ",567", then ",234" before it,
// and the last 1 goes in front without a separator.
std::string GroupDigits(std::int64_t value, std::string_view separator, std::string_view sizes) {
  std::string digits = IntegerToText(value);
  const bool negative = value < 0;
  if (negative) digits.erase(0, 1);
  if (separator.empty() || sizes.empty()) return (negative ? "-" : "") + digits;
  std::string grouped;
  std::size_t end = digits.size();  // the groups are cut from the right
  std::size_t next = 0;
  int size = static_cast<unsigned char>(sizes[0]);
  for (;;) {
    if (size <= 0 || size == CHAR_MAX || end <= static_cast<std::size_t>(size)) {
      grouped.insert(0, digits.substr(0, end));
      break;
    }
    grouped.insert(0, std::string(separator) + digits.substr(end - size, size));
    end -= static_cast<std::size_t>(size);
    if (next + 1 < sizes.size()) size = static_cast<unsigned char>(sizes[++next]);
  }
  return (negative ? "-" : "") + grouped;
}

std::string GroupSizesOfWindowsSetting(std::string_view setting) {
  std::string sizes;
  int size = 0;
  for (char c : setting) {
    if (c >= '0' && c <= '9') {
      size = std::min(size * 10 + (c - '0'), CHAR_MAX);
    } else if (c == ';') {
      sizes.push_back(static_cast<char>(size));
      size = 0;
    }
  }
  // A closing 0, as in "3;0", is left out, so the last byte repeats; otherwise CHAR_MAX stops the
  // grouping after the last size.
  if (size == 0 && !sizes.empty()) return sizes;  // the last group repeats
  sizes.push_back(static_cast<char>(size));
  sizes.push_back(static_cast<char>(CHAR_MAX));
  return sizes;
}

}  // namespace heron
