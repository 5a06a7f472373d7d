// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Unsigned integers of any size, with just what the exact decimal
// comparison, the count of correct digits and the lesson's exact decimals
// need: scaling by powers of two, five and ten, sums, differences, products,
// order, and the digits both ways.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "math/uint128.h"

namespace heron::decimal {

class BigInteger {
 public:
  explicit BigInteger(Uint128 value);
  // The number that decimal digits write.
  static BigInteger FromDecimal(std::string_view digits);

  void ShiftLeft(int bits);
  void MultiplyByPowerOfFive(int exponent);
  void MultiplyByPowerOfTen(int exponent) {
    ShiftLeft(exponent);
    MultiplyByPowerOfFive(exponent);
  }
  void Add(const BigInteger& other);
  void Subtract(const BigInteger& smaller);  // other must not exceed this
  BigInteger Times(const BigInteger& other) const;
  bool IsZero() const { return limbs_.empty(); }
  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);
  friend bool operator==(const BigInteger& a, const BigInteger& b) = default;
  // The decimal digits, without leading zeros ("0" for zero).
  std::string ToDecimal() const;

 private:
  BigInteger() = default;
  void MultiplyBy(std::uint32_t factor);
  void Trim();

  std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limbs
};

}  // namespace heron::decimal
