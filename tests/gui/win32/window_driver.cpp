// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real heron.exe the way a Windows GUI test does: finds the window
// and its controls, sends them text, clicks and key presses, and reads the
// fields and the message box back; the layout and the key scenarios are
// those of tests/gui/. Usage: heron-window-test HERON.EXE DATA_DIRECTORY
#include <windows.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <source_location>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "gui/win32/identifiers.h"
#include "tests/gui/window_data.h"

namespace {

using namespace std::chrono_literals;

int failures = 0;

#define CHECK(condition)                                         \
  do {                                                           \
    if (!(condition)) {                                          \
      ++failures;                                                \
      std::printf("FAILED line %d: %s\n", __LINE__, #condition); \
    }                                                            \
  } while (false)

#define CHECK_TEXT(actual, expected)                                                              \
  do {                                                                                            \
    const std::wstring got = (actual);                                                            \
    if (got != (expected)) {                                                                      \
      ++failures;                                                                                 \
      std::printf("FAILED line %d: %s is \"%ls\", not \"%ls\"\n", __LINE__, #actual, got.c_str(), \
                  std::wstring(expected).c_str());                                                \
    }                                                                                             \
  } while (false)

// How long a step may take: wine on a machine busy with other work can take
// seconds for what takes milliseconds otherwise.
constexpr auto kPatience = 30s;

// Waits until `done` holds, for kPatience at most or as long as given, and
// says which step it waited for in vain.
bool WaitUntil(const std::function<bool()>& done, const char* step = "",
               std::chrono::steady_clock::duration limit = kPatience,
               std::source_location where = std::source_location::current()) {
  const auto start = std::chrono::steady_clock::now();
  while (!done()) {
    if (std::chrono::steady_clock::now() - start > limit) {
      std::printf(
          "timed out after %lld s at line %u%s%s\n",
          static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(limit).count()),
          static_cast<unsigned>(where.line()), *step != '\0' ? ": " : "", step);
      return false;
    }
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// Gives the program time to handle what it was sent, where nothing visible
// is to happen.
void Settle() { std::this_thread::sleep_for(300ms); }

std::wstring TextOf(HWND window) {
  const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied =
      SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

void SetText(HWND window, const std::wstring& text) {
  SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

class Program {
 public:
  explicit Program(std::wstring path) : path_(std::move(path)) {}

  // Starts the program, with a show value as "start /min" or "start /max"
  // gives one; true once its window is up (its taskbar button alone, for a
  // minimised start).
  bool Start(WORD show = SW_SHOWNORMAL) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = show;
    std::wstring command = L"\"" + path_ + L"\"";
    if (!CreateProcessW(path_.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process_)) {
      std::printf("cannot start %ls (%lu)\n", path_.c_str(), GetLastError());
      return false;
    }
    WaitForInputIdle(process_.hProcess, 30000);
    const bool minimised = show == SW_SHOWMINNOACTIVE || show == SW_SHOWMINIMIZED;
    const bool found = WaitUntil(
        [this, minimised] {
          main_ = FindWindowW(heron::kFormClass, L"Wurzel nach Heron von Alexandria");
          application_ = main_ != nullptr ? GetWindow(main_, GW_OWNER) : nullptr;
          if (minimised) return application_ != nullptr && IsIconic(application_);
          return main_ != nullptr && IsWindowVisible(main_);
        },
        "the window to open");
    if (found && !minimised) Foreground();
    return found;
  }

  // The exit code once the program has ended, or -1.
  long Ended() {
    if (WaitForSingleObject(process_.hProcess, 60000) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
    return static_cast<long>(code);
  }

  void Foreground() {
    SetForegroundWindow(main_);
    WaitUntil([this] { return GetForegroundWindow() == main_; }, "the window in the foreground");
  }

  HWND main() const { return main_; }
  HWND application() const { return application_; }
  // Edit1 to Edit4 and BitBtn1 to BitBtn3 by their numbers.
  HWND Edit(int n) const {
    return GetDlgItem(main_,
                      heron::ControlId(heron::design::ControlOf(heron::design::kFields[n - 1])));
  }
  HWND Button(int n) const {
    return GetDlgItem(main_,
                      heron::ControlId(heron::design::ControlOf(heron::design::kButtons[n - 1])));
  }
  // A control by its name in the design; none for a label.
  HWND Named(const std::string& name) const {
    for (const heron::design::ControlDesign& row : heron::design::kControls) {
      if (row.name == name) return GetDlgItem(main_, heron::ControlId(row.control));
    }
    return nullptr;
  }
  std::string NameOf(HWND control) const {
    for (const heron::design::ControlDesign& row : heron::design::kControls) {
      if (control != nullptr && Named(std::string(row.name)) == control)
        return std::string(row.name);
    }
    return "";
  }
  HWND Focus() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(main_, nullptr), &info);
    return info.hwndFocus;
  }
  bool FocusOn(HWND control) const {
    return WaitUntil([&] { return Focus() == control; });
  }

  // A window of the program's own process with that class, shown.
  HWND Find(const wchar_t* window_class) const {
    struct Search {
      DWORD process;
      const wchar_t* window_class;
      HWND found;
    } search{process_.dwProcessId, window_class, nullptr};
    EnumWindows(
        [](HWND window, LPARAM l) -> BOOL {
          auto* s = reinterpret_cast<Search*>(l);
          DWORD process = 0;
          GetWindowThreadProcessId(window, &process);
          wchar_t name[64] = {};
          GetClassNameW(window, name, 64);
          if (process == s->process && IsWindowVisible(window) &&
              wcscmp(name, s->window_class) == 0) {
            s->found = window;
            return FALSE;
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
  }

 private:
  std::wstring path_;
  PROCESS_INFORMATION process_{};
  HWND main_ = nullptr;
  HWND application_ = nullptr;
};

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// Key presses as the keyboard sends them, with the modifiers held.
void Keys(const std::vector<WORD>& held, WORD key) {
  std::vector<INPUT> inputs;
  auto add = [&](WORD code, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = code;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    inputs.push_back(input);
  };
  for (WORD modifier : held) add(modifier, false);
  add(key, false);
  add(key, true);
  for (auto modifier = std::rbegin(held); modifier != std::rend(held); ++modifier)
    add(*modifier, true);
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}
void Key(WORD key) { Keys({}, key); }

std::wstring ClipboardText() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) text = chars;
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

// What an error box showed besides its text.
struct BoxSeen {
  std::wstring caption;
  std::wstring shown;  // as shown
  HWND owner = nullptr;
  RECT frame{};
  bool main_enabled = true;
};

// Reads the open error box of the program and closes it with its button.
std::wstring TakeErrorBox(Program& program, BoxSeen* seen = nullptr,
                          std::chrono::steady_clock::duration limit = kPatience) {
  HWND box = nullptr;
  if (!WaitUntil([&] { return (box = program.Find(L"#32770")) != nullptr; }, "the error box",
                 limit)) {
    return L"(no box)";
  }
  if (seen != nullptr) {
    seen->caption = TextOf(box);
    seen->owner = GetWindow(box, GW_OWNER);
    GetWindowRect(box, &seen->frame);
    seen->main_enabled = IsWindowEnabled(program.main()) != FALSE;
  }
  const std::wstring text = TextOf(GetDlgItem(box, 0xFFFF));
  if (seen != nullptr) seen->shown = text;
  // One button only, OK; posted, since the box holds its own loop.
  CHECK(GetDlgItem(box, IDOK) != nullptr);
  CHECK(GetDlgItem(box, IDCANCEL) == nullptr && GetDlgItem(box, IDNO) == nullptr);
  PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
  WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); });
  return text;
}

void SetSeparator(const wchar_t* separator) {
  RegSetKeyValueW(HKEY_CURRENT_USER, L"Control Panel\\International", L"sDecimal", REG_SZ,
                  separator, static_cast<DWORD>((wcslen(separator) + 1) * sizeof(wchar_t)));
}

RECT ClientRectOf(HWND control, HWND parent) {
  RECT r;
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

bool Same(RECT r, int left, int top, int width, int height) {
  return r.left == left && r.top == top && r.right - r.left == width && r.bottom - r.top == height;
}

// A scroll bar shows while its style bit is set.
bool ScrollBarShown(HWND window, LONG bar) {
  return (GetWindowLongW(window, GWL_STYLE) & (bar == OBJID_HSCROLL ? WS_HSCROLL : WS_VSCROLL)) !=
         0;
}

void Fill(Program& p, const wchar_t* radicand, const wchar_t* places) {
  SetText(p.Edit(1), radicand);
  SetText(p.Edit(2), places);
}

// The results after a command: waits for Edit3 to become `root`.
bool Shows(Program& p, const std::wstring& root, const std::wstring& count) {
  return WaitUntil([&] { return TextOf(p.Edit(3)) == root && TextOf(p.Edit(4)) == count; });
}

std::wstring Wide(const std::string& utf8) {
  std::wstring wide(utf8.size(), L'\0');
  wide.resize(static_cast<std::size_t>(
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                          static_cast<int>(wide.size()))));
  return wide;
}

using heron::window_data::KeyScenario;
using heron::window_data::Placed;
using heron::window_data::WindowState;

void TestLayout(Program& p, const std::vector<Placed>& layout) {
  for (const Placed& placed : layout) {
    if (placed.name == "Form1") {
      RECT outer;
      GetWindowRect(p.main(), &outer);
      CHECK(Same(outer, placed.left, placed.top, *placed.width, *placed.height));
      CHECK_TEXT(TextOf(p.main()), Wide(placed.caption));
      continue;
    }
    // The labels are painted: they have no window to find.
    HWND control = p.Named(placed.name);
    if (!placed.width) continue;
    CHECK(control != nullptr);
    if (!Same(ClientRectOf(control, p.main()), placed.left, placed.top, *placed.width,
              *placed.height)) {
      ++failures;
      std::printf("FAILED: %s is not at its place\n", placed.name.c_str());
    }
    if (!placed.caption.empty()) CHECK_TEXT(TextOf(control), Wide(placed.caption));
  }
  for (int n = 1; n <= 4; ++n) {
    CHECK_TEXT(TextOf(p.Edit(n)), L"");
    CHECK((GetWindowLongW(p.Edit(n), GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0);
    CHECK((GetWindowLongW(p.Edit(n), GWL_STYLE) & ES_READONLY) == 0);
  }
  CHECK(!ScrollBarShown(p.main(), OBJID_HSCROLL));
  CHECK(!ScrollBarShown(p.main(), OBJID_VSCROLL));
  // The window's colour between the controls.
  HDC dc = GetDC(p.main());
  CHECK(GetPixel(dc, 150, 40) == RGB(192, 220, 192));
  ReleaseDC(p.main(), dc);
  CHECK(p.FocusOn(p.Edit(1)));

  // The taskbar's button is the application window's: hidden from sight,
  // captioned with the title, owning the main window.
  HWND application = p.application();
  CHECK(application != nullptr);
  CHECK_TEXT(ClassOf(application), L"HeronApplication");
  CHECK_TEXT(TextOf(application), L"heron");
  RECT app{};
  GetWindowRect(application, &app);
  CHECK(app.right - app.left <= 1 && app.bottom - app.top <= 1);
  CHECK(GetWindow(application, GW_OWNER) == nullptr);

  // Enter's button has a frame dark against the button face.
  const RECT compute = ClientRectOf(p.Button(2), p.main());
  HDC window = GetDC(p.main());
  const COLORREF frame = GetPixel(window, compute.left, compute.top + 16);
  ReleaseDC(p.main(), window);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const auto brightness = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); };
  std::printf("default frame %06lx, face %06lx\n", frame, face);
  CHECK(brightness(frame) + 3 * 96 < brightness(face));
}

// Presses Tab until the control has the focus.
void TabTo(Program& p, HWND control) {
  for (int i = 0; i < 8 && p.Focus() != control; ++i) {
    const HWND before = p.Focus();
    Key(VK_TAB);
    WaitUntil([&] { return p.Focus() != before; });
  }
}

WORD KeyCode(const std::string& name) {
  if (name == "Enter") return VK_RETURN;
  if (name == "Escape") return VK_ESCAPE;
  if (name == "Space") return VK_SPACE;
  if (name == "Tab") return VK_TAB;
  if (name == "Shift") return VK_SHIFT;
  if (name == "Ctrl") return VK_CONTROL;
  if (name == "Alt") return VK_MENU;
  return static_cast<WORD>(name.at(0));  // a letter's key is its capital
}

WindowState StateOf(const Program& p) {
  WindowState state;
  for (int n = 1; n <= 4; ++n) {
    const std::wstring text = TextOf(p.Edit(n));
    std::string utf8(text.size() * 3, '\0');
    utf8.resize(static_cast<std::size_t>(
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(),
                            static_cast<int>(utf8.size()), nullptr, nullptr)));
    state.fields[static_cast<std::size_t>(n - 1)] = utf8;
  }
  state.focus = p.NameOf(p.Focus());
  return state;
}

void TestKeys(Program& p, const std::vector<KeyScenario>& scenarios) {
  for (const KeyScenario& scenario : scenarios) {
    TabTo(p, p.Named(scenario.before.focus));
    for (int n = 1; n <= 4; ++n) {
      SetText(p.Edit(n), Wide(scenario.before.fields[static_cast<std::size_t>(n - 1)]));
    }
    std::vector<WORD> held;
    for (const std::string& modifier : scenario.modifiers) held.push_back(KeyCode(modifier));
    Keys(held, KeyCode(scenario.key));
    // Where nothing is to change, the time to change it all the same.
    if (scenario.after == scenario.before) Settle();
    if (!WaitUntil([&] { return StateOf(p) == scenario.after; }, scenario.what.c_str())) {
      ++failures;
      const WindowState seen = StateOf(p);
      std::printf("FAILED: %s: the fields \"%s\", \"%s\", \"%s\", \"%s\", the focus on %s\n",
                  scenario.what.c_str(), seen.fields[0].c_str(), seen.fields[1].c_str(),
                  seen.fields[2].c_str(), seen.fields[3].c_str(), seen.focus.c_str());
    }
  }

  // Tabbing into a field selects its text, so typing replaces it.
  TabTo(p, p.Edit(1));
  SetText(p.Edit(2), L"123");
  Key(VK_TAB);
  CHECK(p.FocusOn(p.Edit(2)));
  DWORD start = 1, end = 0;
  SendMessageW(p.Edit(2), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  CHECK(start == 0 && end == 3);
  Key('7');
  CHECK(WaitUntil([&] { return TextOf(p.Edit(2)) == L"7"; }));
  // Tab with Ctrl is no move of the focus.
  Keys({VK_CONTROL}, VK_TAB);
  Settle();
  CHECK(p.Focus() == p.Edit(2));
  Keys({VK_SHIFT}, VK_TAB);
  CHECK(p.FocusOn(p.Edit(1)));

  // B alone types.
  SetText(p.Edit(1), L"1");
  SendMessageW(p.Edit(1), EM_SETSEL, 1, 1);
  Key('B');
  CHECK(WaitUntil([&] { return TextOf(p.Edit(1)) == L"1b"; }));

  // A click on "Löschen" leaves the focus there, so Enter clears again.
  Fill(p, L"2", L"2");
  PostMessageW(p.Button(1), BM_CLICK, 0, 0);
  CHECK(WaitUntil([&] { return TextOf(p.Edit(1)) == L"1"; }));
  CHECK(p.FocusOn(p.Button(1)));
  Fill(p, L"2", L"2");
  Key(VK_RETURN);
  CHECK(WaitUntil([&] { return TextOf(p.Edit(1)) == L"1"; }));
  TabTo(p, p.Edit(1));
  CHECK(p.Focus() == p.Edit(1));
}

void TestErrors(Program& p) {
  Fill(p, L"2", L"2");
  Key(VK_RETURN);
  CHECK(Shows(p, L"1,41", L"3"));
  Fill(p, L"abc", L"2");
  Key(VK_RETURN);
  BoxSeen seen;
  CHECK_TEXT(TakeErrorBox(p, &seen), L"'abc' ist kein gültiger Gleitkommawert.");
  CHECK_TEXT(seen.caption, L"heron");
  // Owned by the application window, with the main window taking no input.
  CHECK(seen.owner == p.application());
  CHECK(!seen.main_enabled);
  Fill(p, L"2", L"");
  Key(VK_RETURN);
  CHECK_TEXT(TakeErrorBox(p), L"'' ist kein gültiger Integerwert.");
  Fill(p, L"-1", L"2");
  Key(VK_RETURN);
  CHECK_TEXT(TakeErrorBox(p), L"Gleitkommadivision durch Null.");
  // A failing command writes no field, and the window takes keys again.
  CHECK_TEXT(TextOf(p.Edit(3)), L"1,41");
  CHECK_TEXT(TextOf(p.Edit(4)), L"3");
  CHECK(p.FocusOn(p.Edit(1)));

  // No length limit (an edit control stops at 32767 characters unless
  // told), and a very long message is shortened in its box.
  for (int n = 1; n <= 4; ++n) CHECK(SendMessageW(p.Edit(n), EM_GETLIMITTEXT, 0, 0) > 0x7FFF0000);
  const std::wstring huge(2000, L'7');
  SetText(p.Edit(1), huge + L"x");
  CHECK(TextOf(p.Edit(1)).size() == huge.size() + 1);
  Key(VK_RETURN);
  const std::wstring shown = TakeErrorBox(p);
  CHECK(shown.size() < 1000);
  CHECK(shown.find(L"\u2026") != std::wstring::npos);
  CHECK(shown.ends_with(L"7x' ist kein gültiger Gleitkommawert."));

  // A long text gives a box that fits the screen, and Ctrl+C in it copies
  // the whole message. (Under wine an edit control takes time that grows with
  // the square of its text, some seconds for 32768 characters; the Qt window's
  // test and the form's take a megabyte.)
  const std::wstring longer(1 << 15, L'9');
  SetText(p.Edit(1), longer + L"x");
  CHECK(SendMessageW(p.Edit(1), WM_GETTEXTLENGTH, 0, 0) == (1 << 15) + 1);
  Key(VK_RETURN);
  HWND box = nullptr;
  CHECK(WaitUntil([&] { return (box = p.Find(L"#32770")) != nullptr; }, "the box of 32768 digits",
                  2 * kPatience));
  if (box != nullptr) {
    RECT frame;
    GetWindowRect(box, &frame);
    std::printf("the box of 32768 digits: %ld by %ld\n", frame.right - frame.left,
                frame.bottom - frame.top);
    CHECK(frame.left >= 0 && frame.top >= 0);
    CHECK(frame.right <= GetSystemMetrics(SM_CXSCREEN));
    CHECK(frame.bottom <= GetSystemMetrics(SM_CYSCREEN));
    const std::wstring whole = L"'" + longer + L"x' ist kein gültiger Gleitkommawert.";
    CHECK(TextOf(GetDlgItem(box, 0xFFFF)).size() < 1000);
    // The keys go where the keyboard's focus is: into the box, once it is in
    // the foreground and its button has the focus.
    SetForegroundWindow(box);
    CHECK(WaitUntil(
        [&] {
          const HWND focus = p.Focus();
          return GetForegroundWindow() == box && (focus == box || IsChild(box, focus));
        },
        "the long box in the foreground, with the focus"));
    Keys({VK_CONTROL}, 'C');
    CHECK(WaitUntil([&] { return ClipboardText() == whole; }, "Ctrl+C to copy the whole text",
                    2 * kPatience));
    PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    CHECK(WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); }));
  }
  CHECK(p.FocusOn(p.Edit(1)));
}

