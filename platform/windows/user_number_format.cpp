// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user_number_format.h"

#include <windows.h>

#include "core/numbers/grouping.h"
#include "core/numbers/separator.h"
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

}  // namespace

NumberFormat UserNumberFormat() {
  NumberFormat format;
  std::string setting;
  if (UserSetting(L"sDecimal", LOCALE_SDECIMAL, setting)) {
    format.decimal_separator = SeparatorFromSetting(setting);
  }
  std::string grouping;
  if (UserSetting(L"sThousand", LOCALE_STHOUSAND, format.group_separator) &&
      UserSetting(L"sGrouping", LOCALE_SGROUPING, grouping)) {
    format.group_sizes = GroupSizesOfWindowsSetting(grouping);
  } else {
    format.group_separator.clear();
  }
  return format;
}

}  // namespace heron
