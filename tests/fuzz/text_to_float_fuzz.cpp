// SPDX-License-Identifier: GPL-3.0-or-later
// Any text either converts or is refused with the message that quotes it;
// what converts has the value that the C library's conversion to the x87
// 80-bit type gives, where there is one.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/numbers/conversions.h"
#include "core/texts/errors.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// The same text for strtold: the point as separator, no blanks around.
void ExpectTheCLibrarysValue(const std::string& text, const char* separator,
                             const heron::Extended& value) {
#if HERON_HAVE_X87
  // Below the normal range the C library keeps a subnormal where we give 0.
  if (value.significand == 0) return;
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') continue;
    if (text[i] == separator[0]) {
      plain += '.';
    } else {
      plain += text[i];
    }
  }
  const long double expected = std::strtold(plain.c_str(), nullptr);
  FUZZ_CHECK(std::ldexp(static_cast<long double>(value.significand), value.exponent) ==
             std::fabs(expected));
  FUZZ_CHECK(value.negative == std::signbit(expected));
#else
  (void)text, (void)separator, (void)value;
#endif
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const char* separator : {",", "."}) {
    try {
      const heron::Extended value = heron::TextToFloat(text, separator);
      // Zero, or a normal value of the 80-bit format with all 64 bits.
      FUZZ_CHECK(value.significand == 0
                     ? value.exponent == 0
                     : value.significand >> 63 != 0 && value.exponent + 63 >= -16382 &&
                           value.exponent + 63 <= 16383);
      // Every accepted text holds a digit or the separator, and nothing but
      // the grammar's characters.
      FUZZ_CHECK(text.find_first_of("0123456789") != std::string::npos ||
                 text.find(separator) != std::string::npos);
      FUZZ_CHECK(text.find_first_not_of("0123456789+-eE ,.") == std::string::npos);
      ExpectTheCLibrarysValue(text, separator, value);
    } catch (const heron::EConvertError& error) {
      FUZZ_CHECK(error.message() == "'" + text + "' ist kein gültiger Gleitkommawert");
    }
  }
  return 0;
}
