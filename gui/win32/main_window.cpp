// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/win32/main_window.h"

#include <commctrl.h>
#include <initguid.h>
#include <oleacc.h>

#include <vector>

#include "core/error_text.h"
#include "core/keys.h"
#include "core/long_run.h"
#include "core/pictures.h"
#include "platform/number_format.h"
#include "platform/windows/wide_text.h"

namespace heron {
namespace {

constexpr wchar_t kFormClass[] = L"HeronForm";
constexpr wchar_t kProgressClass[] = L"HeronProgress";
constexpr UINT_PTR kRefreshTimer = 1;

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

// What the progress window needs while it is open.
struct ProgressState {
  LongRun* run;
  HWND label;
  bool cancelled = false;
};

}  // namespace

TForm1::TForm1(HINSTANCE instance, std::wstring title)
    : instance_(instance),
      title_(std::move(title)),
      separator_(UserDecimalSeparator()),
      commands_([this](const Exception& error) { ShowError(error); }) {}

TForm1::~TForm1() {
  if (window_ != nullptr) DestroyWindow(window_);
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
  WNDCLASSEXW progress = form;
  progress.lpfnWndProc = ProgressProc;
  progress.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  progress.lpszClassName = kProgressClass;
  if (RegisterClassExW(&form) == 0 || RegisterClassExW(&progress) == 0) return false;

  // The outer rectangle of the design, whatever the density.
  CreateWindowExW(0, kFormClass, ToWide(design::kCaption).c_str(),
                  WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN,
                  design::kPosition.x, design::kPosition.y, design::kOuterSize.width,
                  design::kOuterSize.height, nullptr, nullptr, instance_, this);
  return window_ != nullptr;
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
      for (const design::Edit& edit : design::kEdits) {
        const int index = static_cast<int>(edit.field);
        Edit[index] = CreateWindowExW(
            WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0,
            0, 0, 0, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditId + index)),
            instance_, nullptr);
        SendMessageW(Edit[index], EM_SETLIMITTEXT, 0, 0);  // no length limit
        NameForScreenReaders(Edit[index], edit.accessible_name);
      }
      for (const design::ButtonDesign& button : design::kButtons) {
        const int index = static_cast<int>(button.button);
        BitBtn[index] = CreateWindowExW(
            0, L"BUTTON", ToWide(button.caption).c_str(),
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW | BS_NOTIFY, 0, 0, 0, 0, window_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kButtonId + index)), instance_, nullptr);
      }
      Layout(GetDpiForWindow(window_));
      return 0;
    }
    case WM_PAINT:
      Paint();
      return 0;
    case WM_DRAWITEM:
      DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(l));
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(w);
      const int code = HIWORD(w);
      if (code == EN_SETFOCUS || code == BN_SETFOCUS || code == BN_KILLFOCUS) FollowFocus();
      if (code == BN_CLICKED && id >= kButtonId && id < kButtonId + 3) {
        Press(static_cast<design::Button>(id - kButtonId));
      }
      return 0;
    }
    case WM_ACTIVATE:
      if (LOWORD(w) == WA_INACTIVE) {
        HWND focused = GetFocus();
        if (focused != nullptr && GetParent(focused) == window_) last_focus_ = focused;
      } else if (HIWORD(w) == 0) {  // not while minimised
        // The first activation focuses Edit1, a later one the control that
        // had the focus; a field then has its whole text selected.
        HWND target = last_focus_ != nullptr ? last_focus_ : Edit[0];
        SetFocus(target);
        for (HWND edit : Edit) {
          if (edit == target) SendMessageW(edit, EM_SETSEL, 0, -1);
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
    case WM_SETTINGCHANGE:
      // Any change of the settings may be the separator's.
      separator_ = UserDecimalSeparator();
      break;
    case WM_DPICHANGED:
      // The controls follow the new density; the window keeps its size.
      Layout(HIWORD(w));
      return 0;
    case kRunEnded:  // a run that ended before its progress window was needed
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
  auto place = [&](HWND control, design::Rect r, HFONT font) {
    SetWindowPos(control, nullptr, Scaled(r.left) - scrolled_.x, Scaled(r.top) - scrolled_.y,
                 Scaled(r.width), Scaled(r.height), SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  };
  for (const design::Edit& edit : design::kEdits) {
    place(Edit[static_cast<int>(edit.field)], edit.bounds, label_font_);
  }
  for (const design::ButtonDesign& button : design::kButtons) {
    place(BitBtn[static_cast<int>(button.button)], button.bounds, window_font_);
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
  for (const design::Label& label : design::kLabels) {
    const std::wstring caption = ToWide(label.caption);
    TextOutW(dc, Scaled(label.position.x) - scrolled_.x, Scaled(label.position.y) - scrolled_.y,
             caption.c_str(), static_cast<int>(caption.size()));
  }
  SelectObject(dc, old);
  EndPaint(window_, &paint);
}

// A push button with its glyph left of the caption, the two centred as one;
// the button that Enter would press has an extra dark frame.
void TForm1::DrawButton(const DRAWITEMSTRUCT& item) {
  const auto button = static_cast<design::Button>(item.CtlID - kButtonId);
  const design::ButtonDesign& design = design::DesignOf(button);
  HDC dc = item.hDC;
  RECT frame = item.rcItem;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  const bool enabled = (item.itemState & ODS_DISABLED) == 0;
  if (default_button_ == button) {
    FrameRect(dc, &frame, GetSysColorBrush(COLOR_WINDOWFRAME));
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

HWND TForm1::Control(design::Control control) const {
  const int index = static_cast<int>(control);
  return index < 4 ? Edit[index] : BitBtn[index - 4];
}

std::optional<design::Button> TForm1::FocusedButton() const {
  HWND focused = GetFocus();
  for (int i = 0; i < 3; ++i) {
    if (focused != nullptr && focused == BitBtn[i]) return static_cast<design::Button>(i);
  }
  return std::nullopt;
}

// The button that Enter would press is drawn as the default one.
void TForm1::FollowFocus() {
  const std::optional<design::Button> target =
      ActionFor({.key = Key::kEnter}, FocusedButton()).press;
  if (target == default_button_) return;
  default_button_ = target;
  for (HWND button : BitBtn) InvalidateRect(button, nullptr, FALSE);
}

void TForm1::MoveFocus(bool backwards) {
  const int count = static_cast<int>(std::size(design::kTabOrder));
  HWND focused = GetFocus();
  int at = 0;
  for (int i = 0; i < count; ++i) {
    if (Control(design::kTabOrder[i]) == focused) at = i;
  }
  const int next = (at + (backwards ? count - 1 : 1)) % count;
  HWND target = Control(design::kTabOrder[next]);
  SetFocus(target);
  // A field entered from the keyboard has its whole text selected.
  if (next < 4) SendMessageW(target, EM_SETSEL, 0, -1);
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
  const KeyAction action = ActionFor(stroke, FocusedButton());
  if (!action.consumed) return false;
  // Pressed like a click, but the focus stays where it is.
  if (action.press) Press(*action.press);
  return true;
}

std::string TForm1::text(Field field) const {
  HWND edit = Edit[static_cast<int>(field)];
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
  return ToUtf8(text);
}

void TForm1::setText(Field field, std::string_view text) {
  SetWindowTextW(Edit[static_cast<int>(field)], ToWide(text).c_str());
}

// After the command, so that the window is not destroyed under it.
void TForm1::requestClose() { PostMessageW(window_, WM_CLOSE, 0, 0); }

void TForm1::BitBtn1Click() { Clear(*this); }

void TForm1::BitBtn2Click() {
  ComputeOptions options;
  options.separator = separator_;
  HWND form = window_;
  LongRun run(*this, options, [form] { PostMessageW(form, kRunEnded, 0, 0); });
  if (!run.WaitFor(kProgressDelay)) ShowProgress(run);
  run.Finish(*this);
}

void TForm1::BitBtn3Click() { End(*this); }

void TForm1::Press(design::Button button) {
  void (TForm1::*const handlers[])() = {&TForm1::BitBtn1Click, &TForm1::BitBtn2Click,
                                        &TForm1::BitBtn3Click};
  commands_.Run([this, handler = handlers[static_cast<int>(button)]] { (this->*handler)(); });
}

// A modal box captioned with the title, with the stop icon and one OK button.
void TForm1::ShowError(const Exception& error) {
  const std::wstring text = ToWide(ShortenedForBox(ErrorBoxText(error.message())));
  MessageBoxW(window_, text.c_str(), title_.c_str(), MB_OK | MB_ICONSTOP);
}

// Modal: until the run ends or the user cancels it, the window takes no
// input, so no command can start meanwhile.
void TForm1::ShowProgress(LongRun& run) {
  ProgressState progress{&run, nullptr};
  RECT owner;
  GetWindowRect(window_, &owner);
  const int width = Scaled(300), height = Scaled(130);
  HWND window = CreateWindowExW(
      WS_EX_DLGMODALFRAME, kProgressClass, title_.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU,
      (owner.left + owner.right - width) / 2, (owner.top + owner.bottom - height) / 2, width,
      height, window_, nullptr, instance_, &progress);
  if (window == nullptr) return;  // the run goes on without its window
  RECT client;
  GetClientRect(window, &client);
  const int margin = Scaled(10);
  progress.label =
      CreateWindowExW(0, L"STATIC", ToWide(ProgressText(GroupedByUser(run.Loops()))).c_str(),
                      WS_CHILD | WS_VISIBLE | SS_CENTER, margin, margin, client.right - 2 * margin,
                      Scaled(30), window, nullptr, instance_, nullptr);
  HWND bar = CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | WS_VISIBLE | PBS_MARQUEE, margin,
                             margin + Scaled(34), client.right - 2 * margin, Scaled(14), window,
                             nullptr, instance_, nullptr);
  SendMessageW(bar, PBM_SETMARQUEE, TRUE, 30);
  HWND cancel = CreateWindowExW(
      0, L"BUTTON", L"Abbrechen", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
      client.right - margin - Scaled(90), client.bottom - margin - Scaled(25), Scaled(90),
      Scaled(25), window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDCANCEL)), instance_,
      nullptr);
  for (HWND control : {progress.label, cancel}) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(window_font_), TRUE);
  }
  SetTimer(window, kRefreshTimer, static_cast<UINT>(kProgressRefresh.count()), nullptr);
  EnableWindow(window_, FALSE);
  ShowWindow(window, SW_SHOW);
  SetFocus(cancel);

  bool quit = false;
  WPARAM quit_code = 0;
  while (!progress.cancelled && !run.Ended()) {
    MSG message;
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      quit = true;
      quit_code = message.wParam;
      break;
    }
    if (message.message == kRunEnded) continue;  // the loop's test sees which run ended
    // Escape, Enter and Space reach "Abbrechen" as in a dialog.
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (progress.cancelled) run.Cancel();
  // The window takes input again before the progress window goes, so that
  // it is the one activated.
  EnableWindow(window_, TRUE);
  DestroyWindow(window);
  if (quit) PostQuitMessage(static_cast<int>(quit_code));
}

LRESULT CALLBACK TForm1::ProgressProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    SetWindowLongPtrW(
        window, GWLP_USERDATA,
        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams));
  }
  auto* progress = reinterpret_cast<ProgressState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (progress == nullptr) return DefWindowProcW(window, message, w, l);
  try {
    switch (message) {
      case WM_TIMER:
        SetWindowTextW(progress->label,
                       ToWide(ProgressText(GroupedByUser(progress->run->Loops()))).c_str());
        return 0;
      case WM_COMMAND:
        if (LOWORD(w) == IDCANCEL) progress->cancelled = true;
        return 0;
      case WM_CLOSE:  // the close box cancels like the button
        progress->cancelled = true;
        return 0;
      default:
        break;
    }
  } catch (const std::exception&) {
    progress->cancelled = true;
  }
  return DefWindowProcW(window, message, w, l);
}

}  // namespace heron
