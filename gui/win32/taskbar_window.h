// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string>

#include "gui/win32/base_window.h"

namespace heron {

// The application window: hidden, captioned with the title and carrying the
// icon, it gives the program its one taskbar button, owns the main window
// and every box, and acts on the program as on one window: restoring shows
// the main window again, minimising hides it, closing closes it.
class TaskbarWindow : public BaseWindow<TaskbarWindow> {
 public:
  TaskbarWindow() = default;
  ~TaskbarWindow();
  TaskbarWindow(const TaskbarWindow&) = delete;
  TaskbarWindow& operator=(const TaskbarWindow&) = delete;

  bool Create(HINSTANCE instance, const std::wstring& title);
  // The window the button stands for, or none once it is gone.
  void SetMain(HWND main) { main_ = main; }

 private:
  friend class BaseWindow<TaskbarWindow>;

  LRESULT Handle(UINT message, WPARAM w, LPARAM l);

  HWND main_ = nullptr;
};

}  // namespace heron
