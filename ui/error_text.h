// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace heron {

// The text of the error box: the message with "." appended, unless it is
// empty or its last byte is not above "." (a period, a blank, a closing
// parenthesis, an apostrophe, a comma, ...).
inline std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text.push_back('.');
  return text;
}

}  // namespace heron
