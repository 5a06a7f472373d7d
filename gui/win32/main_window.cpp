// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/win32/main_window.h"

#include <commctrl.h>
#include <initguid.h>
#include <oleacc.h>

#include <algorithm>
#include <vector>

#include "core/keys.h"
#include "core/long_run.h"
#include "core/pictures.h"
#include "core/texts.h"
#include "gui/win32/resource.h"
#include "platform/user_number_format.h"
#include "platform/windows/wide_text.h"

namespace heron {
namespace {

// Posted to the main window when the form has handed it a task, and to the
// application window to pass its activation on.
constexpr UINT kPosted = WM_APP + 1;
constexpr UINT kActivateLast = WM_APP + 2;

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

// Draws a picture with its transparent parts showing `background`.
void DrawPicture(HDC dc, const Picture& picture, int left, int top, COLORREF background) {
  std::vector<std::uint8_t> pixels(picture.rgba.size());
  const int back[3] = {GetRValue(background), GetGValue(background), GetBValue(background)};
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
    const int alpha = picture.rgba[i + 3];
    for (int c = 0; c < 3; ++c) {  // blue, green, red in the bitmap
      const int colour = picture.rgba[i + 2 - c];
      pixels[i + c] =
          static_cast<std::uint8_t>((colour * alpha + back[2 - c] * (255 - alpha) + 127) / 255);
    }
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = picture.width;
  info.bmiHeader.biHeight = -picture.height;  // rows from the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, left, top, static_cast<DWORD>(picture.width),
                    static_cast<DWORD>(picture.height), 0, 0, 0, static_cast<UINT>(picture.height),
                    pixels.data(), &info, DIB_RGB_COLORS);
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
  if (application_ != nullptr) DestroyWindow(application_);
  DeleteObject(window_font_);
  DeleteObject(label_font_);
  DeleteObject(background_);
}

bool TForm1::Create() {
  background_ = CreateSolidBrush(ToColorRef(design::kWindowColour));
  WNDCLASSEXW form{};
  form.cbSize = sizeof form;
  form.lpfnWndProc = WindowProc;
  form.hInstance = instance_;
  form.hIcon = LoadIconW(instance_, L"MAINICON");
  form.hIconSm = static_cast<HICON>(LoadImageW(instance_, L"MAINICON", IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), 0));
  form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  form.hbrBackground = background_;
  form.lpszClassName = kFormClass;
  // The progress window is a dialog of its resource, in a class of its own.
  WNDCLASSEXW progress = form;
  progress.lpfnWndProc = DefDlgProcW;
  progress.cbWndExtra = DLGWINDOWEXTRA;
  progress.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  progress.lpszClassName = kProgressClass;
  WNDCLASSEXW application = form;
  application.lpfnWndProc = ApplicationProc;
  application.hbrBackground = nullptr;
  application.lpszClassName = kApplicationClass;
  if (RegisterClassExW(&form) == 0 || RegisterClassExW(&progress) == 0 ||
      RegisterClassExW(&application) == 0) {
    return false;
  }

  // The application window: captioned with the title and carrying the icon,
  // of no size, so that only its taskbar button shows. It owns the main
  // window, which therefore has no button of its own.
  CreateWindowExW(0, kApplicationClass, title_.c_str(),
                  WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                  GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                  nullptr, nullptr, instance_, this);
  if (application_ == nullptr) return false;
  // The outer rectangle of the design, whatever the density.
  CreateWindowExW(0, kFormClass, ToWide(design::kCaption).c_str(),
                  WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN,
                  design::kPosition.x, design::kPosition.y, design::kOuterSize.width,
                  design::kOuterSize.height, application_, nullptr, instance_, this);
  return window_ != nullptr;
}

void TForm1::Show(int show) {
  switch (show) {
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
      // Only the taskbar button; restoring it shows the window as designed.
      ShowWindow(application_, SW_SHOWMINNOACTIVE);
      return;
    default:
      ShowWindow(application_, SW_SHOWNOACTIVATE);
      ShowWindow(window_, show);
      UpdateWindow(window_);
  }
}

