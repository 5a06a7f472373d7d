// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/shortest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "math/bits.h"

namespace heron {
namespace {

// The browser's build writes the shortest texts through printf: they must be
// std::to_chars' own, also at powers of two, where the doubles below are
// closer together than those above.
TEST(ShortestText, ByPrintfAsToChars) {
#ifdef _WIN32
  GTEST_SKIP() << "the C library's strtod there does not round exactly; the browser's does";
#endif
  // The seed is fixed and the standard defines this engine's output, so a failing value comes up
  // again on the next run.
  std::mt19937_64 random(20261217);
  std::vector<double> values = {0.0,
                                -0.0,
                                1,
                                0.1,
                                1.5,
                                100,
                                1E22,
                                1E23,
                                5E-324,
                                1E300,
                                123456789012345680.0,
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::min(),
                                0.0001,
                                0.00001};
  // These are all the powers of two that a double can hold, from the smallest subnormal, 2^-1074,
  // to 2^1023.
  for (int exponent = -1074; exponent <= 1023; ++exponent)
    values.push_back(std::ldexp(1.0, exponent));
  for (int i = 0; i < 20000; ++i) {
    // Random bits spread the values over all exponents. The sign bit is cleared here and the sign
    // given by the parity of i below.
    const auto bits = random() & ~(std::uint64_t{1} << 63);
    // An exponent field of 0x7FF marks an infinity or a NaN; such a draw is dropped.
    if ((bits >> 52) != 0x7FF) values.push_back(BitCast<double>(bits) * (i % 2 ? -1 : 1));
  }
  for (const double value : values) {
    ASSERT_EQ(ShortestTextByPrintf(value), ShortestText(value)) << std::hexfloat << value;
  }
}

TEST(ShortestText, AsAPersonReadsIt) {
  EXPECT_EQ(ShortestDisplay(1.5E-7, ","), "1,5E-7");
  EXPECT_EQ(ShortestDisplay(2E300, ","), "2E300");
  EXPECT_EQ(ShortestDisplay(-0.5, ","), "-0,5");
  // All 17 digits are needed to read this double back, where FloatToText would stop at 15.
  EXPECT_EQ(ShortestDisplay(1.4142135623730951, "."), "1.4142135623730951");
  EXPECT_EQ(ShortestDisplay(4E-11, ","), "4E-11");
}

}  // namespace
}  // namespace heron
