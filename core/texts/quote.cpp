// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/texts/quote.h"

#include <algorithm>
#include <cstdio>

#include "core/texts/valid_utf8.h"

namespace heron {
namespace {

struct Range {
  char32_t first, last;
};

// The blocks of the right-to-left scripts and their presentation forms, whose
// characters are of the bidi classes R and AL, the Arabic numbers (AN) and
// their marks among them; the Extended Arabic-Indic digits (EN) are not.
constexpr Range kRightToLeft[] = {{0x0590, 0x06EF}, {0x06FA, 0x08FF},   {0xFB1D, 0xFDFF},
                                  {0xFE70, 0xFEFE}, {0x10800, 0x10FFF}, {0x1E800, 0x1EFFF}};

// The explicit directional marks, embeddings, overrides and isolates.
constexpr Range kDirectional[] = {
    {0x061C, 0x061C}, {0x200E, 0x200F}, {0x202A, 0x202E}, {0x2066, 0x2069}};

// What shows nothing: the delete and C1 controls and the characters that are ignorable
// by default (format characters, fillers, variation selectors, tags).
constexpr Range kInvisible[] = {
    {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x034F, 0x034F}, {0x061C, 0x061C},
    {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F}, {0x200B, 0x200F},
    {0x2028, 0x202E},   {0x2060, 0x206F},   {0x3164, 0x3164}, {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

template <std::size_t N>
bool In(const Range (&ranges)[N], char32_t code) {
  return std::any_of(std::begin(ranges), std::end(ranges),
                     [code](const Range& range) { return code >= range.first && code <= range.last; });
}

std::string NameOf(char32_t code) {
  char name[16];
  std::snprintf(name, sizeof name, "<U+%04X>", static_cast<unsigned>(code));
  return name;
}

}  // namespace

namespace {

// Printable ASCII and tabs, most of any text: as they are, a run at once.
bool Plain(char byte) { return (byte >= 0x20 && byte < 0x7F) || byte == '\t'; }

std::size_t PlainRunEnd(std::string_view text, std::size_t at) {
  return static_cast<std::size_t>(
      std::find_if_not(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), Plain) -
      text.begin());
}

bool Isolated(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    if (Plain(text[at])) {
      at = PlainRunEnd(text, at);
      continue;
    }
    const Utf8Character character = CharacterAt(text, at);
    if (In(kRightToLeft, character.code) || In(kDirectional, character.code)) return true;
    at += character.size;
  }
  return false;
}

// The quote onto `out`, without a copy of the text on the way: a field's
// text may be megabytes.
void AppendSafeQuote(std::string& out, std::string_view text) {
  const bool isolate = Isolated(text);
  if (isolate) out += "\u2068";
  for (std::size_t at = 0; at < text.size();) {
    if (Plain(text[at])) {
      const std::size_t end = PlainRunEnd(text, at);
      out.append(text.substr(at, end - at));
      at = end;
      continue;
    }
    const Utf8Character character = CharacterAt(text, at);
    const char32_t code = character.code;
    if (code < 0x20) {
      out.push_back(' ');
    } else if (In(kInvisible, code)) {
      out += NameOf(code);
    } else if (!character.valid) {
      out += "\uFFFD";
    } else {
      out.append(text.substr(at, character.size));
    }
    at += character.size;
  }
  if (isolate) out += "\u2069";
}

}  // namespace

std::string SafeQuote(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 6);
  AppendSafeQuote(quoted, text);
  return quoted;
}

std::string WithSafeQuote(std::string_view message) {
  const std::size_t close = message.rfind("' ");
  if (!message.starts_with('\'') || close == 0 || close == std::string_view::npos) {
    return std::string(message);
  }
  std::string quoted;
  quoted.reserve(message.size() + 8);
  quoted.push_back('\'');
  AppendSafeQuote(quoted, message.substr(1, close - 1));
  quoted.append(message.substr(close));
  return quoted;
}

}  // namespace heron
