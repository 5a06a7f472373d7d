// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace heron {

// `text` with each of its undecodable parts, as a browser decodes UTF-8,
// put in place by U+FFFD: a byte that cannot begin a character, or a begun
// character cut short (its bytes so far as one), surrogates and values
// beyond U+10FFFF included.
std::string ValidUtf8(std::string_view text);

}  // namespace heron
