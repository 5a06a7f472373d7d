// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/win32/error_box.h"

#include <algorithm>

#include "core/texts/texts.h"
#include "core/window/keys.h"
#include "gui/win32/base_window.h"
#include "gui/win32/keys.h"
#include "gui/win32/resource.h"
#include "platform/windows/wide_text.h"

namespace heron {
namespace {

// Text for a multi-line edit control: its lines end in "\r\n".
std::wstring ForEditControl(std::string_view text) {
  std::wstring wide;
  for (wchar_t c : ToWide(text)) {
    if (c == L'\n') wide.push_back(L'\r');
    wide.push_back(c);
  }
  return wide;
}

void CopyToClipboard(HWND owner, const std::string& text) {
  const std::wstring wide = ToWide(text);
  if (!OpenClipboard(owner)) return;
  EmptyClipboard();
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t))) {
    auto* target = static_cast<wchar_t*>(GlobalLock(memory));
    std::copy(wide.c_str(), wide.c_str() + wide.size() + 1, target);
    GlobalUnlock(memory);
    if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
  }
  CloseClipboard();
}

// The box of one error, while it is open.
class ErrorDialog : public BaseDialog<ErrorDialog>, public KeyedBox {
 public:
  ErrorDialog(HWND window, const std::wstring& title, const ErrorBox& box)
      : window_(window), title_(title), box_(box) {}

  void Run(HINSTANCE instance, HWND owner) {
    if (window_ != nullptr) EnableWindow(window_, FALSE);
    MessageBeep(MB_ICONHAND);
    RunModal(instance, IDD_ERROR, owner);
    if (window_ != nullptr) EnableWindow(window_, TRUE);
  }

 private:
  friend class BaseDialog<ErrorDialog>;

  INT_PTR Handle(UINT message, WPARAM w, LPARAM) {
    switch (message) {
      case WM_INITDIALOG: {
        SetWindowTextW(dialog_, title_.c_str());
        SendDlgItemMessageW(dialog_, IDC_ERROR_ICON, STM_SETICON,
                            reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_HAND)), 0);
        SetDlgItemTextW(dialog_, IDOK, ToWide(texts::kOk).c_str());
        const std::wstring shown = ForEditControl(box_.shown);
        SetDlgItemTextW(dialog_, IDC_ERROR_TEXT, shown.c_str());
        LayOut(shown);
        SetFocus(GetDlgItem(dialog_, IDOK));
        return FALSE;  // the focus is set
      }
      case WM_COMMAND:
        // OK, Enter, Space, Escape and the close box alike.
        if (LOWORD(w) != IDOK && LOWORD(w) != IDCANCEL) return FALSE;
        End();
        return TRUE;
      default:
        return FALSE;
    }
  }

  // The window takes input again before the box goes, so that it is the one
  // activated.
  void End() {
    if (window_ != nullptr) EnableWindow(window_, TRUE);
    EndDialog(dialog_, IDOK);
  }

  bool KeyDown(const MSG& message, const Keystroke& stroke) override {
    // Ctrl+C copies the whole text, as in a message box.
    if (stroke.key == Key::kLetter && stroke.letter == 'C' && stroke.control &&
        message.message == WM_KEYDOWN) {
      CopyToClipboard(dialog_, box_.text);
      return true;
    }
    return FollowBoxKeyRules(dialog_, stroke, KeyPlace::kErrorBox, IDOK, IDCANCEL);
  }

  void LayOut(const std::wstring& shown);

  HWND window_;
  const std::wstring& title_;
  const ErrorBox& box_;
};

// The box as high as its text needs, within the screen: the resource gives
// the widths and margins, the text its height.
void ErrorDialog::LayOut(const std::wstring& shown) {
  HWND dialog = dialog_;
  const auto rect_of = [dialog](int id) {
    RECT r;
    GetWindowRect(GetDlgItem(dialog, id), &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
  };
  RECT units{0, 0, 4, 8};  // a character's width and height in pixels
  MapDialogRect(dialog, &units);
  const int gap = units.bottom;
  MONITORINFO monitor{sizeof monitor, {}, {}, 0};
  GetMonitorInfoW(MonitorFromWindow(window_ ? window_ : dialog, MONITOR_DEFAULTTONEAREST),
                  &monitor);
  const RECT work = monitor.rcWork;

  HWND text = GetDlgItem(dialog, IDC_ERROR_TEXT);
  const RECT text_rect = rect_of(IDC_ERROR_TEXT);
  const int length = static_cast<int>(shown.size());
  HDC dc = GetDC(text);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0)));
  // As wide as a line of the text needs, at most the resource's width.
  constexpr UINT kFormat = DT_CALCRECT | DT_EDITCONTROL | DT_NOPREFIX | DT_EXPANDTABS;
  RECT line{0, 0, 0, 0};
  DrawTextW(dc, shown.c_str(), length, &line, kFormat | DT_SINGLELINE);
  const int width =
      std::min<int>(text_rect.right - text_rect.left, static_cast<int>(line.right) + units.right);
  RECT needed{0, 0, width, 0};
  DrawTextW(dc, shown.c_str(), length, &needed, kFormat | DT_WORDBREAK);
  SelectObject(dc, old);
  ReleaseDC(text, dc);
  const RECT ok_rect = rect_of(IDOK);
  const int ok_height = ok_rect.bottom - ok_rect.top;
  // What the rest of the box takes, frame and caption included.
  const auto style = static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE));
  const auto ex_style = static_cast<DWORD>(GetWindowLongW(dialog, GWL_EXSTYLE));
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, style, FALSE, ex_style);
  const int rest = (frame.bottom - frame.top) + text_rect.top + gap + ok_height + gap;
  const int most = (work.bottom - work.top) - rest;
  const int text_height =
      std::max<int>(units.bottom, std::min<int>(static_cast<int>(needed.bottom) + 2, most));
  if (needed.bottom + 2 > most) {  // too long even so: the text scrolls
    SetWindowLongW(text, GWL_STYLE, GetWindowLongW(text, GWL_STYLE) | WS_VSCROLL);
  }
  int y = text_rect.top;
  SetWindowPos(text, nullptr, text_rect.left, y, width, text_height,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  y += text_height + gap;
  RECT client;
  GetClientRect(dialog, &client);
  const int ok_width = ok_rect.right - ok_rect.left;
  const int client_width = std::max<int>(text_rect.left + width + (client.right - text_rect.right),
                                         ok_width + 2 * text_rect.left);
  SetWindowPos(GetDlgItem(dialog, IDOK), nullptr, (client_width - ok_width) / 2, y, 0, 0,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
  RECT outer{0, 0, client_width, y + ok_height + gap};
  AdjustWindowRectEx(&outer, style, FALSE, ex_style);
  const int outer_width = outer.right - outer.left;
  const int outer_height = outer.bottom - outer.top;
  SetWindowPos(dialog, nullptr, work.left + (work.right - work.left - outer_width) / 2,
               work.top + (work.bottom - work.top - outer_height) / 2, outer_width, outer_height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void ShowErrorBox(HINSTANCE instance, HWND owner, HWND window, const std::wstring& title,
                  const ErrorBox& box) {
  ErrorDialog dialog(window, title, box);
  dialog.Run(instance, owner);
}

}  // namespace heron
