// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace heron {

// The text of the error box: the message with "." appended, unless it is
// empty or its last byte is not above "." (a period, a blank, a closing
// parenthesis, an apostrophe, a comma, ...).
std::string ErrorBoxText(std::string_view message);

// What of a long text shows: its first and last characters around the
// ellipsis.
inline constexpr std::size_t kShownHead = 300;
inline constexpr std::size_t kShownTail = 60;
inline constexpr std::string_view kEllipsis = " \u2026 ";

// What a box can lay out at once: a text of more than 360 characters keeps
// its first 300 and last 60 around " … ", and a run of 80 characters without
// a blank gets an invisible break opportunity (U+200B) so that it can wrap.
// Texts are UTF-8; characters are counted whole.
std::string ShortenedForBox(std::string_view text);

}  // namespace heron
