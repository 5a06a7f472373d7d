// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string>

#include "core/form/command_runner.h"

namespace heron {

// Shows the box modally: owned by `owner`, captioned with `title`, with the
// stop icon and one OK button, while `window` takes no input. It fits the
// screen of `window`, and Ctrl+C copies the whole text, also of a shortened
// one.
void ShowErrorBox(HINSTANCE instance, HWND owner, HWND window, const std::wstring& title,
                  const ErrorBox& box);

}  // namespace heron
