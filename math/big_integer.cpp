// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/big_integer.h"

namespace heron::decimal {

BigInteger::BigInteger(Uint128 value) {
  for (; value != 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(Low(value)));
}

void BigInteger::ShiftLeft(int bits) {
  if (limbs_.empty() || bits <= 0) return;
  const int words = bits / 32;
  const int rest = bits % 32;
  if (rest != 0) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint32_t next = limb >> (32 - rest);
      limb = limb << rest | carry;
      carry = next;
    }
    if (carry != 0) limbs_.push_back(carry);
  }
  limbs_.insert(limbs_.begin(), static_cast<std::size_t>(words), 0);
}

void BigInteger::MultiplyBy(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : limbs_) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
}

void BigInteger::MultiplyByPowerOfFive(int exponent) {
  constexpr std::uint32_t kFiveToThe13 = 1220703125;  // the largest power of five in a limb
  limbs_.reserve(limbs_.size() + static_cast<std::size_t>(exponent) * 7 / 96 + 2);
  for (; exponent >= 13; exponent -= 13) MultiplyBy(kFiveToThe13);
  std::uint32_t rest = 1;
  for (; exponent > 0; --exponent) rest *= 5;
  MultiplyBy(rest);
}

std::string BigInteger::ToDecimal() const {
  constexpr std::uint32_t kChunk = 1000000000;  // nine digits at a time
  std::vector<std::uint32_t> number = limbs_;
  std::vector<std::uint32_t> chunks;  // least significant first
  while (!number.empty()) {
    std::uint64_t remainder = 0;
    for (auto limb = number.rbegin(); limb != number.rend(); ++limb) {
      const std::uint64_t part = remainder << 32 | *limb;
      *limb = static_cast<std::uint32_t>(part / kChunk);
      remainder = part % kChunk;
    }
    while (!number.empty() && number.back() == 0) number.pop_back();
    chunks.push_back(static_cast<std::uint32_t>(remainder));
  }
  if (chunks.empty()) return "0";
  std::string text = std::to_string(chunks.back());
  for (auto chunk = chunks.rbegin() + 1; chunk != chunks.rend(); ++chunk) {
    const std::string part = std::to_string(*chunk);
    text.append(9 - part.size(), '0').append(part);
  }
  return text;
}

}  // namespace heron::decimal
