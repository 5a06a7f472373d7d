// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A text that the user, a paste or a link supplied, as the program's words
// quote it: shown as it is, and unable to change the direction of the words
// around it.

#include <string>
#include <string_view>

namespace heron {

// The quote of `text` (UTF-8; an undecodable part shows as U+FFFD):
// - a control character but the tab shows as a blank, as a field shows it;
// - a character that shows nothing, such as a byte order mark, a zero-width
//   space, a soft hyphen or a C1 control, and every explicit directional
//   mark, embedding, override or isolate show as their names ("<U+202E>"), so
//   that the quote says what the field holds and none of them can open,
//   close or override an embedding around the program's words;
// - where the text holds a right-to-left letter (bidi classes R and AL), an
//   Arabic number (AN) or a directional control, the quote stands between
//   U+2068 and U+2069; any other text stays character for character.
std::string SafeQuote(std::string_view text);

// A message whose quoted field text is that of a refusal ("'...' ist kein
// ..."), with its quote made by SafeQuote; any other message as it is.
std::string WithSafeQuote(std::string_view message);

}  // namespace heron
