// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The page's keys and focus as the form's rules take them: a KeyboardEvent
// as a keystroke, what a key does in a box, and where the focus goes.

#include <emscripten/val.h>

#include <string>

#include "core/window/keys.h"

namespace heron {

// Its key, and the letter of its code for a letter key, whatever the
// keyboard's layout.
Keystroke StrokeOf(const emscripten::val& event);

// What a key does in a box, "error" or "progress", with a button focused or
// not: "passOn", "swallow", "pressFocused", "pressDefault", "pressCancel",
// "focusNext" or "focusPrevious".
std::string BoxKeyOf(const std::string& box, const emscripten::val& event, bool on_button);

// Whether a field entered so has its whole text selected: "keyboard",
// "activation" or "mouse".
bool SelectsAll(const std::string& reason);

// The control that an activation of the window focuses, with the one that
// had the focus last.
std::string FocusOnOpening(const std::string& last);

}  // namespace heron
