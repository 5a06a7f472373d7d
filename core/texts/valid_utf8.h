// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace heron {

// The character that starts at byte `at` of `text`, as a browser decodes
// UTF-8: its code point and its bytes; for an undecodable part (a byte that
// cannot begin a character, or a begun character cut short, its bytes so far
// as one; surrogates and values beyond U+10FFFF included) U+FFFD, not valid.
struct Utf8Character {
  char32_t code;
  std::size_t size;
  bool valid;
};
Utf8Character CharacterAt(std::string_view text, std::size_t at);

// `text` with each of its undecodable parts put in place by U+FFFD.
std::string ValidUtf8(std::string_view text);

}  // namespace heron
