// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/separator.h"

namespace heron {

// Takes the expected length from the lead byte and accepts the text only if it has exactly that
// many bytes and those after the first are continuation bytes. A text that starts with a
// continuation byte fails.
bool IsSingleCharacter(std::string_view text) {
  if (text.empty()) return false;
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead < 0x80    ? 1
                             : lead >= 0xF8 ? 0
                             : lead >= 0xF0 ? 4
                             : lead >= 0xE0 ? 3
                             : lead >= 0xC0 ? 2
                                            : 0;
  if (length == 0 || length != text.size()) return false;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return false;
  }
  return true;
}

}  // namespace heron
