// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Unsigned 128-bit integers for the exact paths: the compiler's own type
// where it has one, two 64-bit words elsewhere (the 32-bit processors). The
// functions below take either, so that both can be tested on every processor.

#include <bit>
#include <compare>
#include <cstdint>
#include <type_traits>

namespace heron {

class Wide128 {
 public:
  constexpr Wide128() = default;
  constexpr Wide128(std::uint64_t low) : low_(low) {}  // NOLINT: widens like the builtin
  constexpr Wide128(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

  constexpr std::uint64_t high() const { return high_; }
  constexpr std::uint64_t low() const { return low_; }
  constexpr explicit operator std::uint64_t() const { return low_; }

  friend constexpr bool operator==(Wide128, Wide128) = default;
  friend constexpr std::strong_ordering operator<=>(Wide128 a, Wide128 b) {
    return a.high_ != b.high_ ? a.high_ <=> b.high_ : a.low_ <=> b.low_;
  }

  friend constexpr Wide128 operator+(Wide128 a, Wide128 b) {
    const std::uint64_t low = a.low_ + b.low_;
    return {a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low};
  }
  friend constexpr Wide128 operator-(Wide128 a, Wide128 b) {
    return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_};
  }
  friend constexpr Wide128 operator&(Wide128 a, Wide128 b) {
    return {a.high_ & b.high_, a.low_ & b.low_};
  }
  friend constexpr Wide128 operator|(Wide128 a, Wide128 b) {
    return {a.high_ | b.high_, a.low_ | b.low_};
  }
  // Shifts by 0 to 127 bits, as for the builtin type.
  friend constexpr Wide128 operator<<(Wide128 a, int count) {
    if (count == 0) return a;
    if (count >= 64) return {a.low_ << (count - 64), 0};
    return {a.high_ << count | a.low_ >> (64 - count), a.low_ << count};
  }
  friend constexpr Wide128 operator>>(Wide128 a, int count) {
    if (count == 0) return a;
    if (count >= 64) return {0, a.high_ >> (count - 64)};
    return {a.high_ >> count, a.low_ >> count | a.high_ << (64 - count)};
  }
  constexpr Wide128& operator+=(Wide128 b) { return *this = *this + b; }
  constexpr Wide128& operator-=(Wide128 b) { return *this = *this - b; }
  constexpr Wide128& operator<<=(int count) { return *this = *this << count; }
  constexpr Wide128& operator>>=(int count) { return *this = *this >> count; }

 private:
  std::uint64_t high_ = 0;
  std::uint64_t low_ = 0;
};

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 NativeUint128;

constexpr std::uint64_t High(NativeUint128 value) {
  return static_cast<std::uint64_t>(value >> 64);
}
constexpr std::uint64_t Low(NativeUint128 value) { return static_cast<std::uint64_t>(value); }
#endif

#if defined(__SIZEOF_INT128__) && !defined(HERON_PORTABLE_UINT128)
using Uint128 = NativeUint128;
#else
using Uint128 = Wide128;
#endif

constexpr std::uint64_t High(Wide128 value) { return value.high(); }
constexpr std::uint64_t Low(Wide128 value) { return value.low(); }

template <typename U>
constexpr U Make128(std::uint64_t high, std::uint64_t low) {
  return U{high} << 64 | U{low};
}

template <typename U>
constexpr int BitLength(U value) {
  return High(value) != 0 ? 128 - std::countl_zero(High(value)) : 64 - std::countl_zero(Low(value));
}

// a * b, the whole product.
template <typename U>
constexpr U MultiplyWide(std::uint64_t a, std::uint64_t b) {
  if constexpr (!std::is_same_v<U, Wide128>) {
    return U{a} * b;
  } else {
    constexpr std::uint64_t kHalf = 0xFFFFFFFF;
    const std::uint64_t a0 = a & kHalf, a1 = a >> 32, b0 = b & kHalf, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & kHalf) + (p10 & kHalf);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & kHalf)};
  }
}

template <typename U>
struct DivMod128 {
  U quotient;
  std::uint64_t remainder;
};

// n / d and n % d for d != 0.
template <typename U>
constexpr DivMod128<U> Divide(U n, std::uint64_t d) {
  if constexpr (!std::is_same_v<U, Wide128>) {
    return {n / d, static_cast<std::uint64_t>(n % d)};
  } else {
    const std::uint64_t high = n.high() / d;
    std::uint64_t rest = n.high() % d;  // below d, so the low quotient fits a word
    // The low word in two halves, by schoolbook division on a normalised
    // divisor (at most two corrections a half).
    const int shift = std::countl_zero(d);
    const std::uint64_t v = d << shift;
    const std::uint64_t v1 = v >> 32, v0 = v & 0xFFFFFFFF;
    const std::uint64_t u = n.low() << shift;
    rest = rest << shift | (shift == 0 ? 0 : n.low() >> (64 - shift));
    std::uint64_t q[2];
    const std::uint64_t halves[2] = {u >> 32, u & 0xFFFFFFFF};
    for (int i = 0; i < 2; ++i) {
      std::uint64_t digit = rest / v1;
      std::uint64_t estimate = rest - digit * v1;
      while (digit > 0xFFFFFFFF || digit * v0 > (estimate << 32 | halves[i])) {
        --digit;
        estimate += v1;
        if (estimate > 0xFFFFFFFF) break;
      }
      rest = (rest << 32 | halves[i]) - digit * v;  // below v, modulo 2^64
      q[i] = digit;
    }
    return {Wide128{high, q[0] << 32 | q[1]}, rest >> shift};
  }
}

}  // namespace heron
