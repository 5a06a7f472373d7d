// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/number_format.h"

#include <windows.h>

#include <climits>

#include "core/conversions.h"
#include "core/grouping.h"
#include "core/separator.h"
#include "platform/windows/wide_text.h"

namespace heron {
namespace {

// A setting of the user's regional settings. The user's own value, where
// the regional settings keep it, is read first, since a process may go on
// seeing a cached copy through the locale functions after a change; the
// user's locale gives it otherwise.
bool UserSetting(const wchar_t* name, LCTYPE type, std::string& value) {
  wchar_t setting[32] = {};
  DWORD size = sizeof setting;
  if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\International", name, RRF_RT_REG_SZ, nullptr,
                   setting, &size) != ERROR_SUCCESS &&
      GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, setting,
                      static_cast<int>(std::size(setting))) == 0) {
    return false;
  }
  value = ToUtf8(setting);
  return true;
}

// Windows writes grouping as "3;0" (threes throughout) or "3" (one group of
// three); the C library as "\3" and "\3\177".
std::string GroupSizes(std::string_view windows) {
  std::string sizes;
  int size = 0;
  for (char c : windows) {
    if (c >= '0' && c <= '9') {
      size = size * 10 + (c - '0');
    } else if (c == ';') {
      sizes.push_back(static_cast<char>(size));
      size = 0;
    }
  }
  if (size == 0 && !sizes.empty()) return sizes;  // the last group repeats
  sizes.push_back(static_cast<char>(size));
  sizes.push_back(static_cast<char>(CHAR_MAX));
  return sizes;
}

}  // namespace

std::string UserDecimalSeparator() {
  std::string setting;
  if (!UserSetting(L"sDecimal", LOCALE_SDECIMAL, setting)) return ".";
  return SeparatorFromSetting(setting);
}

std::string GroupedByUser(std::int64_t value) {
  std::string separator, grouping;
  if (!UserSetting(L"sThousand", LOCALE_STHOUSAND, separator) ||
      !UserSetting(L"sGrouping", LOCALE_SGROUPING, grouping)) {
    return IntegerToText(value);
  }
  return GroupDigits(value, separator, GroupSizes(grouping));
}

}  // namespace heron