LRESULT CALLBACK TForm1::ApplicationProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    form->application_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form == nullptr) return DefWindowProcW(window, message, w, l);
  try {
    return form->HandleApplication(message, w, l);
  } catch (const std::exception&) {
    return 0;
  }
}

// The taskbar button acts on the program as on one window: restoring shows
// the main window again, minimising hides it, closing closes it.
LRESULT TForm1::HandleApplication(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_SYSCOMMAND:
      switch (w & 0xFFF0) {
        case SC_RESTORE: {
          const LRESULT result = DefWindowProcW(application_, message, w, l);
          if (window_ != nullptr) {
            ShowWindow(window_, SW_SHOW);
            PostMessageW(application_, kActivateLast, 0, 0);
          }
          return result;
        }
        case SC_MINIMIZE:
          if (window_ != nullptr) ShowWindow(window_, SW_HIDE);
          break;
        case SC_CLOSE:
          if (window_ != nullptr) PostMessageW(window_, WM_CLOSE, 0, 0);
          return 0;
        default:
          break;
      }
      break;
    case WM_CLOSE:
      if (window_ != nullptr) PostMessageW(window_, WM_CLOSE, 0, 0);
      return 0;
    case WM_ACTIVATE:
      // The program's active window is the main window or its box.
      if (LOWORD(w) != WA_INACTIVE && !IsIconic(application_)) {
        PostMessageW(application_, kActivateLast, 0, 0);
      }
      return 0;
    case kActivateLast: {
      HWND last = GetLastActivePopup(application_);
      if (last == application_) last = window_;
      if (last != nullptr && IsWindowVisible(last) && IsWindowEnabled(last)) {
        SetForegroundWindow(last);
      }
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcW(application_, message, w, l);
}

LRESULT CALLBACK TForm1::WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    form->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form == nullptr) return DefWindowProcW(window, message, w, l);
  // Nothing thrown may pass through Windows' own frames.
  try {
    return form->Handle(message, w, l);
  } catch (const std::exception&) {
    return message == WM_CREATE ? -1 : 0;
  }
}

