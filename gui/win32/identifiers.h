// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a test finds the program's windows by: their classes, and the
// identifiers of the controls.

#include "core/window/design.h"

namespace heron {

// The identifier of each control with a window of its own: its row of the
// design after kFirstControlId.
inline constexpr int kFirstControlId = 100;
constexpr int ControlId(design::Control control) {
  return kFirstControlId + static_cast<int>(design::IndexOf(control));
}

// The window classes: the application window, which gives the program its
// one taskbar button, the main window and the progress window.
inline constexpr wchar_t kApplicationClass[] = L"HeronApplication";
inline constexpr wchar_t kFormClass[] = L"HeronForm";
inline constexpr wchar_t kProgressClass[] = L"HeronProgress";

}  // namespace heron
