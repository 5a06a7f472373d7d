// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user_number_format.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/web/number_samples.h"

namespace heron {
namespace {

// The browser's language writes a number with a fraction and a long integer
// so; the program reads its separators and grouping from them. In Latin
// digits, whatever digits the language uses, since the fields take those.
// clang-format off: the body is JavaScript.
EM_JS(char*, ReadBrowserNumberSamples, (const char* language_text), {
  var decimal = "";
  var grouped = "";
  try {
    var language = UTF8ToString(language_text) ||
                   (typeof navigator !== "undefined" ? navigator.language : undefined);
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

std::string BrowserNumberSamples(const std::string& language) {
  char* samples = ReadBrowserNumberSamples(language.c_str());
  std::string text(samples);
  std::free(samples);
  return text;
}

NumberFormat NumberFormatOfSamples(std::string_view samples) {
  const std::size_t line = std::min(samples.find('\n'), samples.size());
  return NumberFormatFromSamples(samples.substr(0, line),
                                 samples.substr(std::min(line + 1, samples.size())));
}

NumberFormat UserNumberFormat() { return NumberFormatOfSamples(BrowserNumberSamples("")); }

}  // namespace heron
