// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/command_model.h"

#include <cmath>
#include <limits>

#include "tests/reference/exact_model.h"

namespace heron::reference {
namespace {

// Works out what the compute command shows for two field texts. Compute reads the radicand into an
// exact rational and stores it as a double, then reads the places, runs HeronRoot and turns its
// outcome into a root text and loop count or into a German message. The radicand is dealt with
// before the places, so when both texts are bad the message is about the radicand. Values stay
// exact rationals until a named rounding step, so no error creeps in between.
bool Digit(char c) { return c >= '0' && c <= '9'; }

// Gives -1 for anything else, which the caller must test before using the digit.
int HexDigit(char c) {
  if (Digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

mpz_class PowerOfTen(unsigned long n) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, n);
  return power;
}

// x * 10^n for any n, exactly.
mpq_class TimesPowerOfTen(const mpz_class& x, long n) {
  // A negative n goes into the denominator, so PowerOfTen gets a count that isn't negative.
  mpq_class value = n >= 0 ? mpq_class(x * PowerOfTen(static_cast<unsigned long>(n)))
                           : mpq_class(x, PowerOfTen(static_cast<unsigned long>(-n)));
  // GMP's rational arithmetic expects lowest terms: 50 * 10^-2 starts as 50/100 and becomes 1/2.
  value.canonicalize();
  return value;
}

// The 80-bit format's normal range by the exponent of the leading bit.
constexpr long kMinTop = -16382;
constexpr long kMaxTop = 16383;

const char kRadicandError[] = "ist kein gültiger Gleitkommawert";
const char kPlacesError[] = "ist kein gültiger Integerwert";

std::string Quoted(std::string_view text, const char* what) {
  return "'" + std::string(text) + "' " + what;
}

Answer Failure(std::string message) { return {false, "", "", std::move(message)}; }

}  // namespace

std::string ToString(const Answer& answer) {
  return answer.ok ? "ok " + answer.root + " " + answer.count : "error " + answer.message;
}

// `i` moves over spaces, sign, digits, separator, digits, exponent and spaces in that order;
// whatever is left at the end makes the text invalid.
std::optional<ReadValue> ReadRadicandText(std::string_view text, std::string_view separator) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  ReadValue value;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) value.negative = text[i++] == '-';
  std::string digits;
  long fraction_digits = 0;
  // Set by a digit or by the separator alone, so a lone separator reads as zero while an empty
  // text, a bare sign or "E5" is refused.
  bool any = false;
  while (i < text.size() && Digit(text[i])) {
    digits += text[i++];
    any = true;
  }
  // Each text starts with an empty separator, so that case is ruled out first. A separator may be
  // several bytes long.
  if (!separator.empty() && text.substr(i).starts_with(separator)) {
    i += separator.size();
    any = true;
    while (i < text.size() && Digit(text[i])) {
      digits += text[i++];
      // The digits are gathered as one integer: with a comma, "12,50" gives 1250 and two fraction
      // digits, hence 1250 * 10^-2.
      ++fraction_digits;
    }
  }
  if (!any) return std::nullopt;
  long exponent = 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    for (; i < text.size() && Digit(text[i]); ++i) {
      // Tested before each digit is added: 499 may still grow to 4999, but 500 takes no further
      // digit. An E without digits counts as exponent 0.
      if (exponent >= 500) return std::nullopt;  // a digit left over
      exponent = exponent * 10 + (text[i] - '0');
    }
    if (negative) exponent = -exponent;
  }
  while (i < text.size() && text[i] == ' ') ++i;
  if (i != text.size()) return std::nullopt;

  // GMP's constructor throws on an empty string, which a lone separator leaves here. The explicit
  // base keeps leading zeros from meaning octal.
  const mpz_class integer = digits.empty() ? mpz_class(0) : mpz_class(digits, 10);
  value.magnitude = TimesPowerOfTen(integer, exponent - fraction_digits);
  if (value.magnitude != 0) {
    // The range is judged on the rounded value, since rounding can carry into the next power of
    // two; the magnitude handed back stays unrounded. Zero has no leading bit and is left out.
    const Rounded64 rounded = To64Bits(value.magnitude);
    const long top = rounded.exponent + 63;
    if (top > kMaxTop) return std::nullopt;  // beyond the 80-bit range
    if (top < kMinTop) value.magnitude = 0;  // too small for it
  }
  return value;
}

// Spaces are skipped in front only; one after the number makes the text invalid.
std::optional<std::int32_t> ReadPlacesText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::string_view rest = text.substr(i);
  for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (!rest.starts_with(prefix)) continue;
    const std::string_view hex = rest.substr(prefix.size());
    if (hex.empty()) return std::nullopt;
    mpz_class bits = 0;
    for (char c : hex) {
      if (HexDigit(c) < 0) return std::nullopt;
      bits = bits * 16 + HexDigit(c);
    }
    // The limit is on the value, so leading zeros do no harm: "$0000000001" is 1.
    if (bits >= mpz_class(1) << 32) return std::nullopt;  // more than eight digits
    // The 32 bits as two's complement, then negated, modulo 2^32.
    mpz_class value = negative ? mpz_class((mpz_class(1) << 32) - bits) : bits;
    // Needed for a negated zero, where 2^32 - 0 has to come back to 0. For "-$1" the value is 2^32
    // - 1, which the next line turns into -1.
    value %= mpz_class(1) << 32;
    if (value >= mpz_class(1) << 31) value -= mpz_class(1) << 32;
    return static_cast<std::int32_t>(value.get_si());
  }
  if (rest.empty()) return std::nullopt;
  for (char c : rest) {
    if (!Digit(c)) return std::nullopt;
  }
  mpz_class value(std::string(rest), 10);
  if (negative) value = -value;
  // Checked with the sign applied, so -2147483648 passes and 2147483648 does not.
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value.get_si());
}

