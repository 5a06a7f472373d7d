// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a Windows program and prints the milliseconds until its first
// window is shown and has been painted, then closes it: painted once the
// pixel at the window's centre shows the design's window green, which both
// the program and its floor paint.
// Usage: startup-probe PROGRAM.EXE
#include <windows.h>

#include <cstdio>
#include <string>

#include "core/window/design.h"

namespace {

// Launches the program named on the command line, then polls in one loop: FindShown picks a
// visible top-level window of the process whose id Search carries in, and Painted samples that
// window's centre. The clock stops once both succeed.
struct Search {
  DWORD process;
  HWND found;
};

BOOL CALLBACK FindShown(HWND window, LPARAM l) {
  auto* search = reinterpret_cast<Search*>(l);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  // TRUE goes on to the next window; the FALSE below ends the enumeration, so the first match is
  // the one kept.
  if (process != search->process || !IsWindowVisible(window)) return TRUE;
  search->found = window;
  return FALSE;
}

bool Painted(HWND window) {
  RECT client{};
  if (!GetClientRect(window, &client)) return false;
  POINT centre{(client.left + client.right) / 2, (client.top + client.bottom) / 2};
  // The pixel is read from the screen's device context, which needs screen coordinates instead of
  // the client area's.
  ClientToScreen(window, &centre);
  HDC screen = GetDC(nullptr);
  const COLORREF pixel = GetPixel(screen, centre.x, centre.y);
  ReleaseDC(nullptr, screen);
  using heron::design::kWindowColour;
  return pixel == RGB(kWindowColour.red, kWindowColour.green, kWindowColour.blue);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: startup-probe PROGRAM.EXE\n");
    return 2;
  }
  std::wstring path;
  // A Unix-style path is accepted too: "/tmp/a.exe" becomes "\tmp\a.exe" here and "Z:\tmp\a.exe"
  // on the next line.
  for (const char* c = argv[1]; *c != '\0'; ++c) path.push_back(*c == '/' ? L'\\' : *c);
  if (argv[1][0] == '/') path = L"Z:" + path;
  // The quotes keep a path with blanks together as the program's first argument.
  std::wstring command = L"\"" + path + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  LARGE_INTEGER frequency, start, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  if (!CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::fprintf(stderr, "startup-probe: cannot start %s\n", argv[1]);
    return 1;
  }
  Search search{process.dwProcessId, nullptr};
  for (;;) {
    EnumWindows(FindShown, reinterpret_cast<LPARAM>(&search));
    if (search.found != nullptr && Painted(search.found)) break;
    // The wait of one millisecond is both the pause between two polls and the test for a process
    // that has ended.
    if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) {
      std::fprintf(stderr, "startup-probe: %s ended without a window\n", argv[1]);
      return 1;
    }
  }
  QueryPerformanceCounter(&now);
  std::printf("%.3f\n", 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) /
                            static_cast<double>(frequency.QuadPart));
  // Posting does not wait for the window's answer, so the process gets up to five seconds to end.
  PostMessageW(search.found, WM_CLOSE, 0, 0);
  WaitForSingleObject(process.hProcess, 5000);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return 0;
}
