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

// What a fragment sets up, also where a part is missing or malformed: the
// texts it gives, and what is wrong with it, in German (empty for a whole
// link, and for a fragment that names neither part).
struct PresetLink {
  std::optional<std::string> radicand, places;
  std::string problem;
};
PresetLink PresetLinkOf(std::string_view fragment);

// What "Link kopieren" copies from the page at `address` for `fragment`, and
// what it then says: from a file, which opens only on this device, the
// fragment alone.
struct LinkToCopy {
  std::string text;
  std::string said;
};
LinkToCopy LinkToCopyOf(std::string_view address, std::string_view fragment);

}  // namespace heron
