// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/win32/taskbar_window.h"

#include "gui/win32/identifiers.h"

namespace heron {
namespace {

// Posted to itself to pass its activation on.
constexpr UINT kActivateLast = WM_APP + 2;

}  // namespace

// Stands in for the whole program on the taskbar and passes what happens to its button on to the
// main window. Restoring and minimising show and hide that window, and closing is posted to it as
// WM_CLOSE. Activation goes by a posted message to the popup last in use, or to the main window if
// there is none. While no main window is set, these steps leave it out.
TaskbarWindow::~TaskbarWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
}

bool TaskbarWindow::Create(HINSTANCE instance, const std::wstring& title) {
  const WNDCLASSEXW application = ProgramClass(instance, Procedure, kApplicationClass);
  if (RegisterClassExW(&application) == 0) return false;
  // Of no size, so that only its taskbar button shows.
  CreateWindowExW(0, kApplicationClass, title.c_str(),
                  WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                  GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                  nullptr, nullptr, instance, this);
  return window_ != nullptr;
}

LRESULT TaskbarWindow::Handle(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_SYSCOMMAND:
      // Windows uses the low four bits of the command itself, so they are masked off before
      // comparing.
      switch (w & 0xFFF0) {
        case SC_RESTORE: {
          // Restored first, since the activation posted below should find this window no longer
          // minimised.
          const LRESULT result = DefWindowProcW(window_, message, w, l);
          if (main_ != nullptr) {
            ShowWindow(main_, SW_SHOW);
            PostMessageW(window_, kActivateLast, 0, 0);
          }
          return result;
        }
        case SC_MINIMIZE:
          // Hides the main window only; the default handling after the break minimises this one.
          if (main_ != nullptr) ShowWindow(main_, SW_HIDE);
          break;
        case SC_CLOSE:
          if (main_ != nullptr) PostMessageW(main_, WM_CLOSE, 0, 0);
          return 0;
        default:
          break;
      }
      break;
    case WM_CLOSE:
      if (main_ != nullptr) PostMessageW(main_, WM_CLOSE, 0, 0);
      return 0;
    case WM_ACTIVATE:
      // The program's active window is the main window or its box.
      if (LOWORD(w) != WA_INACTIVE && !IsIconic(window_)) {
        // Posted, so that the focus moves on after the current activation has finished.
        PostMessageW(window_, kActivateLast, 0, 0);
      }
      return 0;
    case kActivateLast: {
      HWND last = GetLastActivePopup(window_);
      // GetLastActivePopup returns the window itself when no popup it owns was active last.
      if (last == window_) last = main_;
      // A main window disabled by a modal box is not brought forward.
      if (last != nullptr && IsWindowVisible(last) && IsWindowEnabled(last)) {
        SetForegroundWindow(last);
      }
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcW(window_, message, w, l);
}

}  // namespace heron
