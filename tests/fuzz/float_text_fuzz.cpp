// SPDX-License-Identifier: GPL-3.0-or-later
// The general text of any double: at most 15 significant digits, no zeros at
// the end of a fraction, and reading it back gives the double rounded to 15
// digits (through its 18-digit expansion, as the text is made).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/numbers/conversions.h"
#include "tests/fuzz/fuzz_check.h"

#if !HERON_HAVE_X87
#error "this target compares with the x87 80-bit type"
#endif

namespace {

// The same two roundings worked on integers: glibc's 18 digits as one
// number, rounded half up at the sixteenth digit, as "d.ddddE±x".
std::string Rounded15(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17e", std::fabs(value));
  std::uint64_t digits = static_cast<std::uint64_t>(buffer[0] - '0');
  for (int i = 2; i < 19; ++i) digits = digits * 10 + static_cast<std::uint64_t>(buffer[i] - '0');
  int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
  std::uint64_t rounded = (digits + 500) / 1000;  // 15 digits, or 16 after a carry
  if (rounded == 1000000000000000) {
    rounded /= 10;
    ++exponent;
  }
  const std::string text = std::to_string(rounded);
  return (value < 0 ? "-" : "") + text.substr(0, 1) + "." + text.substr(1) + "e" +
         std::to_string(exponent);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size != sizeof(double)) return -1;
  double value;
  std::memcpy(&value, data, sizeof value);
  if (!std::isfinite(value)) return -1;

  const std::string text = heron::FloatToText(value, ",");
  const std::size_t mantissa_end = text.find('E');
  const std::string mantissa = text.substr(0, mantissa_end);
  int significant = 0;
  bool leading = true;
  for (char c : mantissa) {
    if (c < '0' || c > '9') continue;
    if (c != '0') leading = false;
    if (!leading) ++significant;
  }
  FUZZ_CHECK(significant <= 15);
  if (mantissa.find(',') != std::string::npos) FUZZ_CHECK(mantissa.back() != '0');
  FUZZ_CHECK(text.find('+') == std::string::npos);

  if (value != 0) {
    // The C library's conversion to the x87 80-bit type is the oracle here.
    const heron::Extended read = heron::TextToFloat(text, ",");
    const long double expected = std::strtold(Rounded15(value).c_str(), nullptr);
    FUZZ_CHECK(std::ldexp(static_cast<long double>(read.significand), read.exponent) ==
               std::fabs(expected));
    FUZZ_CHECK(read.negative == std::signbit(expected));
  } else {
    FUZZ_CHECK(text == "0");
  }
  return 0;
}
