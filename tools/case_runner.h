// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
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

// A line that is no case: its separator column is empty or longer than one
// character.
class BadCase : public std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// One case: the text of Edit1, a tab, the text of Edit2 and optionally a tab
// and the decimal separator, one character (default ","). The answer is
// "ok", Edit3 and Edit4, or "error" and the text of the error box,
// tab-separated and escaped. Raises BadCase for a line that is no case.
std::string RunCase(std::string_view line,
                    std::int32_t max_loops = std::numeric_limits<std::int32_t>::max());

}  // namespace heron
