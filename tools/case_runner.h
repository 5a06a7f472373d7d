// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace heron {

// The columns of a line, split at every tab.
std::vector<std::string_view> SplitAtTabs(std::string_view line);

// Field texts on a line are separated by tabs and written with the escapes
// \t, \n and \\.
std::string Escape(std::string_view text);
std::string Unescape(std::string_view text);

// One case: the text of Edit1, a tab, the text of Edit2 and optionally a tab
// and the decimal separator (default ","). The answer is "ok", Edit3 and Edit4,
// or "error" and the text of the error box, tab-separated and escaped.
std::string RunCase(std::string_view line,
                    std::int32_t max_loops = std::numeric_limits<std::int32_t>::max());

}  // namespace heron
