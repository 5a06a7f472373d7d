// SPDX-License-Identifier: GPL-3.0-or-later
// The radicand's conversion against the exact rational model: the value
// digits * 10^exponent rounded once to 64 bits, on the hard cases of the
// table and on texts built to lie on, or just beside, a midpoint.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "core/numbers/conversions.h"
#include "core/texts/errors.h"
#include "tests/core/numbers/radicand_cases.h"
#include "tests/reference/exact_model.h"

namespace heron {
namespace {

constexpr long kMinExponent = -16382;  // of the 80-bit format's normal values
constexpr long kMaxExponent = 16383;

// digits (no leading zero) * 10^exponent as a text with the separator ",":
// with an exponent where the text rule allows it, positional elsewhere.
std::string Text(const std::string& digits, long exponent) {
  if (exponent >= -4999 && exponent <= 4999) return digits + "E" + std::to_string(exponent);
  if (exponent > 0) return digits + std::string(static_cast<std::size_t>(exponent), '0');
  const auto places = static_cast<std::size_t>(-exponent);
  if (places >= digits.size()) return "0," + std::string(places - digits.size(), '0') + digits;
  return digits.substr(0, digits.size() - places) + "," + digits.substr(digits.size() - places);
}

// What the model gives for the text: refused, zero, or the 64-bit value.
std::string Expected(const std::string& digits, long exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10,
                static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
  const mpq_class value = exponent < 0 ? mpq_class(mpz_class(digits, 10), power)
                                       : mpq_class(mpz_class(digits, 10) * power);
  const reference::Rounded64 rounded = reference::To64Bits(value);
  const long top = rounded.exponent + 63;
  if (top > kMaxExponent) return "refused";
  if (top < kMinExponent) return "0 * 2^0";
  return rounded.significand.get_str(16) + " * 2^" + std::to_string(rounded.exponent);
}

std::string Ours(const std::string& text) {
  try {
    const Extended value = TextToFloat(text, ",");
    return mpz_class(std::to_string(value.significand), 10).get_str(16) + " * 2^" +
           std::to_string(value.exponent);
  } catch (const EConvertError&) {
    return "refused";
  }
}

void ExpectModel(const std::string& digits, long exponent) {
  const std::string text = Text(digits, exponent);
  ASSERT_EQ(Ours(text), Expected(digits, exponent))
      << text.substr(0, 120) << (text.size() > 120 ? "..." : "");
}

TEST(DecimalReference, TheTableOfHardCasesHoldsTheModelsValues) {
  for (const testing_cases::RadicandCase& c : testing_cases::LoadRadicandCases()) {
    // Every text of the table is digits, one separator and an exponent.
    const std::size_t comma = c.text.find(',');
    const std::size_t e = c.text.find('E');
    std::string digits = c.text.substr(0, std::min(comma, e));
    long exponent = e == std::string::npos ? 0 : std::stol(c.text.substr(e + 1));
    if (comma != std::string::npos) {
      const std::string fraction =
          c.text.substr(comma + 1, e == std::string::npos ? e : e - comma - 1);
      digits += fraction;
      exponent -= static_cast<long>(fraction.size());
    }
    const std::string expected = Expected(digits, exponent);
    const std::string stated = c.refused
                                   ? "refused"
                                   : mpz_class(std::to_string(c.significand), 10).get_str(16) +
                                         " * 2^" + std::to_string(c.exponent);
    EXPECT_EQ(stated, expected) << c.name;
    if (!c.refused && c.significand != 0) {
      mpq_class value(mpz_class(std::to_string(c.significand), 10));
      value *= c.exponent >= 0 ? mpq_class(mpz_class(1) << c.exponent)
                               : mpq_class(1, mpz_class(1) << -c.exponent);
      const std::optional<double> stored = reference::StoreDouble(value);
      EXPECT_EQ(stored ? *stored : HUGE_VAL, c.stored) << c.name;
    }
  }
}

TEST(DecimalReference, RandomTextsOfEveryLengthAndMagnitude) {
  std::mt19937_64 random(3);
  for (int i = 0; i < 4000; ++i) {
    const std::size_t length = 1 + random() % (i % 10 == 0 ? 400 : 45);
    std::string digits(1, static_cast<char>('1' + random() % 9));
    while (digits.size() < length) digits += static_cast<char>('0' + random() % 10);
    // Mostly inside the 80-bit range, some beyond either end.
    const long top = static_cast<long>(random() % 9900) - 4950;
    ExpectModel(digits, top - static_cast<long>(length));
  }
}

// The exact decimal digits of (2m + 1) * 2^(e - 1), and its decimal exponent.
std::pair<std::string, long> Midpoint(const mpz_class& m, long e) {
  mpz_class n = 2 * m + 1;
  if (e >= 1) return {mpz_class(n << static_cast<mp_bitcnt_t>(e - 1)).get_str(), 0};
  mpz_class five;
  mpz_ui_pow_ui(five.get_mpz_t(), 5, static_cast<unsigned long>(1 - e));
  return {mpz_class(n * five).get_str(), e - 1};
}

TEST(DecimalReference, TextsOnAndBesideAMidpointBetweenTwo64BitValues) {
  std::mt19937_64 random(9);
  for (int i = 0; i < 600; ++i) {
    const mpz_class m = (mpz_class(1) << 63) + mpz_class(std::to_string(random() >> 1), 10);
    // Mostly where doubles are, some anywhere in the 80-bit range.
    const long e = i % 6 == 0 ? static_cast<long>(random() % 32700) - 16440
                              : static_cast<long>(random() % 2300) - 1200;
    const auto [digits, exponent] = Midpoint(m, e);
    const mpz_class n(digits, 10);
    ExpectModel(digits, exponent);                                // a tie
    ExpectModel(mpz_class(n * 10 + 1).get_str(), exponent - 1);   // just above
    ExpectModel(mpz_class(n * 100 - 1).get_str(), exponent - 2);  // just below
    const std::size_t cut = 39 + random() % 30;                   // its leading digits
    if (cut < digits.size()) {
      std::string leading = digits.substr(0, cut);
      const long scale = exponent + static_cast<long>(digits.size() - cut);
      while (leading.back() == '0') {
        leading.pop_back();
      }
      ExpectModel(leading, scale + static_cast<long>(cut - leading.size()));
    }
  }
}

}  // namespace
}  // namespace heron
