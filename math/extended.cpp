// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/extended.h"

#include <cmath>

namespace heron {
namespace {

// Drops the lowest `count` bits of `value`, to nearest with ties to even;
// `sticky` says whether anything nonzero lay below `value` already.
Uint128 RoundOff(Uint128 value, int count, bool sticky) {
  if (count <= 0) return value;
  if (count > 127) return 0;  // below half of the last unit kept
  const Uint128 kept = value >> count;
  const bool half = Low(value >> (count - 1) & 1) != 0;
  const bool below = (value & ((Uint128{1} << (count - 1)) - 1)) != 0 || sticky;
  return kept + (half && (below || (Low(kept) & 1) != 0) ? 1 : 0);
}

}  // namespace

Extended To64Bits(bool negative, Uint128 n, bool sticky, int k) {
  const int drop = BitLength(n) - 64;
  if (drop <= 0) return {Low(n), k, negative};
  Uint128 kept = RoundOff(n, drop, sticky);
  k += drop;
  if (BitLength(kept) > 64) {
    kept >>= 1;
    ++k;
  }
  return {Low(kept), k, negative};
}

double RoundToDouble(const Extended& value) {
  if (value.significand == 0) return value.negative ? -0.0 : 0.0;
  const int top = BitLength(Uint128{value.significand}) - 1 + value.exponent;
  const int quantum = (top < -1022 ? -1022 : top) - 52;
  const Uint128 kept = RoundOff(value.significand, quantum - value.exponent, false);
  const int shift = quantum > value.exponent ? quantum : value.exponent;
  const double magnitude = std::ldexp(static_cast<double>(Low(kept)), shift);
  return value.negative ? -magnitude : magnitude;
}

}  // namespace heron
