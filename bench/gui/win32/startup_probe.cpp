// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a Windows program and prints the milliseconds until its first
// window is shown and has been painted, then closes it.
// Usage: startup-probe PROGRAM.EXE
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// Times a child process from just before CreateProcessW until one of its visible top-level windows
// answers a message. The main loop passes a Search to EnumWindows, and FindShown fills in its
// found member once a visible window's process id matches. SendMessageTimeoutW then waits for that
// window's thread. Between tries the loop waits a millisecond on the process itself, which keeps
// it from spinning and also notices a program that ended early.
struct Search {
  DWORD process;
  HWND found;
};

BOOL CALLBACK FindShown(HWND window, LPARAM l) {
  auto* search = reinterpret_cast<Search*>(l);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != search->process || !IsWindowVisible(window)) return TRUE;
  search->found = window;
  // FALSE ends the enumeration, so found keeps the first match.
  return FALSE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: startup-probe PROGRAM.EXE\n");
    return 2;
  }
  std::wstring path;
  for (const char* c = argv[1]; *c != '\0'; ++c) path.push_back(*c == '/' ? L'\\' : *c);
  // An absolute Unix path is put on drive Z:, so /opt/a.exe becomes Z:\opt\a.exe.
  if (argv[1][0] == '/') path = L"Z:" + path;
  // The quotes keep a path with blanks in one piece; CreateProcessW needs a writable command line,
  // hence the string's own buffer.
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
    // Shown, and painted once the program answers a message sent after it.
    DWORD_PTR result = 0;
    if (search.found != nullptr &&
        SendMessageTimeoutW(search.found, WM_NULL, 0, 0, SMTO_BLOCK, 5000, &result) != 0) {
      break;
    }
    if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) {
      std::fprintf(stderr, "startup-probe: %s ended without a window\n", argv[1]);
      return 1;
    }
  }
  QueryPerformanceCounter(&now);
  std::printf("%.3f\n", 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) /
                            static_cast<double>(frequency.QuadPart));
  PostMessageW(search.found, WM_CLOSE, 0, 0);
  WaitForSingleObject(process.hProcess, 5000);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return 0;
}
