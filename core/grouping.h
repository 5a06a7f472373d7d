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

}  // namespace heron