// The pixels of a control as the screen shows them (a DC of another
// process's window gives none under wine; the screen's does).
std::vector<COLORREF> PixelsOf(HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  const int width = r.right - r.left, height = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
  SelectObject(memory, old);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<COLORREF> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// The control drawn anew with `text`.
std::vector<COLORREF> DrawnWith(HWND control, const std::wstring& text) {
  SetText(control, text);
  RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  Settle();
  return PixelsOf(control);
}

// A quote that begins right to left, or tries to close its isolation and
// override what follows, leaves the box's words left to right: its text
// draws as it does with a left-to-right mark before it, and unlike its
// characters in the opposite order (which shows that the drawing is seen).
void TestRightToLeft(Program& p) {
  const std::wstring hebrew = L"\u05E9\u05DC\u05D5\u05DD 3";
  const std::wstring arabic = L"\u0645\u0631\u062D\u0628\u0627 12";
  const std::pair<std::wstring, std::wstring> quotes[] = {
      {hebrew, L"\u2068" + hebrew + L"\u2069"},
      {arabic, L"\u2068" + arabic + L"\u2069"},
      {L"\u2069\u202Eabc", L"\u2068<U+2069><U+202E>abc\u2069"},
      {L"\uFEFF2", L"<U+FEFF>2"},
  };
  for (const auto& [typed, quoted] : quotes) {
    Fill(p, typed.c_str(), L"2");
    Key(VK_RETURN);
    HWND box = nullptr;
    if (!WaitUntil([&] { return (box = p.Find(L"#32770")) != nullptr; }, "the box")) continue;
    HWND text = GetDlgItem(box, 0xFFFF);
    CHECK(WaitUntil([&] { return !TextOf(text).empty(); }));
    const std::wstring shown = TextOf(text);
    CHECK_TEXT(shown, L"'" + quoted + L"' ist kein gültiger Gleitkommawert.");
    Settle();
    const std::vector<COLORREF> as_made = PixelsOf(text);
    CHECK(as_made == DrawnWith(text, L"\u200E" + shown));
    CHECK(as_made != DrawnWith(text, std::wstring(shown.rbegin(), shown.rend())));
    SetText(text, shown);
    PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    CHECK(WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); }));
  }
  CHECK(p.FocusOn(p.Edit(1)));
}

