#pragma once

// The radicand's conversion yields a value of the 80-bit extended format,
// which is rounded again when it is stored as a double. Here that format is
// the x87 one; this header is the one place of the conversions that knows.

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "heron needs long double to be the x87 80-bit extended format with a 64-bit "
              "significand (as on x86-64 Linux); port ui/extended.h to this platform");

namespace heron::extended {

using Extended = long double;

// Storing rounds to a double; a magnitude beyond the double range gives an
// infinity, which the caller turns into an overflow error.
inline double Store(Extended value) { return static_cast<double>(value); }

// The decimal value digits × 10^exponent, rounded once to the extended
// format. `digits` is non-empty and starts with a nonzero digit. A magnitude
// too small for the format gives zero; false means beyond its range.
inline bool DecimalToExtended(std::string_view digits, std::int64_t exponent, bool negative,
                              Extended& value) {
  constexpr int kExactPowers = 27;  // 10^27 still fits a 64-bit significand
  if (digits.size() <= 19 && exponent >= -kExactPowers && exponent <= kExactPowers) {
    std::uint64_t mantissa = 0;
    for (char c : digits) mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
    Extended power = 1;
    for (std::int64_t i = exponent < 0 ? -exponent : exponent; i > 0; --i) power *= 10;
    // One rounding of exact operands: this is the correctly rounded value.
    value = exponent < 0 ? mantissa / power : mantissa * power;
  } else {
    // The C library's conversion is exact; its "C" locale keeps the point
    // whatever the process locale is (and costs nothing to make).
    const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    char small[96];
    std::string large;
    char* text = small;
    if (digits.size() + 24 > sizeof small) {
      large.resize(digits.size() + 24);
      text = large.data();
    }
    char* end = std::copy(digits.begin(), digits.end(), text);
    *end++ = 'e';
    end = std::to_chars(end, end + 21, exponent).ptr;
    *end = '\0';
    errno = 0;
    value = strtold_l(text, nullptr, c_locale);
    const bool out_of_range = errno == ERANGE;
    freelocale(c_locale);
    if (out_of_range) {
      // Only the magnitude tells an underflow from an overflow here.
      if (exponent + static_cast<std::int64_t>(digits.size()) > 0) return false;
      value = 0;
    }
  }
  if (negative) value = -value;
  return true;
}

}  // namespace heron::extended
