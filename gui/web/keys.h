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

// The control that an activation of the window focuses, with the one that
// had the focus last.
std::string FocusOnOpening(const std::string& last);

}  // namespace heron
