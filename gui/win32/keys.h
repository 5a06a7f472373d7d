// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keys as the key rules name them, and the rules in the program's boxes.

#include <windows.h>

#include <optional>

#include "core/window/keys.h"

namespace heron {

// A key message as the key rules name it: WM_KEYDOWN or WM_SYSKEYDOWN, with
// the modifiers held when it was sent; nothing for any other message.
std::optional<Keystroke> KeystrokeOf(const MSG& message);

// A modal box of ours: while it runs its loop, its keys come to it before
// the dialog manager sees them.
class KeyedBox {
 public:
  // True when the key is handled and goes no further.
  virtual bool KeyDown(const MSG& message, const Keystroke& stroke) = 0;

 protected:
  ~KeyedBox() = default;
};

// While it lives, the keys of each dialog marked with its box go to that
// box first.
class BoxKeyHook {
 public:
  BoxKeyHook();
  ~BoxKeyHook();
  BoxKeyHook(const BoxKeyHook&) = delete;
  BoxKeyHook& operator=(const BoxKeyHook&) = delete;

  // Marks the dialog as the box's, or, with none, unmarks it.
  static void Mark(HWND dialog, KeyedBox* box);

 private:
  HHOOK hook_;
};

// The key rules in a dialog box whose buttons send `default_id` for Enter
// and `cancel_id` for Escape. True when the key is handled.
bool FollowBoxKeyRules(HWND dialog, const Keystroke& stroke, KeyPlace place, int default_id,
                       int cancel_id);

}  // namespace heron
