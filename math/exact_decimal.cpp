// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/exact_decimal.h"

#include <algorithm>
#include <cmath>
#include <compare>

#include "math/big_integer.h"

namespace heron {

using decimal::BigInteger;

// Converts doubles to exact decimals, and rounds and subtracts such decimals without binary
// rounding error. Results of arithmetic pass through Normalised, which strips outer zeros, moves
// the trailing ones into the exponent and turns any zero into the default value without a sign.
// That single form is what makes the memberwise equality of ExactDecimal compare values.
ExactDecimal Normalised(bool negative, std::string_view digits, std::int64_t exponent) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return {};
  const std::size_t last = digits.find_last_not_of('0');
  return {negative, std::string(digits.substr(first, last + 1 - first)),
          exponent + static_cast<std::int64_t>(digits.size() - 1 - last)};
}

ExactDecimal ExactDecimalOf(double value) {
  if (value == 0 || !std::isfinite(value)) return {};
  int exponent = 0;
  const double fraction = std::frexp(std::abs(value), &exponent);
  // The fraction lies in [0.5, 1) and has at most 53 bits, so scaling by 2^53 gives an integer
  // without loss. For 0.5 it is 2^52, and 2^52 * 5^53 * 10^-53 normalises to 5 * 10^-1.
  BigInteger significand(static_cast<std::uint64_t>(std::ldexp(fraction, 53)));
  exponent -= 53;
  // s 2^e = s 2^e 10^-e : 10^-e = s 5^-e 10^e, for e below 0.
  if (exponent >= 0) {
    significand.ShiftLeft(exponent);
    return Normalised(value < 0, significand.ToDecimal(), 0);
  }
  significand.MultiplyByPowerOfFive(-exponent);
  return Normalised(value < 0, significand.ToDecimal(), exponent);
}

ExactDecimal RoundedToDigits(const ExactDecimal& value, std::size_t digits) {
  if (value.digits.size() <= digits || digits == 0) return value;
  std::string kept = value.digits.substr(0, digits);
  const std::int64_t exponent =
      value.exponent + static_cast<std::int64_t>(value.digits.size() - digits);
  // The first dropped digit alone decides, as halves go away from zero. Rounding 9996 to three
  // digits turns 999 into 000, puts a 1 in front, and gives 1 * 10^4.
  if (value.digits[digits] >= '5') {
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0) {
      kept.insert(kept.begin(), '1');
    } else {
      ++kept[i - 1];
    }
  }
  return Normalised(value.negative, kept, exponent);
}

std::optional<ExactDecimal> ExactDifference(const ExactDecimal& a, const ExactDecimal& b) {
  if (b.IsZero()) return a;
  if (a.IsZero()) return ExactDecimal{!b.negative, b.digits, b.exponent};
  // These limits bound the size of the scaled integers and keep the exponent gaps within int.
  if (a.digits.size() > kExactDigits || b.digits.size() > kExactDigits ||
      std::abs(a.exponent - b.exponent) > kExactSpan) {
    return std::nullopt;
  }
  // With the lower exponent as common scale, neither number is divided: 1.5 - 0.25 becomes 150 -
  // 25 at 10^-2.
  const std::int64_t low = std::min(a.exponent, b.exponent);
  BigInteger first = BigInteger::FromDecimal(a.digits);
  first.MultiplyByPowerOfTen(static_cast<int>(a.exponent - low));
  BigInteger second = BigInteger::FromDecimal(b.digits);
  second.MultiplyByPowerOfTen(static_cast<int>(b.exponent - low));
  // a - b = a + (-b): magnitudes add where the signs differ.
  if (a.negative != b.negative) {
    first.Add(second);
    return Normalised(a.negative, first.ToDecimal(), low);
  }
  // Subtract needs the smaller magnitude as its argument. Equal values give 0 here, which
  // Normalised returns without a sign.
  if (first >= second) {
    first.Subtract(second);
    return Normalised(a.negative, first.ToDecimal(), low);
  }
  // The larger magnitude is b's, so the sign turns: 2 - 5 is -(5 - 2).
  second.Subtract(first);
  return Normalised(!a.negative, second.ToDecimal(), low);
}

}  // namespace heron
