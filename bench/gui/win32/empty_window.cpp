// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the Windows start-up figure: an empty Win32 window of the
// window's size, place and colour that shows one line of text in the
// window's font, shown and painted, until it is closed.
#include <windows.h>

#include "core/window/design.h"

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_CTLCOLORSTATIC:
      SetBkMode(reinterpret_cast<HDC>(w), TRANSPARENT);
      return static_cast<LRESULT>(GetClassLongPtrW(window, GCLP_HBRBACKGROUND));
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, w, l);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  using heron::design::kWindowColour;
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance;
  window_class.hbrBackground =
      CreateSolidBrush(RGB(kWindowColour.red, kWindowColour.green, kWindowColour.blue));
  window_class.lpszClassName = L"EmptyWindow";
  RegisterClassW(&window_class);
  HWND window =
      CreateWindowExW(0, L"EmptyWindow", L"Empty", WS_OVERLAPPEDWINDOW, heron::design::kPosition.x,
                      heron::design::kPosition.y, heron::design::kOuterSize.width,
                      heron::design::kOuterSize.height, nullptr, nullptr, instance, nullptr);
  HWND label = CreateWindowExW(0, L"STATIC", L"Eingabe", WS_CHILD | WS_VISIBLE, 8, 8, 59, 20,
                               window, nullptr, instance, nullptr);
  HFONT font = CreateFontW(-heron::design::kWindowFont.height, 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                           FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
