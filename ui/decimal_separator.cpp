// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>

namespace heron {

// Finds a locale's decimal separator through the C library. The user's locale name comes from the
// environment, its radix character is looked up, and whatever is not one UTF-8 character gives way
// to ".".
bool IsSingleCharacter(std::string_view text) {
  if (text.empty()) return false;
  const auto lead = static_cast<unsigned char>(text[0]);
  // The lead byte sets the length: D9 gives 2, while a continuation byte such as AB gives 0 and is
  // refused.
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || length != text.size()) return false;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return false;
  }
  return true;
}

std::string DecimalSeparatorOf(std::string_view locale_name) {
  const std::string name(locale_name);
  locale_t locale = newlocale(LC_NUMERIC_MASK, name.c_str(), locale_t{});
  if (locale == locale_t{}) return ".";
  // Copied into a string because the returned pointer may not outlive the locale.
  std::string separator = nl_langinfo_l(RADIXCHAR, locale);
  freelocale(locale);
  return IsSingleCharacter(separator) ? separator : ".";
}

std::string UserDecimalSeparator() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return DecimalSeparatorOf(value);
  }
  return ".";
}

}  // namespace heron
