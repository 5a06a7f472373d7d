// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/texts/error_text.h"

#include <cstddef>

namespace heron {
namespace {

// Prepares texts for an error box: one path ends a message with a period, the other cuts a long
// text and makes long runs breakable. Both shortening functions share Shortened and differ only in
// their limits. It counts by UTF-8 lead bytes, so neither a cut nor a break falls inside a
// character.
constexpr std::size_t kLineLength = 80;
constexpr std::string_view kBreakOpportunity = "\u200B";

// Continuation bytes have the form 10xxxxxx, so the two bytes of "é", C3 A9, count once.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (char byte : text) count += StartsCharacter(byte) ? 1 : 0;
  return count;
}

// The byte offset where character number `index` starts.
std::size_t OffsetOfCharacter(std::string_view text, std::size_t index) {
  std::size_t offset = 0;
  for (std::size_t seen = 0; offset < text.size(); ++offset) {
    if (StartsCharacter(text[offset]) && seen++ == index) break;
  }
  return offset;
}

bool IsBlank(char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }

// The text's first `head` and last `tail` characters around the ellipsis
// where it has more, each run of kLineLength characters without a blank
// given a break opportunity.
std::string Shortened(std::string_view text, std::size_t head, std::size_t tail) {
  std::string shortened;
  const std::size_t count = CharacterCount(text);
  // With 300 and 60, a text of 361 characters loses just one, number 300 counted from 0. The test
  // also keeps count - tail from wrapping below zero.
  if (count > head + tail) {
    shortened.append(text.substr(0, OffsetOfCharacter(text, head)))
        .append(kEllipsis)
        .append(text.substr(OffsetOfCharacter(text, count - tail)));
  } else {
    shortened = text;
  }
  std::string shown;
  shown.reserve(shortened.size() + shortened.size() / kLineLength * kBreakOpportunity.size());
  std::size_t run = 0;
  for (std::size_t i = 0; i < shortened.size(); ++i) {
    // Checked before the next character is added, so a text of exactly 80 characters gets no break
    // and one of 81 gets it before the last.
    if (StartsCharacter(shortened[i]) && run == kLineLength) {
      shown.append(kBreakOpportunity);
      run = 0;
    }
    shown.push_back(shortened[i]);
    if (StartsCharacter(shortened[i])) run = IsBlank(shortened[i]) ? 0 : run + 1;
  }
  return shown;
}

}  // namespace

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  EndBoxText(text);
  return text;
}

void EndBoxText(std::string& text) {
  // The cast makes the bytes of non-ASCII characters compare above the period; as negative chars
  // they would not, and a message ending in "é" would get none.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text.push_back('.');
}

std::string ShortenedForBox(std::string_view text) { return Shortened(text, kShownHead, kShownTail); }

std::string ShortenedForDetails(std::string_view text) {
  return Shortened(text, kDetailsHead, kDetailsTail);
}

}  // namespace heron