// What the system sends every window when the regional settings change.
void AnnounceSettingChange(Program& p) {
  DWORD_PTR result = 0;
  SendMessageTimeoutW(p.main(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                      SMTO_ABORTIFHUNG, 5000, &result);
}

void TestSettingChange(Program& p) {
  SetSeparator(L".");
  AnnounceSettingChange(p);
  Fill(p, L"2.25", L"1");
  Key(VK_RETURN);
  CHECK(Shows(p, L"1.5", L"2"));
  Fill(p, L"2,25", L"1");
  Key(VK_RETURN);
  CHECK_TEXT(TakeErrorBox(p), L"'2,25' ist kein gültiger Gleitkommawert.");
  SetSeparator(L",");
  AnnounceSettingChange(p);
  Fill(p, L"2,25", L"1");
  Key(VK_RETURN);
  CHECK(Shows(p, L"1,5", L"2"));
}

void TestProgress(Program& p) {
  Fill(p, L"2", L"2");
  Key(VK_RETURN);
  CHECK(Shows(p, L"1,41", L"3"));
  Fill(p, L"-2", L"0");  // wanders for some hundred million loops
  Key(VK_RETURN);
  HWND progress = nullptr;
  CHECK(WaitUntil([&] { return (progress = p.Find(heron::kProgressClass)) != nullptr; }));
  if (progress == nullptr) return;
  CHECK_TEXT(TextOf(progress), L"heron");
  HWND label = FindWindowExW(progress, nullptr, L"Static", nullptr);
  const std::wstring first = TextOf(label);
  CHECK(first.find(L" Schleifen bisher") != std::wstring::npos);
  CHECK(WaitUntil([&] { return TextOf(label) != first; }));  // the count goes on
  // The window takes no input meanwhile.
  CHECK(!IsWindowEnabled(p.main()));
  HWND cancel = FindWindowExW(progress, nullptr, L"Button", nullptr);
  CHECK_TEXT(TextOf(cancel), L"Abbrechen");
  PostMessageW(cancel, BM_CLICK, 0, 0);
  CHECK(WaitUntil([&] { return p.Find(heron::kProgressClass) == nullptr; }));
  Settle();
  CHECK(p.Find(L"#32770") == nullptr);  // a cancel shows no box
  CHECK_TEXT(TextOf(p.Edit(1)), L"-2");
  CHECK_TEXT(TextOf(p.Edit(3)), L"1,41");
  CHECK_TEXT(TextOf(p.Edit(4)), L"3");
  CHECK(IsWindowEnabled(p.main()));

  // Escape cancels it too.
  Key(VK_RETURN);
  CHECK(WaitUntil([&] { return p.Find(heron::kProgressClass) != nullptr; }));
  Key(VK_ESCAPE);
  CHECK(WaitUntil([&] { return p.Find(heron::kProgressClass) == nullptr; }));
  CHECK_TEXT(TextOf(p.Edit(3)), L"1,41");
}

void TestScrollBars(Program& p) {
  const RECT edit3 = ClientRectOf(p.Edit(3), p.main());
  SetWindowPos(p.main(), nullptr, 0, 0, 300, 150, SWP_NOMOVE | SWP_NOZORDER);
  CHECK(WaitUntil([&] { return ScrollBarShown(p.main(), OBJID_HSCROLL); }));
  CHECK(ScrollBarShown(p.main(), OBJID_VSCROLL));
  SetWindowPos(p.main(), nullptr, 0, 0, 800, 600, SWP_NOMOVE | SWP_NOZORDER);
  CHECK(WaitUntil([&] { return !ScrollBarShown(p.main(), OBJID_HSCROLL); }));
  CHECK(!ScrollBarShown(p.main(), OBJID_VSCROLL));
  const RECT after = ClientRectOf(p.Edit(3), p.main());
  CHECK(EqualRect(&edit3, &after));
  SetWindowPos(p.main(), nullptr, 0, 0, 425, 266, SWP_NOMOVE | SWP_NOZORDER);
}

void SetDensity(DWORD dots_per_inch) {
  RegSetKeyValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", REG_DWORD,
                  &dots_per_inch, sizeof dots_per_inch);
}

