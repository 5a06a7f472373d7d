// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/win32/main_window.h"

#include <initguid.h>
#include <oleacc.h>

#include "core/run/long_run.h"
#include "core/window/keys.h"
#include "gui/win32/button_face.h"
#include "gui/win32/error_box.h"
#include "gui/win32/keys.h"
#include "platform/user_number_format.h"
#include "platform/windows/wide_text.h"

namespace heron {
namespace {

// Posted to the main window when the form has handed it a task.
constexpr UINT kPosted = WM_APP + 1;

COLORREF ToColorRef(design::Colour colour) { return RGB(colour.red, colour.green, colour.blue); }

HFONT CreateDesignFont(const design::Font& font, int height) {
  return CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, ToWide(font.family).c_str());
}

// The height of "0" in the font, the design's text height.
int TextHeightOf(HFONT font) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, L"0", 1, &size);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return size.cy;
}

// Screen readers name each field by the words around it, since the labels
// have no window of their own.
void NameForScreenReaders(HWND control, std::string_view name) {
  IAccPropServices* services = nullptr;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
    return;
  }
  services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                           ToWide(name).c_str());
  services->Release();
}

// The last resort of the error display, which must not allocate.
void ShowPlainMessage(const char* text) noexcept {
  MessageBoxA(nullptr, text, nullptr, MB_OK | MB_ICONSTOP | MB_TASKMODAL);
}

}  // namespace

TForm1::TForm1(HINSTANCE instance, std::wstring title)
    : instance_(instance),
      title_(std::move(title)),
      form_(*this, ThreadRuns(), UserNumberFormat, ShowPlainMessage) {}

TForm1::~TForm1() {
  if (window_ != nullptr) DestroyWindow(window_);
  DeleteObject(window_font_);
  DeleteObject(label_font_);
  DeleteObject(background_);
}

bool TForm1::Create() {
  background_ = CreateSolidBrush(ToColorRef(design::kWindowColour));
  WNDCLASSEXW form = ProgramClass(instance_, Procedure, kFormClass);
  form.hbrBackground = background_;
  if (RegisterClassExW(&form) == 0 || !ProgressBox::RegisterClass(instance_) ||
      !taskbar_.Create(instance_, title_)) {
    return false;
  }
  // The outer rectangle of the design, whatever the density. The application
  // window owns it, so it has no taskbar button of its own.
  CreateWindowExW(0, kFormClass, ToWide(design::kCaption).c_str(),
                  WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN,
                  design::kPosition.x, design::kPosition.y, design::kOuterSize.width,
                  design::kOuterSize.height, taskbar_.handle(), nullptr, instance_, this);
  taskbar_.SetMain(window_);
  return window_ != nullptr;
}

void TForm1::Show(int show) {
  switch (show) {
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
      // Only the taskbar button; restoring it shows the window as designed.
      ShowWindow(taskbar_.handle(), SW_SHOWMINNOACTIVE);
      return;
    default:
      ShowWindow(taskbar_.handle(), SW_SHOWNOACTIVATE);
      ShowWindow(window_, show);
      UpdateWindow(window_);
  }
}

