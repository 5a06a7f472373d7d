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
// The same in place.
void EndBoxText(std::string& text);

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

// What the details of a box show where it shortened its text: the text with
// the same break opportunities, and of a text of more than 11000 characters
// its first 10000 and last 1000 around " … ", which a box lays out at once.
// Ctrl+C in the box copies the text whole.
inline constexpr std::size_t kDetailsHead = 10000;
inline constexpr std::size_t kDetailsTail = 1000;
std::string ShortenedForDetails(std::string_view text);

}  // namespace heron
