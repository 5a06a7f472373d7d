// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window/title.h"

namespace heron {

std::string TitleFromPath(std::string_view path, std::string_view separators) {
  path = path.substr(0, 255);
  if (const std::size_t last = path.find_last_of(separators); last != std::string_view::npos) {
    path.remove_prefix(last + 1);
  }
  std::string title(path.substr(0, path.find('.')));
  // The first character stays as it is, also when it spans several bytes.
  std::size_t first = 1;
  while (first < title.size() && (static_cast<unsigned char>(title[first]) & 0xC0) == 0x80) ++first;
  for (std::size_t i = first; i < title.size(); ++i) {
    if (title[i] >= 'A' && title[i] <= 'Z') title[i] = static_cast<char>(title[i] - 'A' + 'a');
  }
  return title;
}

}  // namespace heron
