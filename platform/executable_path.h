// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace heron {

// The full path of the running executable, UTF-8, or `fallback` when it
// cannot be read.
std::string ExecutablePath(std::string_view fallback);

}  // namespace heron
