// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/preset_link.h"

#include <algorithm>

#include "core/lesson/lesson_texts.h"
#include "core/lesson/percent_encoding.h"
#include "core/texts/valid_utf8.h"

namespace heron {

namespace {

// Writes the two field texts into a link's fragment and reads them back. PresetLinkOf does the
// reading: it splits the fragment into named parts, decodes and checks each known one, and words a
// single problem. PresetOf narrows that result to a whole, faultless pair, while LinkToCopyOf
// joins a fragment to the page's address.
constexpr std::string_view kRadicand = "radikand";
constexpr std::string_view kPlaces = "stellen";

// A line break or another control character, which no field holds as it
// stands (a browser's field drops a line break and joins the lines): the C0
// and C1 controls, delete, and the line and paragraph separators.
bool HasControl(std::string_view text) {
  // Goes by characters, not bytes, since 0x80 to 0x9F also occur inside ordinary letters: "Ü" is
  // C3 9C.
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character character = CharacterAt(text, at);
    const char32_t code = character.code;
    if (code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029) {
      return true;
    }
    at += character.size;
  }
  return false;
}

}  // namespace

std::string PresetFragment(std::string_view radicand, std::string_view places) {
  return "#" + std::string(kRadicand) + "=" + PercentEncoded(radicand) + "&" +
         std::string(kPlaces) + "=" + PercentEncoded(places);
}

PresetLink PresetLinkOf(std::string_view fragment) {
  if (fragment.starts_with('#')) fragment.remove_prefix(1);
  PresetLink link;
  bool named = false;
  // The first part that cannot be filled in, and why.
  std::string_view faulty;
  bool control = false;
  while (!fragment.empty()) {
    // The last part has no "&" after it; find then gives npos, which min turns into the rest's
    // length.
    const std::size_t end = std::min(fragment.find('&'), fragment.size());
    const std::string_view pair = fragment.substr(0, end);
    fragment.remove_prefix(std::min(end + 1, fragment.size()));
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view name = pair.substr(0, equals);
    std::optional<std::string>* const part = name == kRadicand ? &link.radicand
                                             : name == kPlaces ? &link.places
                                                               : nullptr;
    if (part == nullptr) continue;
    named = true;
    *part = PercentDecoded(pair.substr(equals + 1));
    // Checked after decoding, so that an escaped line break such as "%0A" is found.
    const bool with_control = *part && HasControl(**part);
    if (*part && !with_control) {
      **part = ValidUtf8(**part);
      continue;
    }
    // Drops an earlier good text of the same name too. A later good one fills it again, but faulty
    // stays set, so the problem is still reported.
    part->reset();
    if (faulty.empty()) {
      faulty = name == kRadicand ? kRadicand : kPlaces;
      control = with_control;
    }
  }
  if (!named) return link;
  if (!faulty.empty()) {
    link.problem = control ? texts::LinkWithControl(faulty) : texts::LinkUnreadable(faulty);
  } else if (!link.radicand || !link.places) {
    // Some part was named and none was faulty, so exactly one of the two is absent here.
    link.problem = texts::LinkWithout(link.radicand ? kPlaces : kRadicand);
  }
  return link;
}

std::optional<Preset> PresetOf(std::string_view fragment) {
  PresetLink link = PresetLinkOf(fragment);
  if (!link.radicand || !link.places || !link.problem.empty()) return std::nullopt;
  return Preset{std::move(*link.radicand), std::move(*link.places)};
}

LinkToCopy LinkToCopyOf(std::string_view address, std::string_view fragment) {
  if (address.starts_with("file:"))
    return {std::string(fragment), std::string(texts::kLessonLinkHere)};
  // Cuts off a fragment the address already has; without "#", substr takes the whole address.
  return {std::string(address.substr(0, address.find('#'))) + std::string(fragment),
          std::string(texts::kLessonCopied)};
}

}  // namespace heron
