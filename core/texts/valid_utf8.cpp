// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/texts/valid_utf8.h"

namespace heron {

Utf8Character CharacterAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t needed = 0;
  // These bounds hold for the second byte alone; the loop widens them to 80..BF once that byte has
  // passed.
  unsigned char lower = 0x80;
  unsigned char upper = 0xBF;
  char32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    needed = 1;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    needed = 2;
    code = lead & 0x0F;
    // After E0 a byte below A0 would spell a code that fits in two bytes; after ED one above 9F
    // would give a surrogate.
    if (lead == 0xE0) lower = 0xA0;
    if (lead == 0xED) upper = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    needed = 3;
    code = lead & 0x07;
    if (lead == 0xF0) lower = 0x90;
    if (lead == 0xF4) upper = 0x8F;
  }
  std::size_t end = at + 1;
  for (std::size_t seen = 0; seen < needed && end < text.size(); ++seen, ++end) {
    const auto next = static_cast<unsigned char>(text[end]);
    // The byte that does not fit stays outside the size, so the next call starts at it: E2 82 41
    // gives one U+FFFD of size 2, then "A".
    if (next < lower || next > upper) break;
    code = code << 6 | (next & 0x3F);
    lower = 0x80;
    upper = 0xBF;
  }
  // A byte that cannot begin a character leaves `needed` at 0 and is refused with size 1.
  if (needed != 0 && end - at == needed + 1) return {code, end - at, true};
  return {U'\uFFFD', end - at, false};
}

std::string ValidUtf8(std::string_view text) {
  constexpr std::string_view kReplacement = "\uFFFD";
  std::string valid;
  valid.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character character = CharacterAt(text, at);
    valid.append(character.valid ? text.substr(at, character.size) : kReplacement);
    at += character.size;
  }
  return valid;
}

}  // namespace heron
