// SPDX-License-Identifier: GPL-3.0-or-later
// Any text either converts or is refused with the message that quotes it;
// an accepted decimal text reads back from the integer's own text.
#include <cstdint>
#include <string>

#include "core/numbers/conversions.h"
#include "core/texts/errors.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const std::int32_t value = heron::TextToInteger(text);
    FUZZ_CHECK(heron::TextToInteger(heron::IntegerToText(value)) == value);
    FUZZ_CHECK(!text.empty() && text.back() != ' ');
  } catch (const heron::EConvertError& error) {
    FUZZ_CHECK(error.message() == "'" + text + "' ist kein gültiger Integerwert");
  }
  return 0;
}
