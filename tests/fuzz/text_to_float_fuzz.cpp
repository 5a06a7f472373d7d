// SPDX-License-Identifier: GPL-3.0-or-later
// Any text either converts or is refused with the message that quotes it.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/errors.h"
#include "tests/fuzz/fuzz_check.h"
#include "ui/conversions.h"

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
    } catch (const heron::EConvertError& error) {
      FUZZ_CHECK(error.message() == "'" + text + "' ist kein gültiger Gleitkommawert");
    }
  }
  return 0;
}