LRESULT TForm1::Handle(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_CREATE: {
      for (const design::ControlDesign& row : design::kControls) {
        const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(row.control)));
        HWND& control = controls_[design::IndexOf(row.control)];
        switch (row.kind) {
          case design::Kind::kLabel:  // painted by the window
            break;
          case design::Kind::kEdit:
            control = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 0,
                                      0, window_, id, instance_, nullptr);
            SendMessageW(control, EM_SETLIMITTEXT, 0, 0);  // no length limit
            NameForScreenReaders(control, row.accessible_name);
            break;
          case design::Kind::kButton:
            control = CreateWindowExW(0, L"BUTTON", ToWide(row.caption).c_str(),
                                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW | BS_NOTIFY,
                                      0, 0, 0, 0, window_, id, instance_, nullptr);
            break;
        }
      }
      Layout(GetDpiForWindow(window_));
      form_.focusChanged(std::nullopt);
      return 0;
    }
    case WM_PAINT:
      Paint();
      return 0;
    case WM_DRAWITEM:
      DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(l));
      return TRUE;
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
        const design::Control target = FocusOnActivation(last_focus_);
        SetFocus(Control(target));
        if (design::FieldOf(target) && SelectsAllOnEntry(FocusReason::kActivation)) {
          SendMessageW(Control(target), EM_SETSEL, 0, -1);
        }
      }
      return 0;
    case WM_SIZE:
      UpdateScrollBars();
      return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
      Scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(w));
      return 0;
    case WM_SYSCOMMAND:
      // Minimised, the program is its taskbar button alone.
      if ((w & 0xFFF0) == SC_MINIMIZE) {
        ShowWindow(window_, SW_HIDE);
        ShowWindow(application_, SW_MINIMIZE);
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
      window_ = nullptr;
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, w, l);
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
  for (const design::ControlDesign& row : design::kControls) {
    HWND control = Control(row.control);
    if (control == nullptr) continue;
    SetWindowPos(control, nullptr, Scaled(row.bounds.left) - scrolled_.x,
                 Scaled(row.bounds.top) - scrolled_.y, Scaled(row.bounds.width),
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
  for (const design::ControlDesign& row : design::kControls) {
    if (row.kind != design::Kind::kLabel) continue;
    const std::wstring caption = ToWide(row.caption);
    TextOutW(dc, Scaled(row.bounds.left) - scrolled_.x, Scaled(row.bounds.top) - scrolled_.y,
             caption.c_str(), static_cast<int>(caption.size()));
  }
  SelectObject(dc, old);
  EndPaint(window_, &paint);
}

// A push button with its glyph left of the caption, the two centred as one;
// the button that Enter would press has an extra dark frame.
void TForm1::DrawButton(const DRAWITEMSTRUCT& item) {
  const std::optional<design::Control> control = ControlOf(item.hwndItem);
  if (!control) return;
  const design::ControlDesign& design = design::DesignOf(*control);
  HDC dc = item.hDC;
  RECT frame = item.rcItem;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  const bool enabled = (item.itemState & ODS_DISABLED) == 0;
  if (default_button_ && design::ControlOf(*default_button_) == *control) {
    // Dark against the button face, as a default push button's frame.
    FrameRect(dc, &frame, GetSysColorBrush(COLOR_WINDOWTEXT));
    InflateRect(&frame, -1, -1);
  }
  DrawFrameControl(dc, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));

  HGDIOBJ old = SelectObject(dc, window_font_);
  const std::wstring caption = ToWide(design.caption);
  RECT text{};
  DrawTextW(dc, caption.c_str(), -1, &text, DT_CALCRECT | DT_SINGLELINE);
  const int glyph = Scaled(design::kGlyphSize);
  const int spacing = Scaled(design::kGlyphSpacing);
  const int width = glyph + spacing + (text.right - text.left);
  const int shift = pressed ? 1 : 0;
  const int left = (item.rcItem.left + item.rcItem.right - width) / 2 + shift;
  const int middle = (item.rcItem.top + item.rcItem.bottom) / 2 + shift;
  DrawPicture(dc, GlyphPicture(design.glyph, enabled, glyph), left, middle - glyph / 2,
              GetSysColor(COLOR_BTNFACE));
  RECT caption_rect{left + glyph + spacing, item.rcItem.top + shift, item.rcItem.right,
                    item.rcItem.bottom + shift};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  // The "&" underlines the mnemonic letter.
  DrawTextW(dc, caption.c_str(), -1, &caption_rect, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  SelectObject(dc, old);
  if ((item.itemState & ODS_FOCUS) != 0) {
    RECT focus = frame;
    InflateRect(&focus, -3, -3);
    DrawFocusRect(dc, &focus);
  }
}

// Scroll bars show while the client area is smaller than the controls'
// extent; the controls keep their places otherwise.
void TForm1::UpdateScrollBars() {
  if (window_ == nullptr) return;
  RECT client;
  GetClientRect(window_, &client);
  const int extent[2] = {Scaled(design::kControlsExtent.width),
                         Scaled(design::kControlsExtent.height)};
  const int page[2] = {client.right, client.bottom};
  for (int bar : {SB_HORZ, SB_VERT}) {
    SCROLLINFO info{
        sizeof info, SIF_RANGE | SIF_PAGE, 0, extent[bar] - 1, static_cast<UINT>(page[bar]), 0, 0};
    SetScrollInfo(window_, bar, &info, TRUE);
  }
  // A larger window scrolls back as far as the controls allow.
  for (int bar : {SB_HORZ, SB_VERT}) Scroll(bar, SB_ENDSCROLL);
}

void TForm1::Scroll(int bar, WORD request) {
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(window_, bar, &info);
  int position = info.nPos;
  const int line = Scaled(8);
  switch (request) {
    case SB_LINEUP:
      position -= line;
      break;
    case SB_LINEDOWN:
      position += line;
      break;
    case SB_PAGEUP:
      position -= static_cast<int>(info.nPage);
      break;
    case SB_PAGEDOWN:
      position += static_cast<int>(info.nPage);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      position = info.nTrackPos;
      break;
    default:
      break;
  }
  const int last = info.nMax - static_cast<int>(info.nPage) + 1;
  position = std::max(0, std::min(position, std::max(0, last)));
  info.fMask = SIF_POS;
  info.nPos = position;
  SetScrollInfo(window_, bar, &info, TRUE);
  LONG& scrolled = bar == SB_HORZ ? scrolled_.x : scrolled_.y;
  const int delta = scrolled - position;
  if (delta == 0) return;
  scrolled = position;
  ScrollWindowEx(window_, bar == SB_HORZ ? delta : 0, bar == SB_VERT ? delta : 0, nullptr, nullptr,
                 nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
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

void TForm1::MoveFocus(bool backwards) {
  const std::optional<design::Control> focused = ControlOf(GetFocus());
  const design::Control next =
      NextInTabOrder(focused.value_or(design::kTabOrder.back()), backwards);
  SetFocus(Control(next));
  // A field entered from the keyboard has its whole text selected.
  if (design::FieldOf(next) && SelectsAllOnEntry(FocusReason::kKeyboard)) {
    SendMessageW(Control(next), EM_SETSEL, 0, -1);
  }
}

bool TForm1::PreTranslate(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  if (window_ == nullptr || (message.hwnd != window_ && GetParent(message.hwnd) != window_)) {
    return false;
  }
  Keystroke stroke;
  stroke.shift = GetKeyState(VK_SHIFT) < 0;
  stroke.control = GetKeyState(VK_CONTROL) < 0;
  stroke.alt = (message.lParam & (1 << 29)) != 0;  // the key's context: Alt is held
  stroke.meta = GetKeyState(VK_LWIN) < 0 || GetKeyState(VK_RWIN) < 0;
  stroke.repeat = (message.lParam & (1 << 30)) != 0;
  switch (message.wParam) {
    case VK_TAB:
      if (stroke.control || stroke.alt) return false;
      MoveFocus(stroke.shift);
      return true;
    case VK_RETURN:
      stroke.key = Key::kEnter;
      break;
    case VK_ESCAPE:
      stroke.key = Key::kEscape;
      break;
    case VK_SPACE:
      stroke.key = Key::kSpace;
      break;
    default:
      if (message.wParam < 'A' || message.wParam > 'Z') return false;
      stroke.key = Key::kLetter;
      stroke.letter = static_cast<char>(message.wParam);
      break;
  }
  // A key that presses a button presses it like a click, but the focus stays
  // where it is.
  return form_.keyPressed(stroke, FocusedButton());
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

namespace {

// The box's text while it is open, for Ctrl+C.
const std::string* copied_text = nullptr;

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

// Ctrl+C in the box copies its whole text, as in a message box.
LRESULT CALLBACK BoxKeys(int code, WPARAM w, LPARAM l) {
  const auto* message = reinterpret_cast<const MSG*>(l);
  if (code == MSGF_DIALOGBOX && copied_text != nullptr && message->message == WM_KEYDOWN &&
      message->wParam == 'C' && GetKeyState(VK_CONTROL) < 0) {
    try {
      CopyToClipboard(GetAncestor(message->hwnd, GA_ROOT), *copied_text);
    } catch (const std::exception&) {
    }
    return 1;
  }
  return CallNextHookEx(nullptr, code, w, l);
}

}  // namespace

// A modal box owned by the application window, captioned with the title,
// with the stop icon and one OK button; the program's windows take no input
// meanwhile. It fits the screen, and Ctrl+C copies the whole text, also of a
// shortened one.
void TForm1::showError(const ErrorBox& box) {
  error_ = &box;
  copied_text = &box.text;
  HHOOK keys = SetWindowsHookExW(WH_MSGFILTER, BoxKeys, nullptr, GetCurrentThreadId());
  if (window_ != nullptr) EnableWindow(window_, FALSE);
  MessageBeep(MB_ICONHAND);
  DialogBoxParamW(instance_, MAKEINTRESOURCEW(IDD_ERROR), application_, ErrorProc,
                  reinterpret_cast<LPARAM>(this));
  if (keys != nullptr) UnhookWindowsHookEx(keys);
  copied_text = nullptr;
  error_ = nullptr;
  if (window_ != nullptr) EnableWindow(window_, TRUE);
}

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

}  // namespace

INT_PTR CALLBACK TForm1::ErrorProc(HWND dialog, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, l);
  auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(dialog, DWLP_USER));
  if (form == nullptr || form->error_ == nullptr) return FALSE;
  try {
    switch (message) {
      case WM_INITDIALOG: {
        const ErrorBox& box = *form->error_;
        SetWindowTextW(dialog, form->title_.c_str());
        SendDlgItemMessageW(dialog, IDC_ERROR_ICON, STM_SETICON,
                            reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_HAND)), 0);
        SetDlgItemTextW(dialog, IDOK, ToWide(texts::kOk).c_str());
        const std::wstring shown = ForEditControl(box.shown);
        SetDlgItemTextW(dialog, IDC_ERROR_TEXT, shown.c_str());
        form->LayOutErrorBox(dialog, shown);
        SetFocus(GetDlgItem(dialog, IDOK));
        return FALSE;  // the focus is set
      }
      case WM_COMMAND:
        // OK, Enter, Space, Escape and the close box alike. The main window
        // takes input again before the box goes, so that it is the one
        // activated.
        if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL) {
          if (form->window_ != nullptr) EnableWindow(form->window_, TRUE);
          EndDialog(dialog, IDOK);
          return TRUE;
        }
        break;
      default:
        break;
    }
  } catch (const std::exception&) {
    if (form->window_ != nullptr) EnableWindow(form->window_, TRUE);
    EndDialog(dialog, IDOK);
  }
  return FALSE;
}