// At 144 pixels per inch the controls and fonts grow by the font's ratio,
// but the window keeps the design's outer rectangle, so scroll bars show.
void TestDensity(const std::wstring& heron) {
  SetDensity(144);
  Program dense(heron);
  const bool started = dense.Start();
  SetDensity(96);
  CHECK(started);
  if (!started) return;
  RECT outer;
  GetWindowRect(dense.main(), &outer);
  CHECK(Same(outer, 242, 114, 425, 266));
  const RECT edit1 = ClientRectOf(dense.Edit(1), dense.main());
  const RECT edit3 = ClientRectOf(dense.Edit(3), dense.main());
  const double scale = (edit1.right - edit1.left) / 65.0;
  std::printf("controls scaled by %.3f\n", scale);
  CHECK(scale > 1.3);
  CHECK(std::abs((edit3.right - edit3.left) / 329.0 - scale) < 0.02);
  CHECK(std::abs(edit3.left / 32.0 - scale) < 0.05);
  CHECK(ScrollBarShown(dense.main(), OBJID_HSCROLL));
  CHECK(ScrollBarShown(dense.main(), OBJID_VSCROLL));
  PostMessageW(dense.main(), WM_CLOSE, 0, 0);
  CHECK(dense.Ended() == 0);
}

// "start /min" leaves the taskbar button alone, and restoring it shows the
// window as designed; the button minimises and closes the program as one
// window; "start /max" opens it maximised.
void TestTaskbar(const std::wstring& heron) {
  Program minimised(heron);
  CHECK(minimised.Start(SW_SHOWMINNOACTIVE));
  CHECK(!IsWindowVisible(minimised.main()));
  PostMessageW(minimised.application(), WM_SYSCOMMAND, SC_RESTORE, 0);
  CHECK(WaitUntil([&] { return IsWindowVisible(minimised.main()) != FALSE; }));
  RECT outer;
  GetWindowRect(minimised.main(), &outer);
  CHECK(Same(outer, 242, 114, 425, 266));
  CHECK(minimised.FocusOn(minimised.Edit(1)));
  PostMessageW(minimised.main(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  CHECK(WaitUntil([&] { return IsIconic(minimised.application()) != FALSE; }));
  CHECK(!IsWindowVisible(minimised.main()));
  PostMessageW(minimised.application(), WM_SYSCOMMAND, SC_CLOSE, 0);
  CHECK(minimised.Ended() == 0);

  Program maximised(heron);
  CHECK(maximised.Start(SW_SHOWMAXIMIZED));
  CHECK(IsZoomed(maximised.main()));
  PostMessageW(maximised.main(), WM_CLOSE, 0, 0);
  CHECK(maximised.Ended() == 0);
}

std::wstring WindowsPath(const char* path) {
  std::wstring wide;
  for (const char* c = path; *c != '\0'; ++c)
    wide.push_back(*c == '/' ? L'\\' : static_cast<wchar_t>(*c));
  return path[0] == '/' ? L"Z:" + wide : wide;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::printf("usage: heron-window-test HERON.EXE DATA_DIRECTORY\n");
    return 2;
  }
  std::setvbuf(stdout, nullptr, _IONBF, 0);  // each line as it comes, also when killed
  const std::wstring heron = WindowsPath(argv[1]);
  std::string data = argv[2];
  for (char& c : data) c = c == '/' ? '\\' : c;
  if (data.starts_with('\\')) data = "Z:" + data;
  const std::vector<Placed> layout = heron::window_data::LoadLayout(data);
  const std::vector<KeyScenario> scenarios = heron::window_data::LoadKeyScenarios(data);
  SetSeparator(L",");

  Program program(heron);
  if (!program.Start()) {
    std::printf("FAILED: the window did not open\n");
    return 1;
  }
  const std::pair<const char*, std::function<void(Program&)>> steps[] = {
      {"layout", [&](Program& p) { TestLayout(p, layout); }},
      {"keys", [&](Program& p) { TestKeys(p, scenarios); }},
      {"errors", TestErrors},
      {"right to left", TestRightToLeft},
      {"setting change", TestSettingChange},
      {"progress", TestProgress},
      {"scroll bars", TestScrollBars}};
  for (const auto& [name, step] : steps) {
    const int before = failures;
    const auto start = std::chrono::steady_clock::now();
    program.Foreground();
    step(program);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    std::printf("%s: %s (%lld ms)\n", name, failures == before ? "ok" : "FAILED",
                static_cast<long long>(took.count()));
  }
  // Alt+E ends the program with exit code 0.
  program.Foreground();
  Keys({VK_MENU}, 'E');
  const long code = program.Ended();
  std::printf("exit code %ld\n", code);
  CHECK(code == 0);

  // So do the close box, Alt+F4 and Enter on "Ende".
  Program closed(heron);
  CHECK(closed.Start());
  PostMessageW(closed.main(), WM_SYSCOMMAND, SC_CLOSE, 0);
  CHECK(closed.Ended() == 0);
  Program alt_f4(heron);
  CHECK(alt_f4.Start());
  Keys({VK_MENU}, VK_F4);
  CHECK(alt_f4.Ended() == 0);
  Program ended(heron);
  CHECK(ended.Start());
  TabTo(ended, ended.Button(3));
  CHECK(ended.Focus() == ended.Button(3));
  Key(VK_RETURN);
  CHECK(ended.Ended() == 0);

  TestDensity(heron);
  TestTaskbar(heron);

  std::printf(failures == 0 ? "all passed\n" : "%d failed\n", failures);
  return failures == 0 ? 0 : 1;
}
