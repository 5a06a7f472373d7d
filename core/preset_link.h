// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A link's fragment that sets up an example, "#radikand=2&stellen=10": the
// two field texts as typed, percent-encoded.

#include <optional>
#include <string>
#include <string_view>

namespace heron {

struct Preset {
  std::string radicand, places;
};

std::string PresetFragment(std::string_view radicand, std::string_view places);
// Nothing for a fragment that sets up no example.
std::optional<Preset> PresetOf(std::string_view fragment);

}  // namespace heron
