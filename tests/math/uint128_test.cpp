// SPDX-License-Identifier: GPL-3.0-or-later
// The two-word 128-bit type against known values on every processor, and
// against the compiler's own type where there is one.
#include "math/uint128.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>

namespace heron {
namespace {

// Tests the two-word type first with fixed cases, placed where a carry, borrow, shift or product
// passes from one word to the other, and then with random values. The random division test builds
// each dividend from a known quotient and remainder, so it needs no second 128-bit type. Where the
// compiler has its own type, the last test runs each operation on both and compares the results
// there. The generators have fixed seeds, and values are shifted by random amounts so that short
// and long numbers both occur.
constexpr std::uint64_t kAll = ~std::uint64_t{0};

}  // namespace

// Stands in heron, outside the unnamed namespace, because gtest looks a PrintTo up through the
// argument's namespace. The low word is printed without leading zeros, hence the colon between the
// words.
void PrintTo(Wide128 value, std::ostream* out) {
  *out << std::hex << "0x" << value.high() << ":" << value.low() << std::dec;
}

namespace {

TEST(Wide128, CarriesAndBorrowsAcrossTheWords) {
  EXPECT_EQ(Wide128(0, kAll) + 1, Wide128(1, 0));
  EXPECT_EQ(Wide128(1, 0) - 1, Wide128(0, kAll));
  // Sums and differences wrap modulo 2^128: one past the largest value is zero, and one below zero
  // is the largest value.
  EXPECT_EQ(Wide128(kAll, kAll) + 1, Wide128(0, 0));
  EXPECT_EQ(Wide128(0, 0) - 1, Wide128(kAll, kAll));
  EXPECT_LT(Wide128(0, kAll), Wide128(1, 0));
  EXPECT_GT(Wide128(1, 0), Wide128(0, kAll));
}

TEST(Wide128, ShiftsAcrossTheWords) {
  EXPECT_EQ(Wide128(1) << 64, Wide128(1, 0));
  EXPECT_EQ(Wide128(1) << 127, Wide128(std::uint64_t{1} << 63, 0));
  // Bit 127 falls off the top: the high word 0x8000000000000001 becomes 2 and the low word 3
  // becomes 6.
  EXPECT_EQ(Wide128(0x8000000000000001, 3) << 1, Wide128(2, 6));
  EXPECT_EQ(Wide128(3, 0) >> 1, Wide128(1, std::uint64_t{1} << 63));
  // The 64 set bits lie at 64 to 127; a shift by 100 leaves the upper 28 of them, at 0 to 27.
  EXPECT_EQ(Wide128(kAll, 0) >> 100, Wide128(0xFFFFFFF));
  EXPECT_EQ(Wide128(5, 7) >> 0, Wide128(5, 7));
  EXPECT_EQ(BitLength(Wide128(0)), 0);
  EXPECT_EQ(BitLength(Wide128(1, 0)), 65);
  EXPECT_EQ(BitLength(Wide128(kAll, kAll)), 128);
}

TEST(Wide128, MultipliesWholeWords) {
  // (2^64 - 1)^2 = 2^128 - 2^65 + 1, which is 2^64 - 2 in the high word and 1 in the low one.
  EXPECT_EQ(MultiplyWide<Wide128>(kAll, kAll), Wide128(kAll - 1, 1));
  EXPECT_EQ(MultiplyWide<Wide128>(std::uint64_t{1} << 32, std::uint64_t{1} << 32), Wide128(1, 0));
  EXPECT_EQ(MultiplyWide<Wide128>(0xFFFFFFFF, 0xFFFFFFFF), Wide128(0xFFFFFFFE00000001));
}

TEST(Wide128, DividesByAWord) {
  struct Case {
    Wide128 n;
    std::uint64_t d;
    Wide128 quotient;
    std::uint64_t remainder;
  };
  for (const Case& c : {
           // 2^128 - 1 = (2^64 - 1) * (2^64 + 1), so this quotient needs both words.
           Case{Wide128(kAll, kAll), kAll, Wide128(1, 1), 0},
           Case{Wide128(kAll, kAll), 1, Wide128(kAll, kAll), 0},
           Case{Wide128(kAll - 1, 0), kAll, Wide128(kAll - 1), kAll - 1},
           Case{Wide128(1, 0), 3, Wide128(0x5555555555555555), 1},
           Case{Wide128(0x12345, 0x6789ABCDEF012345), 0x100000000, Wide128(0x123456789ABCD),
                0xEF012345},
           // Divisors whose top half makes the first estimate too large.
           Case{Wide128(0x7FFFFFFF, 0xFFFFFFFF00000000), 0x80000000FFFFFFFF, Wide128(0xFFFFFFFE),
                0x1FFFFFFFE},
       }) {
    const DivMod128<Wide128> result = Divide(c.n, c.d);
    EXPECT_EQ(result.quotient, c.quotient) << c.n.high() << ":" << c.n.low() << " / " << c.d;
    EXPECT_EQ(result.remainder, c.remainder) << c.n.high() << ":" << c.n.low() << " / " << c.d;
  }
}

TEST(Wide128, DivisionUndoesMultiplication) {
  std::mt19937_64 random(11);
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t a = random() >> (random() % 64);
    // The set low bit keeps the divisor from being zero, here and in the remainder on the next
    // line.
    const std::uint64_t d = (random() >> (random() % 64)) | 1;
    const std::uint64_t r = random() % d;
    // The sum stays below 2^128 even for the largest a and d, and since r < d, a and r are the one
    // right quotient and remainder.
    const Wide128 n = MultiplyWide<Wide128>(a, d) + r;
    const DivMod128<Wide128> result = Divide(n, d);
    ASSERT_EQ(result.quotient, Wide128(a)) << a << " * " << d << " + " << r;
    ASSERT_EQ(result.remainder, r) << a << " * " << d << " + " << r;
  }
}

#if defined(__SIZEOF_INT128__)
TEST(Wide128, AgreesWithTheCompilersType) {
  std::mt19937_64 random(5);
  auto native = [](Wide128 value) { return Make128<NativeUint128>(value.high(), value.low()); };
  for (int i = 0; i < 100000; ++i) {
    const Wide128 a(random() >> (random() % 64), random());
    const Wide128 b(random() >> (random() % 64), random() >> (random() % 64));
    const std::uint64_t d = (random() >> (random() % 64)) | 1;
    // Kept to 0 to 127, since shifting the native type by 128 or more is undefined.
    const int count = static_cast<int>(random() % 128);
    ASSERT_EQ(native(a + b), native(a) + native(b));
    ASSERT_EQ(native(a - b), native(a) - native(b));
    ASSERT_EQ(native(a << count), native(a) << count);
    ASSERT_EQ(native(a >> count), native(a) >> count);
    ASSERT_EQ(native(a & b), (native(a) & native(b)));
    ASSERT_EQ(a < b, native(a) < native(b));
    ASSERT_EQ(BitLength(a), BitLength(native(a)));
    ASSERT_EQ(native(MultiplyWide<Wide128>(a.low(), d)), MultiplyWide<NativeUint128>(a.low(), d));
    const DivMod128<Wide128> wide = Divide(a, d);
    ASSERT_EQ(native(wide.quotient), native(a) / d);
    ASSERT_EQ(wide.remainder, static_cast<std::uint64_t>(native(a) % d));
  }
}
#endif

}  // namespace
}  // namespace heron
