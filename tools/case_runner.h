// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace heron {

// A line that is no case: its separator column is empty or longer than one
// character.
class BadCase : public std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// One case, its columns as core/run/tab_separated.h writes them: the text of
// Edit1, the text of Edit2 and optionally the decimal separator, one
// character (default ","). The answer is "ok", Edit3 and Edit4, or "error"
// and the text of the error box, in columns too. Raises BadCase for a line
// that is no case. With `trace`, the answer comes after the traced run's
// lines, where the fields read: one a kept loop, "loop", the loop, sides x
// and y as ShortestText writes them and the correct digits or "-".
std::string RunCase(std::string_view line,
                    std::int32_t max_loops = std::numeric_limits<std::int32_t>::max(),
                    bool trace = false);

}  // namespace heron
