// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>

#include "core/separator.h"

namespace heron {

std::string DecimalSeparatorOf(std::string_view locale_name) {
  const std::string name(locale_name);
  locale_t locale = newlocale(LC_NUMERIC_MASK, name.c_str(), locale_t{});
  if (locale == locale_t{}) return ".";
  // The text from nl_langinfo_l belongs to the locale, so it is made into a string of its own
  // before freelocale.
  std::string separator = SeparatorFromSetting(nl_langinfo_l(RADIXCHAR, locale));
  freelocale(locale);
  return separator;
}

std::string UserDecimalSeparator() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset. The first non-empty one decides alone: if its locale
    // cannot be opened, the result is ".", with no later variable tried.
    if (value != nullptr && *value != '\0') return DecimalSeparatorOf(value);
  }
  return ".";
}

}  // namespace heron
