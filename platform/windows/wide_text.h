// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Windows speaks UTF-16; the program's own texts are UTF-8.

#include <string>
#include <string_view>

namespace heron {

std::wstring ToWide(std::string_view text);
std::string ToUtf8(std::wstring_view text);

}  // namespace heron
