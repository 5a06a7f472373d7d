// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the numeric environment, the title, the window from its design,
// then the message loop until the window closes.
#include <windows.h>
// After windows.h, which they build on.
#include <commctrl.h>
#include <objbase.h>

#include <exception>
#include <string>

#include "core/run/numeric_environment.h"
#include "core/texts/texts.h"
#include "core/window/title.h"
#include "gui/win32/main_window.h"
#include "platform/executable_path.h"
#include "platform/windows/wide_text.h"

namespace {

int FailStartup(const std::wstring& reason) {
  MessageBoxW(nullptr, reason.c_str(), heron::ToWide(heron::texts::kApplicationError).c_str(),
              MB_OK | MB_ICONSTOP);
  return 1;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  heron::EstablishNumericEnvironment();
  // Screen readers' names for the fields come through COM.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&controls);

  int code = 0;
  try {
    const std::wstring title = heron::ToWide(heron::TitleFromPath(heron::ExecutablePath("heron")));
    heron::TForm1 Form1(instance, title);
    if (!Form1.Create()) {
      code = FailStartup(heron::ToWide(heron::texts::kWindowNotCreated));
    } else {
      // The show value the program was started with: normal, maximised or
      // minimised.
      Form1.Show(show);
      MSG message;
      while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (Form1.PreTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
      code = static_cast<int>(message.wParam);
    }
  } catch (const std::exception& error) {
    code = FailStartup(heron::ToWide(error.what()));
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return code;
}
