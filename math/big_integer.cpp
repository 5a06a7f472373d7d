// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/big_integer.h"

#include <algorithm>

namespace heron::decimal {

// Does unsigned arithmetic of any length on 32-bit limbs, using 64-bit intermediates so that
// carries are not lost. Zero is the empty vector, and the top limb of any other value is nonzero;
// IsZero, the ordering and ToDecimal depend on this. Operations that can leave zero limbs on top
// therefore end in Trim, while those that grow a number append a carry only when it is nonzero.
BigInteger::BigInteger(Uint128 value) {
  for (; value != 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(Low(value)));
}

BigInteger BigInteger::FromDecimal(std::string_view digits) {
  BigInteger value;
  // Nine digits at a time: value * 10^9 + chunk.
  std::size_t at = digits.size() % 9;
  const auto chunk_of = [&digits](std::size_t from, std::size_t count) {
    std::uint32_t chunk = 0;
    for (std::size_t i = from; i < from + count; ++i) {
      chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i] - '0');
    }
    return chunk;
  };
  // The odd digits go first so that full chunks of nine remain: 20 digits are read as 2, 9 and 9.
  // Empty input gives zero.
  if (at > 0) value = BigInteger(chunk_of(0, at));
  for (; at < digits.size(); at += 9) {
    value.MultiplyBy(1000000000);
    value.Add(BigInteger(chunk_of(at, 9)));
  }
  return value;
}

void BigInteger::ShiftLeft(int bits) {
  // Zero has to stay empty; inserting limbs below it would leave a number made of zero limbs.
  if (limbs_.empty() || bits <= 0) return;
  const int words = bits / 32;
  const int rest = bits % 32;
  // A shift by 40 is one whole limb and 8 bits. With no remaining bits this pass must be skipped,
  // since shifting a 32-bit limb right by 32 is undefined.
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
    // The largest product plus carry still fits 64 bits, and the carry stays below 2^32.
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
}

void BigInteger::MultiplyByPowerOfFive(int exponent) {
  constexpr std::uint32_t kFiveToThe13 = 1220703125;  // the largest power of five in a limb
  // A factor of five adds about 2.322 bits, or 0.0726 limbs; 7/96 is just above that, so the
  // multiplications need not reallocate.
  limbs_.reserve(limbs_.size() + static_cast<std::size_t>(exponent) * 7 / 96 + 2);
  for (; exponent >= 13; exponent -= 13) MultiplyBy(kFiveToThe13);
  // The remaining exponent is at most 12, so the power fits a limb. For 30, two rounds of 13 leave
  // 5^4 = 625.
  std::uint32_t rest = 1;
  for (; exponent > 0; --exponent) rest *= 5;
  MultiplyBy(rest);
}

void BigInteger::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

void BigInteger::Add(const BigInteger& other) {
  if (limbs_.size() < other.limbs_.size()) limbs_.resize(other.limbs_.size(), 0);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    const std::uint64_t sum =
        std::uint64_t{limbs_[i]} + (i < other.limbs_.size() ? other.limbs_[i] : 0) + carry;
    limbs_[i] = static_cast<std::uint32_t>(sum);
    carry = sum >> 32;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
}

void BigInteger::Subtract(const BigInteger& smaller) {
  std::uint64_t borrow = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    // This can reach 2^32, when the limb is 0xFFFFFFFF and a borrow comes in, hence the 64-bit
    // type.
    const std::uint64_t take = (i < smaller.limbs_.size() ? smaller.limbs_[i] : 0) + borrow;
    borrow = limbs_[i] < take ? 1 : 0;
    // The borrow is set as bit 32 above the limb, so the difference cannot go negative: 3 - 5
    // becomes 2^32 + 3 - 5, with 1 taken from the next limb.
    limbs_[i] = static_cast<std::uint32_t>((std::uint64_t{limbs_[i]} | borrow << 32) - take);
  }
  Trim();
}

BigInteger BigInteger::Times(const BigInteger& other) const {
  BigInteger product;
  if (IsZero() || other.IsZero()) return product;
  product.limbs_.assign(limbs_.size() + other.limbs_.size(), 0);
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < other.limbs_.size(); ++j) {
      // Even with all operands at 2^32 - 1 this is exactly 2^64 - 1, so it cannot overflow.
      const std::uint64_t part =
          std::uint64_t{limbs_[i]} * other.limbs_[j] + product.limbs_[i + j] + carry;
      product.limbs_[i + j] = static_cast<std::uint32_t>(part);
      carry = part >> 32;
    }
    // Earlier rows have not reached this limb, so the carry is assigned, not added.
    product.limbs_[i + other.limbs_.size()] = static_cast<std::uint32_t>(carry);
  }
  product.Trim();
  return product;
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
  // More limbs mean a larger number only because the top limb is nonzero.
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
  for (std::size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
  }
  return std::strong_ordering::equal;
}

std::string BigInteger::ToDecimal() const {
  constexpr std::uint32_t kChunk = 1000000000;  // nine digits at a time
  std::vector<std::uint32_t> number = limbs_;
  std::vector<std::uint32_t> chunks;  // least significant first
  while (!number.empty()) {
    std::uint64_t remainder = 0;
    // Long division from the top limb down: the remainder is below 10^9, so each quotient fits 32
    // bits. What is left at the end is the next nine digits.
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
    // Chunks below the top one need their leading zeros back: 1000000007 splits into 1 and 7, and
    // is written as 1 followed by 000000007.
    text.append(9 - part.size(), '0').append(part);
  }
  return text;
}

}  // namespace heron::decimal
