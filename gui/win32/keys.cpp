// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/win32/keys.h"

#include <exception>

namespace heron {
namespace {

// Turns key messages into keystrokes and gives a modal box its keys ahead of the dialog manager. A
// message-filter hook finds the box through a property on the dialog's window and calls its
// KeyDown, which can leave the key to FollowBoxKeyRules; that asks BoxKeyFor what to do and does
// it by sending messages. The property holds a bare pointer, so the dialog must be unmarked before
// its box is gone.
constexpr wchar_t kBoxProperty[] = L"HeronBox";

bool IsPushButton(HWND window) {
  // A longer class name is cut to 15 characters and still differs from "Button"; a failed call
  // leaves the name empty, which is no match.
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  return CompareStringOrdinal(name, -1, L"Button", -1, TRUE) == CSTR_EQUAL;
}

LRESULT CALLBACK BoxKeys(int code, WPARAM w, LPARAM l) {
  const auto* message = reinterpret_cast<const MSG*>(l);
  // The hook is also called for menus and scroll bars, whose messages pass on. A nonzero result
  // drops the message.
  if (code == MSGF_DIALOGBOX) {
    const std::optional<Keystroke> stroke = KeystrokeOf(*message);
    // The key goes to the focused control, but the property is on the dialog. GA_ROOT climbs
    // parents, not owners, so a box's owner is not taken for it.
    HWND root = GetAncestor(message->hwnd, GA_ROOT);
    auto* box = root != nullptr ? static_cast<KeyedBox*>(GetPropW(root, kBoxProperty)) : nullptr;
    if (stroke && box != nullptr) {
      try {
        if (box->KeyDown(*message, *stroke)) return 1;
      } catch (const std::exception&) {
        // The exception must not unwind through Windows' frames; the key counts as handled.
        return 1;
      }
    }
  }
  return CallNextHookEx(nullptr, code, w, l);
}

}  // namespace

std::optional<Keystroke> KeystrokeOf(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return std::nullopt;
  Keystroke stroke;
  switch (message.wParam) {
    case VK_RETURN:
      stroke.key = Key::kEnter;
      break;
    case VK_ESCAPE:
      stroke.key = Key::kEscape;
      break;
    case VK_SPACE:
      stroke.key = Key::kSpace;
      break;
    case VK_TAB:
      stroke.key = Key::kTab;
      break;
    default:
      // Letter keys have the codes of the capitals, whatever Shift is. Other keys keep the default
      // key but still carry modifiers.
      if (message.wParam >= 'A' && message.wParam <= 'Z') {
        stroke.key = Key::kLetter;
        stroke.letter = static_cast<char>(message.wParam);
      }
      break;
  }
  stroke.shift = GetKeyState(VK_SHIFT) < 0;
  stroke.control = GetKeyState(VK_CONTROL) < 0;
  stroke.alt = (message.lParam & (1 << 29)) != 0;  // the key's context: Alt is held
  stroke.meta = GetKeyState(VK_LWIN) < 0 || GetKeyState(VK_RWIN) < 0;
  // Bit 30 tells that the key was already down, as in auto-repeat.
  stroke.repeat = (message.lParam & (1 << 30)) != 0;
  return stroke;
}

// A hook on the program's own thread needs no module handle.
BoxKeyHook::BoxKeyHook()
    : hook_(SetWindowsHookExW(WH_MSGFILTER, BoxKeys, nullptr, GetCurrentThreadId())) {}

BoxKeyHook::~BoxKeyHook() {
  if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
}

void BoxKeyHook::Mark(HWND dialog, KeyedBox* box) {
  if (box != nullptr) {
    SetPropW(dialog, kBoxProperty, box);
  } else {
    RemovePropW(dialog, kBoxProperty);
  }
}

bool FollowBoxKeyRules(HWND dialog, const Keystroke& stroke, KeyPlace place, int default_id,
                       int cancel_id) {
  HWND focus = GetFocus();
  const bool on_button = focus != nullptr && IsChild(dialog, focus) && IsPushButton(focus);
  const auto command = [dialog](int id) {
    // The dialog gets what a click on that button would send, wherever the focus is.
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
  };
  const BoxKey does = BoxKeyFor(stroke, place, on_button);
  switch (does) {
    case BoxKey::kPassOn:
      // Tab with Ctrl, Alt or the Windows key is the system's: the dialog
      // manager moves no focus with it.
      return stroke.key == Key::kTab;
    case BoxKey::kSwallow:
      return true;
    case BoxKey::kPressFocused:
      SendMessageW(focus, BM_CLICK, 0, 0);
      return true;
    case BoxKey::kPressDefault:
      command(default_id);
      return true;
    case BoxKey::kPressCancel:
      command(cancel_id);
      return true;
    case BoxKey::kFocusNext:
    case BoxKey::kFocusPrevious:
      // With FALSE as the last argument, the number is a direction, 1 for backwards, and not a
      // window handle.
      SendMessageW(dialog, WM_NEXTDLGCTL, does == BoxKey::kFocusPrevious ? 1 : 0, FALSE);
      return true;
  }
  return false;
}

}  // namespace heron