LRESULT TForm1::Handle(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_CREATE:
      CreateControls();
      Layout(GetDpiForWindow(window_));
      form_.focusChanged(std::nullopt);
      return 0;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(l);
      if (const std::optional<design::Control> control = ControlOf(item.hwndItem)) {
        const bool is_default = default_button_ && design::ControlOf(*default_button_) == *control;
        DrawButtonFace(item, design::DesignOf(*control), window_font_, scale_, is_default);
      }
      return TRUE;
    }
    case WM_COMMAND: {
      const int code = HIWORD(w);
      if (code == EN_SETFOCUS || code == BN_SETFOCUS || code == BN_KILLFOCUS) {
        form_.focusChanged(FocusedButton());
      }
      const std::optional<design::Control> control = ControlOf(reinterpret_cast<HWND>(l));
      const std::optional<design::Button> button =
          control ? design::ButtonOf(*control) : std::nullopt;
      if (code == BN_CLICKED && button) {
        switch (*button) {
          case design::Button::BitBtn1:
            BitBtn1Click();
            break;
          case design::Button::BitBtn2:
            BitBtn2Click();
            break;
          case design::Button::BitBtn3:
            BitBtn3Click();
            break;
        }
      }
      return 0;
    }
    case WM_ACTIVATE:
      if (LOWORD(w) == WA_INACTIVE) {
        if (const auto focused = ControlOf(GetFocus())) last_focus_ = focused;
      } else if (HIWORD(w) == 0) {  // not while minimised
        FocusControl(FocusOnActivation(last_focus_), FocusReason::kActivation);
      }
      return 0;
    case WM_SIZE:
      UpdateScrollBars();
      return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
      scroll_bars_.Scroll(window_, message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(w));
      return 0;
    case WM_SYSCOMMAND:
      // Minimised, the program is its taskbar button alone.
      if ((w & 0xFFF0) == SC_MINIMIZE) {
        ShowWindow(window_, SW_HIDE);
        ShowWindow(taskbar_.handle(), SW_MINIMIZE);
        return 0;
      }
      break;
    case WM_SETTINGCHANGE:
      // Any change of the settings may be the separator's.
      form_.settingsChanged();
      break;
    case WM_DPICHANGED:
      // The controls follow the new density; the window keeps its size.
      Layout(HIWORD(w));
      return 0;
    case kPosted:
      RunPosted();
      return 0;
    case WM_DESTROY:
      taskbar_.SetMain(nullptr);
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, w, l);
}

void TForm1::CreateControls() {
  for (const design::ControlDesign& row : design::kControls) {
    const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(row.control)));
    HWND& control = controls_[design::IndexOf(row.control)];
    switch (row.kind) {
      case design::Kind::kLabel:  // painted by the window
        break;
      case design::Kind::kEdit:
        control = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 0, 0,
                                  window_, id, instance_, nullptr);
        SendMessageW(control, EM_SETLIMITTEXT, 0, 0);  // no length limit
        NameForScreenReaders(control, row.accessible_name);
        break;
      case design::Kind::kButton:
        control = CreateWindowExW(0, L"BUTTON", ToWide(row.caption).c_str(),
                                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW | BS_NOTIFY, 0,
                                  0, 0, 0, window_, id, instance_, nullptr);
        break;
    }
  }
}

void TForm1::Layout(UINT dpi) {
  // The window font follows the density; when its "0" then differs from the
  // design's text height, every control scales by the ratio.
  DeleteObject(window_font_);
  DeleteObject(label_font_);
  window_font_ =
      CreateDesignFont(design::kWindowFont, design::WindowFontHeight(static_cast<int>(dpi)));
  scale_ = design::ControlScale(TextHeightOf(window_font_));
  label_font_ = CreateDesignFont(design::kLabelFont, Scaled(design::kLabelFont.height));
  const POINT scrolled = scroll_bars_.offset();
  for (const design::ControlDesign& row : design::kControls) {
    HWND control = Control(row.control);
    if (control == nullptr) continue;
    SetWindowPos(control, nullptr, Scaled(row.bounds.left) - scrolled.x,
                 Scaled(row.bounds.top) - scrolled.y, Scaled(row.bounds.width),
                 Scaled(row.bounds.height), SWP_NOZORDER | SWP_NOACTIVATE);
    HFONT font = row.typeface == design::Typeface::kWindow ? window_font_ : label_font_;
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
  UpdateScrollBars();
  InvalidateRect(window_, nullptr, TRUE);
}

void TForm1::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  HGDIOBJ old = SelectObject(dc, label_font_);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  const POINT scrolled = scroll_bars_.offset();
  for (const design::ControlDesign& row : design::kControls) {
    if (row.kind != design::Kind::kLabel) continue;
    const std::wstring caption = ToWide(row.caption);
    TextOutW(dc, Scaled(row.bounds.left) - scrolled.x, Scaled(row.bounds.top) - scrolled.y,
             caption.c_str(), static_cast<int>(caption.size()));
  }
  SelectObject(dc, old);
  EndPaint(window_, &paint);
}

