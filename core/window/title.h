// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace heron {

// The characters that end a folder's name in a path: "/" here, "\" and "/"
// on Windows.
#ifdef _WIN32
inline constexpr std::string_view kPathSeparators = "\\/";
#else
inline constexpr std::string_view kPathSeparators = "/";
#endif

// The application title from the executable's path, at most 255 characters
// of it: the file name after the last separator, up to its first ".", with
// every character after the first in lower case. Paths are UTF-8.
std::string TitleFromPath(std::string_view path, std::string_view separators = kPathSeparators);

}  // namespace heron
