// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Unsigned integers of any size, with just what the exact decimal
// comparison needs: scaling by powers of two and of five, and the digits.

#include <cstdint>
#include <string>
#include <vector>

#include "math/uint128.h"

namespace heron::decimal {

class BigInteger {
 public:
  explicit BigInteger(Uint128 value);

  void ShiftLeft(int bits);
  void MultiplyByPowerOfFive(int exponent);
  // The decimal digits, without leading zeros ("0" for zero).
  std::string ToDecimal() const;

 private:
  void MultiplyBy(std::uint32_t factor);

  std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limbs
};

}  // namespace heron::decimal
