// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window or a dialog and the object of ours behind it, after the classic
// samples' BaseWindow: its procedure finds the object, which the window's
// creation hands over, and calls the object's Handle. Nothing thrown passes
// into Windows' frames.

#include <windows.h>

#include <exception>
#include <type_traits>

#include "gui/win32/keys.h"

namespace heron {

// A window class of the program's, with its icon and the arrow cursor.
inline WNDCLASSEXW ProgramClass(HINSTANCE instance, WNDPROC procedure, const wchar_t* name) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = instance;
  window_class.hIcon = LoadIconW(instance, L"MAINICON");
  window_class.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                                       GetSystemMetrics(SM_CXSMICON),
                                                       GetSystemMetrics(SM_CYSMICON), 0));
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.lpszClassName = name;
  return window_class;
}

template <typename T>
class BaseWindow {
 public:
  HWND handle() const { return window_; }

 protected:
  BaseWindow() = default;
  ~BaseWindow() = default;

  // The procedure of the window class; the object is CreateWindowEx's last
  // argument, and lets go of the window when it is gone.
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
      auto* self = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
      self->window_ = window;
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<T*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, w, l);
    if (message == WM_NCDESTROY) {
      self->window_ = nullptr;
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      return DefWindowProcW(window, message, w, l);
    }
    try {
      return self->Handle(message, w, l);
    } catch (const std::exception&) {
      return message == WM_CREATE ? -1 : 0;
    }
  }

  HWND window_ = nullptr;
};

template <typename T>
class BaseDialog {
 public:
  HWND handle() const { return dialog_; }

 protected:
  BaseDialog() = default;
  ~BaseDialog() = default;

  // Runs the dialog of the resource modally until it ends. A box that takes
  // the key rules has its keys first meanwhile.
  INT_PTR RunModal(HINSTANCE instance, int resource, HWND owner) {
    const BoxKeyHook keys;
    const INT_PTR result = DialogBoxParamW(instance, MAKEINTRESOURCEW(resource), owner, Procedure,
                                           reinterpret_cast<LPARAM>(static_cast<T*>(this)));
    dialog_ = nullptr;
    return result;
  }

  // A dialog whose handling throws ends.
  static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_INITDIALOG) {
      reinterpret_cast<T*>(l)->dialog_ = dialog;
      SetWindowLongPtrW(dialog, DWLP_USER, l);
    }
    auto* self = reinterpret_cast<T*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (self == nullptr) return FALSE;
    if constexpr (std::is_base_of_v<KeyedBox, T>) {
      if (message == WM_INITDIALOG) BoxKeyHook::Mark(dialog, self);
      if (message == WM_DESTROY) BoxKeyHook::Mark(dialog, nullptr);
    }
    try {
      return self->Handle(message, w, l);
    } catch (const std::exception&) {
      self->End();
      return FALSE;
    }
  }

  HWND dialog_ = nullptr;
};

}  // namespace heron