// Rounds to 18 digits and then to 15, drops trailing zeros and places the separator by the
// exponent. For 1234.5, k is 3, the digits shrink to "12345" and e is 4, so the separator follows
// the fourth digit. Negative zero also gives "0".
std::string GeneralText(double value, std::string_view separator) {
  if (value == 0) return "0";
  // |value| = d18 * 10^(k - 17), d18 of 18 digits, to nearest with ties to
  // even, from the exact value.
  const mpq_class exact(std::fabs(value));
  long k = 0;
  {
    // Finds k with 1 <= scaled < 10; the divisions are exact, so the search can't drift near a
    // power of ten.
    mpq_class scaled = exact;
    while (scaled >= 10) {
      scaled /= 10;
      ++k;
    }
    while (scaled < 1) {
      scaled *= 10;
      --k;
    }
  }
  const mpq_class shifted = exact * TimesPowerOfTen(1, 17 - k);
  mpz_class d18, remainder;
  mpz_fdiv_qr(d18.get_mpz_t(), remainder.get_mpz_t(), shifted.get_num_mpz_t(),
              shifted.get_den_mpz_t());
  // Twice the remainder against the denominator tells below, at or above half without a division.
  const int half = cmp(remainder * 2, shifted.get_den());
  if (half > 0 || (half == 0 && mpz_odd_p(d18.get_mpz_t()))) ++d18;
  // Rounding 999... up gives a nineteenth digit; the number goes back to 18 digits and the
  // exponent takes the carry. The same can happen at 15 digits below.
  if (d18 == PowerOfTen(18)) {
    d18 = PowerOfTen(17);
    ++k;
  }
  // Then 15 digits, half up at the sixteenth.
  mpz_class d15 = (d18 + 500) / 1000;
  if (d15 == PowerOfTen(15)) {
    d15 = PowerOfTen(14);
    ++k;
  }
  std::string d = d15.get_str();
  while (d.size() > 1 && d.back() == '0') d.pop_back();
  const long e = k + 1;  // the value is 0.d * 10^e

  std::string text = value < 0 ? "-" : "";
  const long n = static_cast<long>(d.size());
  // Plain notation up to 15 digits before the separator: 10^14 is written out, 10^15 becomes
  // "1E15".
  if (e >= 1 && e <= 15) {
    if (n <= e) {
      text += d + std::string(static_cast<std::size_t>(e - n), '0');
    } else {
      text += d.substr(0, static_cast<std::size_t>(e)) + std::string(separator) +
              d.substr(static_cast<std::size_t>(e));
    }
  } else if (e >= -3 && e <= 0) {
    // Reaches down to 0.0001, where e is -3 and three zeros follow the separator; 0.00001 becomes
    // "1E-5".
    text += "0" + std::string(separator) + std::string(static_cast<std::size_t>(-e), '0') + d;
  } else {
    text += d.substr(0, 1);
    if (n > 1) text += std::string(separator) + d.substr(1);
    text += "E" + std::to_string(e - 1);
  }
  return text;
}

Answer Compute(std::string_view radicand_text, std::string_view places_text,
               std::string_view separator, std::int32_t max_loops) {
  const std::optional<ReadValue> read = ReadRadicandText(radicand_text, separator);
  if (!read) return Failure(Quoted(radicand_text, kRadicandError));
  // Rounded to 64 bits when read, to a double when stored.
  const std::optional<double> stored =
      read->magnitude == 0 ? std::optional<double>(0.0) : StoreDouble(Extended(read->magnitude));
  // The 80-bit range is wider than a double's, so a text such as "1E400" reads well and overflows
  // only here.
  if (!stored) return Failure("Gleitkommaüberlauf");
  const double radicand = read->negative ? -*stored : *stored;
  const std::optional<std::int32_t> places = ReadPlacesText(places_text);
  if (!places) return Failure(Quoted(places_text, kPlacesError));

  const Result result = HeronRoot(radicand, *places, max_loops);
  switch (result.outcome) {
    case Outcome::kRoot:
      return {true, GeneralText(result.root, separator), std::to_string(result.loops), ""};
    case Outcome::kZeroDivide:
      return Failure("Gleitkommadivision durch Null");
    case Outcome::kOverflow:
      return Failure("Gleitkommaüberlauf");
    case Outcome::kInvalidOp:
      return Failure("Ungültige Gleitkommaoperation");
    case Outcome::kNoConvergence:
      break;
  }
  // Reached only when the iteration ran out of loops; the sign of the radicand decides which
  // reason is given.
  return Failure(radicand < 0 ? "Eine negative Zahl hat keine reelle Wurzel"
                              : "Die gewünschte Genauigkeit ist nicht erreichbar: die Näherung "
                                "kommt nicht mehr weiter");
}

}  // namespace heron::reference
