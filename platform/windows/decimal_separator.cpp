// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/decimal_separator.h"

#include <windows.h>

#include "core/separator.h"
#include "platform/windows/wide_text.h"

namespace heron {

std::string UserDecimalSeparator() {
  // The user's own setting, where the regional settings keep it; read there
  // first, since a process may go on seeing a cached copy through the
  // locale functions after a change. The user's locale gives it otherwise.
  wchar_t setting[16] = {};
  DWORD size = sizeof setting;
  if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\International", L"sDecimal", RRF_RT_REG_SZ,
                   nullptr, setting, &size) != ERROR_SUCCESS &&
      GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, setting,
                      static_cast<int>(std::size(setting))) == 0) {
    return ".";
  }
  return SeparatorFromSetting(ToUtf8(setting));
}

}  // namespace heron
