// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/win32/progress_box.h"

#include <commctrl.h>

#include "core/texts/texts.h"
#include "gui/win32/identifiers.h"
#include "gui/win32/resource.h"
#include "platform/windows/wide_text.h"

namespace heron {

// Shows a modal progress dialog and passes a cancel request to the caller's callback. Run stores
// the texts and the callback first, because Handle reads them once the dialog exists. Cancelling
// merely calls the callback; the box stays open until End is reached through Close.
bool ProgressBox::RegisterClass(HINSTANCE instance) {
  WNDCLASSEXW progress = ProgramClass(instance, DefDlgProcW, kProgressClass);
  // DefDlgProcW keeps its own state in these extra window bytes, so a class built on it must
  // reserve them.
  progress.cbWndExtra = DLGWINDOWEXTRA;
  progress.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  return RegisterClassExW(&progress) != 0;
}

void ProgressBox::Run(HINSTANCE instance, HWND owner, std::wstring title, std::wstring text,
                      std::function<void()> cancel) {
  title_ = std::move(title);
  text_ = std::move(text);
  cancel_ = std::move(cancel);
  RunModal(instance, IDD_PROGRESS, owner);
}

void ProgressBox::Update(std::string_view text) {
  // Without a dialog the text is dropped, not kept for a later one.
  if (dialog_ != nullptr) SetDlgItemTextW(dialog_, IDC_PROGRESS_TEXT, ToWide(text).c_str());
}

void ProgressBox::Close() { End(); }

void ProgressBox::End() {
  if (dialog_ != nullptr) EndDialog(dialog_, 0);
}

INT_PTR ProgressBox::Handle(UINT message, WPARAM w, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      SetWindowTextW(dialog_, title_.c_str());
      SetDlgItemTextW(dialog_, IDC_PROGRESS_TEXT, text_.c_str());
      SetDlgItemTextW(dialog_, IDCANCEL, ToWide(texts::kCancel).c_str());
      SendDlgItemMessageW(dialog_, IDC_PROGRESS_BAR, PBM_SETMARQUEE, TRUE, 30);
      return TRUE;
    case WM_COMMAND:
      // An empty std::function would throw when called, so a box run without a callback ignores
      // the button.
      if (LOWORD(w) == IDCANCEL && cancel_) cancel_();
      return TRUE;
    default:
      return FALSE;
  }
}

bool ProgressBox::KeyDown(const MSG&, const Keystroke& stroke) {
  return FollowBoxKeyRules(dialog_, stroke, KeyPlace::kProgressBox, IDCANCEL, IDCANCEL);
}

}  // namespace heron
