// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace heron {

// The application title from the executable's path: the file name up to its
// first ".", every character after the first in lower case.
std::string TitleFromPath(std::string_view path);

// The path of the running executable, or `fallback` when it cannot be read.
std::string ExecutablePath(std::string_view fallback);

}  // namespace heron
