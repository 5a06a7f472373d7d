// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/number_format.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>

#include "core/conversions.h"
#include "core/grouping.h"
#include "core/separator.h"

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

// Calls `read` with the named locale's numbers, or returns `fallback`.
template <typename Read>
std::string WithLocale(std::string_view locale_name, std::string fallback, const Read& read) {
  const std::string name(locale_name);
  locale_t locale = newlocale(LC_NUMERIC_MASK, name.c_str(), locale_t{});
  if (locale == locale_t{}) return fallback;
  std::string result = read(locale);
  freelocale(locale);
  return result;
}

}  // namespace

std::string DecimalSeparatorOf(std::string_view locale_name) {
  return WithLocale(locale_name, ".", [](locale_t locale) {
    return SeparatorFromSetting(nl_langinfo_l(RADIXCHAR, locale));
  });
}

std::string GroupedBy(std::string_view locale_name, std::int64_t value) {
  return WithLocale(locale_name, IntegerToText(value), [value](locale_t locale) {
    return GroupDigits(value, nl_langinfo_l(THOUSEP, locale), nl_langinfo_l(GROUPING, locale));
  });
}

std::string UserDecimalSeparator() { return DecimalSeparatorOf(UserLocaleName()); }

std::string GroupedByUser(std::int64_t value) { return GroupedBy(UserLocaleName(), value); }

}  // namespace heron
