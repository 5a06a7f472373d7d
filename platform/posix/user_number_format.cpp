// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user_number_format.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>

#include "core/numbers/separator.h"
#include "platform/posix/locale_format.h"

namespace heron {
namespace {

// The locale the C library takes numbers from: the first of LC_ALL,
// LC_NUMERIC and LANG that is set.
std::string UserLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

}  // namespace

NumberFormat NumberFormatOf(std::string_view locale_name) {
  const std::string name(locale_name);
  locale_t locale = newlocale(LC_NUMERIC_MASK, name.c_str(), locale_t{});
  if (locale == locale_t{}) return {};
  NumberFormat format{SeparatorFromSetting(nl_langinfo_l(RADIXCHAR, locale)),
                      nl_langinfo_l(THOUSEP, locale), nl_langinfo_l(GROUPING, locale)};
  freelocale(locale);
  return format;
}

NumberFormat UserNumberFormat() { return NumberFormatOf(UserLocaleName()); }

}  // namespace heron
