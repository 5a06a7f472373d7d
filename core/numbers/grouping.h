// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace heron {

// The number's digits in groups from the right, as the C library describes
// grouping: each byte of `sizes` is the size of the next group, the last one
// repeats, and CHAR_MAX or 0 ends the grouping. No groups without sizes or
// without a separator.
std::string GroupDigits(std::int64_t value, std::string_view separator, std::string_view sizes);

// The sizes of Windows' grouping setting, which reads "3;0" for threes
// throughout and "3" for one group of three, as GroupDigits takes them.
std::string GroupSizesOfWindowsSetting(std::string_view setting);

}  // namespace heron
