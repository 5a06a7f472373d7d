// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace heron {

// True when `text` is exactly one UTF-8 character.
bool IsSingleCharacter(std::string_view text);

// The decimal separator that a locale's setting gives: the setting when it
// is a single character, "." otherwise.
inline std::string SeparatorFromSetting(std::string_view setting) {
  return IsSingleCharacter(setting) ? std::string(setting) : ".";
}

}  // namespace heron
