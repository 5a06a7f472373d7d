// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Texts in a link: every byte but the unreserved ones (letters, digits,
// "-", ".", "_", "~" and ",") written as "%" and two hexadecimal digits.

#include <optional>
#include <string>
#include <string_view>

namespace heron {

std::string PercentEncoded(std::string_view text);
// A "+" stands for a blank, as in a form's fields. Nothing where a "%" is
// not followed by two hexadecimal digits.
std::optional<std::string> PercentDecoded(std::string_view text);

}  // namespace heron
