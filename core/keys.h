// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which key presses which button, and where the focus goes. Every window
// asks here before its controls see a key.

#include <optional>

#include "core/design.h"

namespace heron {

enum class Key { kEnter, kEscape, kSpace, kLetter, kOther };

struct Keystroke {
  Key key = Key::kOther;
  char letter = 0;  // for kLetter: "A" to "Z", whichever case was typed
  bool shift = false;
  bool control = false;
  bool alt = false;
  bool meta = false;    // the Windows or Super key
  bool repeat = false;  // sent again while the key is held down
};

struct KeyAction {
  bool consumed = false;                // the focused control does not see the key
  std::optional<design::Button> press;  // the button the key presses
};

// Enter presses the focused button, or the default button from a field;
// Escape presses the cancel button wherever the focus is; Space presses the
// focused button, once however long it is held; Alt with a button's
// mnemonic letter presses that button without moving the focus. With Shift,
// Ctrl, Alt or the Windows key held, Enter, Escape and Space press nothing
// (and are consumed all the same). `focused` is the button that has the
// focus, if a button has it.
KeyAction ActionFor(const Keystroke& stroke, std::optional<design::Button> focused);

// The button that Enter would press, which is drawn as the default one.
design::Button EnterTarget(std::optional<design::Button> focused);

// Tab and Shift+Tab: the next or previous control in tab order, wrapping.
design::Control NextInTabOrder(design::Control from, bool backwards);

// How a control came by the focus.
enum class FocusReason { kKeyboard, kActivation, kMouse, kOther };

// A field that the keyboard or the window's activation enters has its whole
// text selected, so that typing replaces it; a click places the caret.
bool SelectsAllOnEntry(FocusReason reason);

// Where the focus goes when the window is activated: to the control that
// had it last, the first time to the first control in tab order.
design::Control FocusOnActivation(std::optional<design::Control> last);

}  // namespace heron
