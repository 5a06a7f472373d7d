// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace heron {

// How many significant digits `side` shares with the true root r of
// `radicand`: the largest k from 0 to 17 with |side - r| <= 5 * 10^(e - k),
// e the decimal exponent of r (r itself for 17). Decided exactly, on the
// squares, not from a rounded root. For radicand 0 it is 17 for a side of 0
// and 0 otherwise; a negative radicand has no real root, so no count.
std::optional<int> CorrectDigits(double radicand, double side);

}  // namespace heron
