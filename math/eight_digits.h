// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Eight decimal digits at a time, in one 64-bit word: long digit strings are
// the slow part of reading a number. The word holds the first character in
// its lowest byte on every processor.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace heron::digits {

inline std::uint64_t LoadEight(const char* text) {
  std::uint64_t word;
  std::memcpy(&word, text, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

inline bool AllDigits(std::uint64_t word) {
  // Each byte is 0x30 to 0x39: its high nibble is 3, and adding 6 keeps it 3.
  return ((word & 0xF0F0F0F0F0F0F0F0) | ((word + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4) ==
         0x3333333333333333;
}

// The value of eight digit characters, the first the most significant.
inline std::uint32_t ValueOfEight(std::uint64_t word) {
  word -= 0x3030303030303030;
  word = word * 10 + (word >> 8);  // pairs of digits in every other byte
  constexpr std::uint64_t kPairs = 0x000000FF000000FF;
  word = ((word & kPairs) * (100 + (1000000ULL << 32)) +
          ((word >> 16) & kPairs) * (1 + (10000ULL << 32))) >>
         32;
  return static_cast<std::uint32_t>(word);
}

// value * 10^count plus the value of the `count` digit characters at `text`;
// exact while the result has at most 19 digits.
inline std::uint64_t Append(std::uint64_t value, const char* text, std::size_t count) {
  for (; count >= 8; count -= 8, text += 8)
    value = value * 100000000 + ValueOfEight(LoadEight(text));
  for (; count > 0; --count) value = value * 10 + static_cast<unsigned>(*text++ - '0');
  return value;
}

}  // namespace heron::digits
