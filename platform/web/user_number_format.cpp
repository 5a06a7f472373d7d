// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user_number_format.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

namespace heron {
namespace {

// The browser's language writes a number with a fraction and a long integer
// so; the program reads its separators and grouping from them. In Latin
// digits, whatever digits the language uses, since the fields take those.
// clang-format off: the body is JavaScript.
EM_JS(char*, ReadBrowserNumberSamples, (), {
  var decimal = "";
  var grouped = "";
  try {
    var language = typeof navigator !== "undefined" ? navigator.language : undefined;
    var format = new Intl.NumberFormat(language, {numberingSystem : "latn"});
    format.formatToParts(1.5).forEach(function(part) {
      if (part.type === "decimal") decimal = part.value;
    });
    grouped = format.format(1234567890);
  } catch (error) {
  }
  return allocateUTF8(decimal + "\n" + grouped);
});
// clang-format on

}  // namespace

NumberFormat UserNumberFormat() {
  char* written = ReadBrowserNumberSamples();
  const std::string text(written);
  std::free(written);
  const std::string_view samples(text);
  const std::size_t line = std::min(samples.find('\n'), samples.size());
  return NumberFormatFromSamples(samples.substr(0, line),
                                 samples.substr(std::min(line + 1, samples.size())));
}

}  // namespace heron
