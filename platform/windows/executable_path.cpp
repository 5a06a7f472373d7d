// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/executable_path.h"

#include <windows.h>

#include <vector>

#include "platform/windows/wide_text.h"

namespace heron {

std::string ExecutablePath(std::string_view fallback) {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return std::string(fallback);
    // A path cut short returns the full buffer size, so only a smaller length proves it whole: 260
    // from a buffer of 260 leads to a retry with 520.
    if (length < path.size()) return ToUtf8(std::wstring_view(path.data(), length));
    path.resize(path.size() * 2);  // cut short: try a larger buffer
  }
}

}  // namespace heron
