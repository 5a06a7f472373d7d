// SPDX-License-Identifier: GPL-3.0-or-later
// The exact operations against the 80-bit type, on any finite operands.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "math/bits.h"
#include "math/precision.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/reference/extended_ops.h"

namespace {

// Reads exactly three finite doubles and runs each precision operation beside its counterpart in
// extended_ops. Results that are doubles must agree bit for bit: Same compares the 64-bit
// patterns, so 0.0 and -0.0 differ although == calls them equal.
bool Same(double a, double b) {
  return heron::BitCast<std::uint64_t>(a) == heron::BitCast<std::uint64_t>(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size != 3 * sizeof(double)) return -1;
  double v[3];
  std::memcpy(v, data, sizeof v);
  const auto [x, y, bound] = v;
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(bound)) return -1;
  namespace fp = heron::precision;
  namespace ld = heron::extended_ops;
  FUZZ_CHECK(Same(fp::Mean(x, y), ld::Mean(x, y)));
  // Only the quotient needs a nonzero y; the other checks take zero as well.
  if (y != 0) FUZZ_CHECK(Same(fp::Quotient(x, y), ld::Quotient(x, y)));
  FUZZ_CHECK(fp::DifferenceBelow(x, y, std::fabs(bound)) ==
             ld::DifferenceBelow(x, y, std::fabs(bound)));
  FUZZ_CHECK(Same(fp::DividedByTen(x), ld::DividedByTen(x)));
  FUZZ_CHECK(Same(fp::TimesTen(x), ld::TimesTen(x)));
  FUZZ_CHECK(Same(fp::PlusHalf(x), ld::PlusHalf(x)));
  return 0;
}
