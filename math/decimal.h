// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A decimal number rounded once to the 80-bit extended format: exactly, for
// any number of digits, on every processor.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "math/extended.h"

namespace heron::decimal {

// The significant digits of a number as typed: those before the separator
// followed by those after it, read as one sequence without copying.
struct Digits {
  std::string_view head;
  std::string_view tail;

  std::size_t size() const { return head.size() + tail.size(); }
  char operator[](std::size_t i) const { return i < head.size() ? head[i] : tail[i - head.size()]; }
};

// The smallest and largest exponents of two of the format's normal values.
inline constexpr int kMinExponent = -16382;
inline constexpr int kMaxExponent = 16383;

// Raised for a magnitude beyond the format's range; the caller says why.
struct BeyondRange {};

// digits * 10^exponent, negated when `negative`, rounded to 64 significant
// bits to nearest with ties to even, with all 64 bits used. The digits start
// with a nonzero digit. A magnitude below the format's normal range
// gives zero; one beyond its range raises BeyondRange.
Extended ToExtended(const Digits& digits, std::int64_t exponent, bool negative);

// The same for a number of at most 19 digits, any of them zero.
Extended ToExtended(std::uint64_t digits, std::int64_t exponent, bool negative);

}  // namespace heron::decimal
