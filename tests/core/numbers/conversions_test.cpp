// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/conversions.h"
#include "math/bits.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <iomanip>
#include <limits>
#include <ostream>
#include <string>

#include "core/texts/errors.h"
#include "tests/core/numbers/radicand_cases.h"

#include "tests/case_names.h"

namespace heron {
namespace {

// Pins down how texts become numbers and numbers become texts, mostly by tables of pairs run as
// parameterized tests. A radicand's text goes through TextToFloat to a 64-bit significand with a
// binary exponent, then through RoundToDouble, so it is rounded twice. Refusals are compared by
// their whole message, which quotes the input. In the other direction FloatToText writes at most
// 15 significant digits. The decimal separator is passed as an argument, and the last test sets a
// German locale to show that the process locale plays no part.
double Radicand(std::string_view text, std::string_view separator = ",") {
  return RoundToDouble(TextToFloat(text, separator));
}

// Gives the message of the EConvertError that the text raises, or "accepted", which no quoting
// message can equal. An exception of another type passes through and fails the calling test.
std::string RefusalOf(std::string_view text, std::string_view separator = ",") {
  try {
    TextToFloat(text, separator);
  } catch (const EConvertError& error) {
    return error.message();
  }
  return "accepted";
}

struct FloatCase {
  const char* text;
  double value;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. 17 digits are enough to tell any two doubles apart in a failure message.
void PrintTo(const FloatCase& c, std::ostream* out) {
  *out << "\"" << c.text << "\" gives " << std::setprecision(17) << c.value;
}

class TextToFloatAccepts : public testing::TestWithParam<FloatCase> {};

TEST_P(TextToFloatAccepts, GivesTheValue) {
  const double value = Radicand(GetParam().text);
  EXPECT_EQ(value, GetParam().value) << GetParam().text;
  // 0.0 == -0.0 holds, so the comparison above would miss a lost sign; the cases "-0", "-," and
  // "-1E-4999" need this one.
  EXPECT_EQ(std::signbit(value), std::signbit(GetParam().value)) << GetParam().text;
}

// A separator without digits counts as 0, and an exponent without digits, as in "1E" or "5e-", as
// exponent 0. "1E-400" is still nonzero in the extended format and becomes 0 only as a double. The
// 24 digits before "E285" start at 10^23, which makes 1.797...E308, just inside the double range.
INSTANTIATE_TEST_SUITE_P(
    Table, TextToFloatAccepts,
    testing::Values(FloatCase{"2,5", 2.5}, FloatCase{"  4  ", 4}, FloatCase{",", 0},
                    FloatCase{",5", 0.5}, FloatCase{"5,", 5}, FloatCase{"-0", -0.0},
                    FloatCase{"-,", -0.0}, FloatCase{"+7", 7}, FloatCase{"1e3", 1000},
                    FloatCase{"1E3", 1000}, FloatCase{"1E+3", 1000}, FloatCase{"1E", 1},
                    FloatCase{"1E+", 1}, FloatCase{"5e-", 5}, FloatCase{",E5", 0},
                    FloatCase{"1E-400", 0}, FloatCase{"-1E-4999", -0.0}, FloatCase{"1,5E2", 150},
                    FloatCase{"0,001e3", 1}, FloatCase{"1E0000000000000000003", 1000},
                    FloatCase{"0000,0001", 0.0001}, FloatCase{"1E-10", 1E-10},
                    FloatCase{"4,9E-324", 4.9E-324},
                    FloatCase{"179769313486231570000000E285", 1.7976931348623157E308},
                    FloatCase{"123456789012345678901234567890", 1.2345678901234568E29},
                    FloatCase{"0,1", 0.1}, FloatCase{"3,14159265358979323846", 3.141592653589793}),
    testing_cases::CaseName());

TEST(TextToFloat, RoundsToTheExtendedFormatBeforeTheDouble) {
  // 1 + 2^-53 + 2^-65 rounds to 1 + 2^-53 at 64 bits, a tie that the double
  // then breaks to 1; rounded directly it would be above the tie.
  EXPECT_EQ(Radicand("1,00000000000000011104793948050547500140149935731801878"), 1.0);
  // An exponent beyond 500 that still fits the extended range: 10^600 to 64
  // bits, beyond the double range.
  const Extended large = TextToFloat("1E600", ",");
  // The value is significand * 2^exponent with the significand's top bit set. 10^600 lies between
  // 2^1993 and 2^1994, so the exponent is 1993 - 63 = 1930.
  EXPECT_EQ(large.significand, 0x8EB39714297EFB28u);
  EXPECT_EQ(large.exponent, 1930);
  EXPECT_TRUE(std::isinf(RoundToDouble(large)));
}

using testing_cases::RadicandCase;

class HardRadicands : public testing::TestWithParam<RadicandCase> {};

TEST_P(HardRadicands, RoundOnceTo64BitsAndAgainWhenStored) {
  const RadicandCase& c = GetParam();
  if (c.refused) {
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts in full, however long
    // they are.
    EXPECT_TRUE(RefusalOf(c.text) == "'" + c.text + "' ist kein gültiger Gleitkommawert");
    return;
  }
  const Extended value = TextToFloat(c.text, ",");
  EXPECT_EQ(value.significand, c.significand) << std::hex << value.significand;
  EXPECT_EQ(value.exponent, c.exponent);
  // Bits are compared rather than values, so that a zero of the wrong sign fails too.
  EXPECT_EQ(BitCast<std::uint64_t>(RoundToDouble(value)), BitCast<std::uint64_t>(c.stored))
      << std::hexfloat << RoundToDouble(value) << " instead of " << c.stored;
}

// The table is loaded while the tests are registered, so a file that is absent or malformed stops
// the suite before its first test. The case names become part of the test names and must therefore
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, HardRadicands,
                         testing::ValuesIn(testing_cases::LoadRadicandCases()),
                         [](const auto& info) { return info.param.name; });

TEST(TextToFloat, RefusesOtherTextsQuotingThemWhole) {
  // Only spaces may surround a number: a tab or a no-break space (C2 A0) is refused, as is the
  // fullwidth digit EF BC 91. Grouped digits fail, and "2.5" fails because the separator here is
  // ",". "1E4933" lies above the largest 80-bit value, about 1.19E4932, so overflow of the
  // extended format is a refusal and not an infinity.
  for (const char* text :
       {"",        "   ",     "E5",  "1 E3", "1E4933", "1E10000",   "1E5000",
        "1.000,5", "1,000,5", "INF", "NAN",  "0x10",   "\t1",       "1\t",
        "abc",     "--1",     "+-1", "- 1",  "1E--3",  "1e3e3",     "2.5",
        ";",       "%s%n",    "+",   "-",    "1x",     "1\xC2\xA0", "\xEF\xBC\x91"}) {
    EXPECT_EQ(RefusalOf(text), "'" + std::string(text) + "' ist kein gültiger Gleitkommawert");
  }
  // The length is given because a view made from the literal alone would end before the NUL. The
  // message must carry that NUL as well.
  const std::string_view with_nul("1\0", 2);
  EXPECT_EQ(RefusalOf(with_nul),
            "'" + std::string(with_nul) + "' ist kein gültiger Gleitkommawert");
}

TEST(TextToFloat, UsesTheSeparatorItIsGiven) {
  EXPECT_EQ(Radicand("2.5", "."), 2.5);
  EXPECT_EQ(RefusalOf("2,5", "."), "'2,5' ist kein gültiger Gleitkommawert");
  // The literal is split because a hexadecimal escape takes in every hexadecimal digit after it:
  // written together, "\xAB5" would be one escape.
  EXPECT_EQ(Radicand("2\xD9\xAB"
                     "5",
                     "\xD9\xAB"),
            2.5);  // ARABIC DECIMAL SEPARATOR
}

TEST(TextToFloat, ConvertsAMegabyteOfDigits) {
  const std::string zeros(1 << 20, '0');
  const std::string threes(1 << 20, '3');
  EXPECT_EQ(Radicand("1," + zeros), 1.0);
  // Leading zeros add nothing, and the final 5 lies more than a million places after the
  // separator, far below 64 bits of precision.
  EXPECT_EQ(Radicand(zeros + "2," + zeros + "5"), 2.0);
  EXPECT_EQ(Radicand("1," + threes), 4.0 / 3.0);
  // A value too small for the range, here 10^-1048577, becomes 0, while one too large is refused,
  // as the loop below shows.
  EXPECT_EQ(Radicand("0," + zeros + "1"), 0.0);
  // 10^1048576 is beyond every range; a second separator after a megabyte.
  for (const std::string& text : {"1" + zeros, "1," + zeros + ","}) {
    // Compared without printing a megabyte on failure.
    EXPECT_TRUE(RefusalOf(text) == "'" + text + "' ist kein gültiger Gleitkommawert");
  }
}

struct IntegerCase {
  const char* text;
  std::int32_t value;
};

void PrintTo(const IntegerCase& c, std::ostream* out) {
  *out << "\"" << c.text << "\" gives " << c.value;
}

class TextToIntegerAccepts : public testing::TestWithParam<IntegerCase> {};

TEST_P(TextToIntegerAccepts, GivesTheValue) {
  EXPECT_EQ(TextToInteger(GetParam().text), GetParam().value) << GetParam().text;
}

// "$", "x" and "0x" introduce hexadecimal digits, which are taken as a 32-bit pattern: $FFFFFFFF
// is -1. A minus sign then negates that value, so -$FFFFFFFF gives 1, and -$80000000 wraps round
// to the minimum again.
INSTANTIATE_TEST_SUITE_P(
    Table, TextToIntegerAccepts,
    testing::Values(IntegerCase{"3", 3}, IntegerCase{"  3", 3}, IntegerCase{"+3", 3},
                    IntegerCase{"-1", -1}, IntegerCase{"-0", 0}, IntegerCase{"007", 7},
                    IntegerCase{"2147483647", 2147483647},
                    IntegerCase{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                    IntegerCase{"$5", 5}, IntegerCase{"x5", 5}, IntegerCase{"X5", 5},
                    IntegerCase{"0x5", 5}, IntegerCase{"0Xff", 255}, IntegerCase{"$FFFFFFFF", -1},
                    IntegerCase{"$80000000", std::numeric_limits<std::int32_t>::min()},
                    IntegerCase{"-$FFFFFFFF", 1},
                    IntegerCase{"-$80000000", std::numeric_limits<std::int32_t>::min()},
                    IntegerCase{"$00000000000aBc", 0xABC}, IntegerCase{" -0x10", -16}),
    testing_cases::CaseName());

TEST(TextToInteger, RefusesOtherTextsQuotingThemWhole) {
  // Trailing spaces are refused here although TextToFloat takes them. The decimal limits are those
  // of 32 signed bits, so 2147483648 is one too many, and $100000000 needs a 33rd bit. Only a
  // single zero may stand before the "x".
  for (const char* text : {"",
                           "   ",
                           "+",
                           "-",
                           "$",
                           "0x",
                           "x",
                           "  3  ",
                           "3 ",
                           "- 3",
                           "2147483648",
                           "-2147483649",
                           "99999999999999999999",
                           "$100000000",
                           "1,5",
                           "1e3",
                           "0x-1",
                           "$G",
                           "00x5",
                           "++1",
                           "3\t",
                           "%d",
                           "\xEF\xBC\x93"}) {
    try {
      TextToInteger(text);
      ADD_FAILURE() << "accepted " << text;
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.message(), "'" + std::string(text) + "' ist kein gültiger Integerwert");
    }
  }
}

struct TextCase {
  double value;
  const char* text;
};

void PrintTo(const TextCase& c, std::ostream* out) {
  *out << std::setprecision(17) << c.value << " is written \"" << c.text << "\"";
}

class FloatToTextWrites : public testing::TestWithParam<TextCase> {};

TEST_P(FloatToTextWrites, TheGeneralText) {
  EXPECT_EQ(FloatToText(GetParam().value, ","), GetParam().text);
}

// The value is rounded to 15 digits before the notation is chosen. The double below 1E15 is
// 999999999999999.875, which rounds up to 1E15 and so gets an exponent, while 999999999999999
// stays positional. At the small end, 0.0001 is still positional and 0.00001 is not. Trailing
// zeros are dropped, so 1.41421356237310 ends in 731, and a negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Table, FloatToTextWrites,
    testing::Values(TextCase{1.41, "1,41"}, TextCase{1, "1"}, TextCase{0, "0"}, TextCase{-0.0, "0"},
                    TextCase{-2.5, "-2,5"}, TextCase{0.5, "0,5"}, TextCase{12.25, "12,25"},
                    TextCase{0.0001, "0,0001"}, TextCase{0.00015, "0,00015"},
                    TextCase{std::nextafter(0.0001, 0.0), "0,0001"}, TextCase{0.00001, "1E-5"},
                    TextCase{0.000025, "2,5E-5"}, TextCase{0.00000015, "1,5E-7"},
                    TextCase{1E14, "100000000000000"}, TextCase{999999999999999, "999999999999999"},
                    TextCase{std::nextafter(1E15, 0.0), "1E15"}, TextCase{1E15, "1E15"},
                    TextCase{1E16, "1E16"}, TextCase{1234567890123456, "1,23456789012346E15"},
                    TextCase{123456789012345678.0, "1,23456789012346E17"}, TextCase{1E100, "1E100"},
                    TextCase{1.4142135623730951, "1,4142135623731"},
                    TextCase{std::nextafter(1.414, 2.0), "1,414"}, TextCase{-1E-300, "-1E-300"},
                    TextCase{4.9406564584124654E-324, "4,94065645841247E-324"},
                    TextCase{1.7976931348623157E308, "1,79769313486232E308"},
                    TextCase{99.99999999999999, "100"}, TextCase{0.1, "0,1"},
                    TextCase{14142135623.730951, "14142135623,731"},
                    TextCase{2236067977499790, "2,23606797749979E15"},
                    TextCase{std::numeric_limits<double>::infinity(), "INF"},
                    TextCase{-std::numeric_limits<double>::infinity(), "-INF"},
                    TextCase{std::numeric_limits<double>::quiet_NaN(), "NAN"}),
    testing_cases::CaseName());

TEST(FloatToText, RoundsTo18DigitsTiesToEvenAndThenTo15HalfUp) {
  // 1.410443167959334997974...: the 18 digits end in 500, so the second step
  // rounds up where a direct rounding to 15 digits would round down.
  EXPECT_EQ(FloatToText(1.410443167959335, ","), "1,41044316795934");
  // 1 + 2^-18 is 1.000003814697265625, a tie at 18 digits kept even (…562).
  EXPECT_EQ(FloatToText(1.000003814697265625, ","), "1,00000381469727");
  // The literal is stored as 1 - 2^-53, which has the 18 digits 0.999999999999999889; the 889
  // rounds up and the carry runs through all the nines.
  EXPECT_EQ(FloatToText(0.999999999999999944, ","), "1");  // carry out of the first digit
}

TEST(FloatToText, WritesTheSeparatorItIsGiven) {
  EXPECT_EQ(FloatToText(1.41, "."), "1.41");
  EXPECT_EQ(FloatToText(2.5E-5, "."), "2.5E-5");
  EXPECT_EQ(FloatToText(0.5, "\xD9\xAB"),
            "0\xD9\xAB"
            "5");
}

TEST(IntegerToText, WritesPlainDigits) {
  EXPECT_EQ(IntegerToText(0), "0");
  EXPECT_EQ(IntegerToText(1072), "1072");
  EXPECT_EQ(IntegerToText(-2147483648LL), "-2147483648");
}

TEST(Conversions, IgnoreTheProcessLocale) {
  // This locale has a decimal comma, so a conversion that followed it would stop at the "." or
  // write a ",". Where it is not installed the test can show nothing and is skipped.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE.UTF-8 here";
  const std::string long_text = "1." + std::string(100, '2') + "5";
  const double value = Radicand(long_text, ".");
  const std::string text = FloatToText(1.5, ".");
  // Reset before the checks: the results above were made under the German locale, and the tests
  // that follow need the C locale again.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(value, 1.2222222222222223);
  EXPECT_EQ(text, "1.5");
}

}  // namespace
}  // namespace heron
