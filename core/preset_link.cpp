// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/preset_link.h"

#include <algorithm>

#include "core/percent_encoding.h"

namespace heron {

std::string PresetFragment(std::string_view radicand, std::string_view places) {
  return "#radikand=" + PercentEncoded(radicand) + "&stellen=" + PercentEncoded(places);
}

std::optional<Preset> PresetOf(std::string_view fragment) {
  if (fragment.starts_with('#')) fragment.remove_prefix(1);
  std::optional<std::string> radicand, places;
  while (!fragment.empty()) {
    const std::size_t end = std::min(fragment.find('&'), fragment.size());
    const std::string_view pair = fragment.substr(0, end);
    fragment.remove_prefix(std::min(end + 1, fragment.size()));
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view name = pair.substr(0, equals);
    std::optional<std::string> value = PercentDecoded(pair.substr(equals + 1));
    if (!value) return std::nullopt;
    if (name == "radikand") radicand = std::move(value);
    if (name == "stellen") places = std::move(value);
  }
  if (!radicand || !places) return std::nullopt;
  return Preset{*radicand, *places};
}

}  // namespace heron
