// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "gui/win32/base_window.h"
#include "gui/win32/keys.h"

namespace heron {

// The progress window of a long run: its text with the loop count, a
// moving bar and "Abbrechen", from its resource, in a class of its own.
class ProgressBox : public BaseDialog<ProgressBox>, public KeyedBox {
 public:
  // The window class of the box, with the program's icon.
  static bool RegisterClass(HINSTANCE instance);

  // Modal over `owner` until Close: the window takes no input meanwhile.
  // The button, Escape, Enter and the close box call `cancel`.
  void Run(HINSTANCE instance, HWND owner, std::wstring title, std::wstring text,
           std::function<void()> cancel);
  void Update(std::string_view text);
  void Close();

 private:
  friend class BaseDialog<ProgressBox>;

  INT_PTR Handle(UINT message, WPARAM w, LPARAM l);
  void End();
  bool KeyDown(const MSG& message, const Keystroke& stroke) override;

  std::wstring title_;
  std::wstring text_;
  std::function<void()> cancel_;
};

}  // namespace heron
