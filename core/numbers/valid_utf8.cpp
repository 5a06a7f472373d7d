// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/valid_utf8.h"

#include <cstddef>

namespace heron {

// Copies well-formed UTF-8 and puts one U+FFFD for each malformed stretch. The lead byte sets how
// many bytes must follow and the range of the second one, which shuts out overlong forms,
// surrogates and values beyond U+10FFFF; later bytes take the full continuation range.
std::string ValidUtf8(std::string_view text) {
  constexpr std::string_view kReplacement = "\uFFFD";
  std::string valid;
  valid.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t needed = 0;
    unsigned char lower = 0x80;
    unsigned char upper = 0xBF;
    if (lead < 0x80) {
      valid.push_back(text[i++]);
      continue;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
      needed = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      needed = 2;
      if (lead == 0xE0) lower = 0xA0;
      if (lead == 0xED) upper = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      needed = 3;
      if (lead == 0xF0) lower = 0x90;
      if (lead == 0xF4) upper = 0x8F;
    }
    std::size_t end = i + 1;
    for (std::size_t seen = 0; seen < needed && end < text.size(); ++seen, ++end) {
      const auto next = static_cast<unsigned char>(text[end]);
      // The offending byte is not consumed but read again as a lead: E2 82 41 gives one U+FFFD and
      // then "A".
      if (next < lower || next > upper) break;
      lower = 0x80;
      upper = 0xBF;
    }
    if (needed != 0 && end - i == needed + 1) {
      valid.append(text.substr(i, end - i));
    } else {
      valid.append(kReplacement);
    }
    i = end;
  }
  return valid;
}

}  // namespace heron