// Scroll bars show while the client area is smaller than the controls'
// extent.
void TForm1::UpdateScrollBars() {
  if (window_ == nullptr) return;
  scroll_bars_.Fit(window_,
                   {Scaled(design::kControlsExtent.width), Scaled(design::kControlsExtent.height)},
                   Scaled(8));
}

std::optional<design::Control> TForm1::ControlOf(HWND window) const {
  if (window == nullptr) return std::nullopt;
  for (const design::ControlDesign& row : design::kControls) {
    if (Control(row.control) == window) return row.control;
  }
  return std::nullopt;
}

std::optional<design::Button> TForm1::FocusedButton() const {
  const std::optional<design::Control> focused = ControlOf(GetFocus());
  return focused ? design::ButtonOf(*focused) : std::nullopt;
}

// A field entered from the keyboard or by the activation has its whole text
// selected.
void TForm1::FocusControl(design::Control control, FocusReason reason) {
  SetFocus(Control(control));
  if (design::FieldOf(control) && SelectsAllOnEntry(reason)) {
    SendMessageW(Control(control), EM_SETSEL, 0, -1);
  }
}

bool TForm1::PreTranslate(const MSG& message) {
  if (window_ == nullptr || (message.hwnd != window_ && GetParent(message.hwnd) != window_)) {
    return false;
  }
  const std::optional<Keystroke> stroke = KeystrokeOf(message);
  if (!stroke) return false;
  const KeyAction action = form_.keyPressed(*stroke, ControlOf(GetFocus()));
  if (action.focus) FocusControl(*action.focus, FocusReason::kKeyboard);
  return action.consumed;
}

void TForm1::BitBtn1Click() { form_.press(design::Button::BitBtn1); }
void TForm1::BitBtn2Click() { form_.press(design::Button::BitBtn2); }
void TForm1::BitBtn3Click() { form_.press(design::Button::BitBtn3); }

std::string TForm1::text(Field field) const {
  HWND edit = Edit(field);
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
  return ToUtf8(text);
}

void TForm1::setText(Field field, std::string_view text) {
  SetWindowTextW(Edit(field), ToWide(text).c_str());
}

// After the command, so that the window is not destroyed under it.
void TForm1::requestClose() { PostMessageW(window_, WM_CLOSE, 0, 0); }

// Owned by the application window, with the main window taking no input
// meanwhile.
void TForm1::showError(const ErrorBox& box) {
  ShowErrorBox(instance_, taskbar_.handle(), window_, title_, box);
}

// Modal: until the run ends or the user cancels it, the window takes no
// input, so no command can start meanwhile. The box's own loop runs here
// until the form closes it.
void TForm1::openProgress(std::string_view text, std::string_view) {
  progress_.Run(instance_, window_, title_, ToWide(text), [this] { form_.cancelRun(); });
}

void TForm1::updateProgress(std::string_view text, std::string_view) { progress_.Update(text); }

void TForm1::closeProgress() { progress_.Close(); }

void TForm1::showDefaultButton(design::Button button) {
  default_button_ = button;
  for (design::Button each : design::kButtons) {
    InvalidateRect(Control(design::ControlOf(each)), nullptr, FALSE);
  }
}

void TForm1::post(std::function<void()> task) {
  {
    const std::lock_guard lock(posted_mutex_);
    posted_.push_back(std::move(task));
  }
  PostMessageW(window_, kPosted, 0, 0);
}

void TForm1::RunPosted() {
  std::deque<std::function<void()>> tasks;
  {
    const std::lock_guard lock(posted_mutex_);
    tasks.swap(posted_);
  }
  for (const std::function<void()>& task : tasks) task();
}

}  // namespace heron