// The box as high as its text needs, within the screen: the resource gives
// the widths and margins, the text its height.
void TForm1::LayOutErrorBox(HWND dialog, const std::wstring& shown) {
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
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(dialog, GWL_EXSTYLE)));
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
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(dialog, GWL_EXSTYLE)));
  const int outer_width = outer.right - outer.left;
  const int outer_height = outer.bottom - outer.top;
  SetWindowPos(dialog, nullptr, work.left + (work.right - work.left - outer_width) / 2,
               work.top + (work.bottom - work.top - outer_height) / 2, outer_width, outer_height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// Modal: until the run ends or the user cancels it, the window takes no
// input, so no command can start meanwhile. The dialog's own loop runs here
// until the form closes it.
void TForm1::openProgress(std::string_view text) {
  progress_text_ = ToWide(text);
  DialogBoxParamW(instance_, MAKEINTRESOURCEW(IDD_PROGRESS), window_, ProgressProc,
                  reinterpret_cast<LPARAM>(this));
  progress_ = nullptr;
}

void TForm1::updateProgress(std::string_view text) {
  if (progress_ != nullptr) SetDlgItemTextW(progress_, IDC_PROGRESS_TEXT, ToWide(text).c_str());
}

void TForm1::closeProgress() {
  if (progress_ != nullptr) EndDialog(progress_, 0);
}

INT_PTR CALLBACK TForm1::ProgressProc(HWND dialog, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, l);
  auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(dialog, DWLP_USER));
  if (form == nullptr) return FALSE;
  try {
    switch (message) {
      case WM_INITDIALOG:
        form->progress_ = dialog;
        SetWindowTextW(dialog, form->title_.c_str());
        SetDlgItemTextW(dialog, IDC_PROGRESS_TEXT, form->progress_text_.c_str());
        SetDlgItemTextW(dialog, IDCANCEL, ToWide(texts::kCancel).c_str());
        SendDlgItemMessageW(dialog, IDC_PROGRESS_BAR, PBM_SETMARQUEE, TRUE, 30);
        return TRUE;
      case WM_COMMAND:
        // The button, Escape, Enter and the close box alike.
        if (LOWORD(w) == IDCANCEL) form->form_.cancelRun();
        return TRUE;
      default:
        break;
    }
  } catch (const std::exception&) {
    EndDialog(dialog, 0);
  }
  return FALSE;
}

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
