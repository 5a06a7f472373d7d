// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Values of the 80-bit extended format as the precision model uses them: a
// 64-bit significand with an exponent far wider than a double's, and the
// store that rounds them to a double. Plain integers, on every processor.

#include <cstdint>

#include "math/uint128.h"

namespace heron {

struct Extended {
  std::uint64_t significand = 0;  // the magnitude is significand * 2^exponent
  int exponent = 0;
  bool negative = false;
};

// (n, plus a little when `sticky`) * 2^k rounded to 64 significant bits, to
// nearest with ties to even. A sticky value must come with more than 64 bits
// in n, so that the little lies below the rounding position.
Extended To64Bits(bool negative, Uint128 n, bool sticky, int k);

// The value rounded to a double, to nearest with ties to even and with
// gradual underflow; an infinity when it rounds beyond the double range.
double RoundToDouble(const Extended& value);

}  // namespace heron
