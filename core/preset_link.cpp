// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/preset_link.h"

#include <algorithm>

#include "core/percent_encoding.h"
#include "core/texts.h"

namespace heron {

namespace {

// Writes an example's two field texts into a link fragment and reads them back. PresetLinkOf
// splits the fragment into name and value pairs and records what it found along with a message for
// what is amiss; PresetOf builds on it and yields an example only when both parts are there and no
// problem was noted. LinkToCopyOf joins a fragment to the page's address.
constexpr std::string_view kRadicand = "radikand";
constexpr std::string_view kPlaces = "stellen";

}  // namespace

std::string PresetFragment(std::string_view radicand, std::string_view places) {
  return "#" + std::string(kRadicand) + "=" + PercentEncoded(radicand) + "&" +
         std::string(kPlaces) + "=" + PercentEncoded(places);
}

PresetLink PresetLinkOf(std::string_view fragment) {
  if (fragment.starts_with('#')) fragment.remove_prefix(1);
  PresetLink link;
  bool named = false;
  std::string_view unreadable;
  while (!fragment.empty()) {
    const std::size_t end = std::min(fragment.find('&'), fragment.size());
    const std::string_view pair = fragment.substr(0, end);
    fragment.remove_prefix(std::min(end + 1, fragment.size()));
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view name = pair.substr(0, equals);
    // Other names are passed over, and a name given twice keeps its last value.
    std::optional<std::string>* const part =
        name == kRadicand ? &link.radicand : name == kPlaces ? &link.places : nullptr;
    if (part == nullptr) continue;
    named = true;
    *part = PercentDecoded(pair.substr(equals + 1));
    // The first unreadable part stays noted even if a later pair of the same name can be decoded.
    if (!*part && unreadable.empty()) unreadable = name == kRadicand ? kRadicand : kPlaces;
  }
  // A fragment with neither name is no attempt at an example, so it reports no problem.
  if (!named) return link;
  if (!unreadable.empty()) {
    link.problem = texts::LinkUnreadable(unreadable);
  } else if (!link.radicand || !link.places) {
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
  if (address.starts_with("file:")) return {std::string(fragment), std::string(texts::kLessonLinkHere)};
  // Any fragment already in the address is cut off before the new one is added.
  return {std::string(address.substr(0, address.find('#'))) + std::string(fragment),
          std::string(texts::kLessonCopied)};
}

}  // namespace heron
