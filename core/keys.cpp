// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keys.h"

#include <algorithm>
#include <iterator>

namespace heron {

// Answers with a value and presses nothing itself, so a window can ask before its controls see the
// key. A default KeyAction leaves the key to the focused control; {true, nullopt} swallows it
// without a press.
KeyAction ActionFor(const Keystroke& stroke, std::optional<design::Button> focused) {
  const bool modified = stroke.shift || stroke.control || stroke.alt || stroke.meta;
  switch (stroke.key) {
    case Key::kEnter:
      if (modified) return {true, std::nullopt};
      return {true, EnterTarget(focused)};
    case Key::kEscape:
      if (modified) return {true, std::nullopt};
      return {true, design::kCancelButton};
    case Key::kSpace:
      if (!focused) return {};  // a blank typed into a field
      // Swallowing the repeat, not just ignoring it, keeps a held Space from reaching the focused
      // button's own key handling.
      if (modified || stroke.repeat) return {true, std::nullopt};
      return {true, focused};
    case Key::kLetter:
      // Ctrl with Alt is how Windows reports AltGr, so characters typed that way stay with the
      // field. Shift is not tested: Alt+Shift+letter still presses.
      if (!stroke.alt || stroke.control || stroke.meta) return {};
      for (design::Button button : design::kButtons) {
        if (design::MnemonicOf(design::DesignOf(button).caption) == stroke.letter) {
          return {true, button};
        }
      }
      return {};
    case Key::kOther:
      break;
  }
  return {};
}

design::Button EnterTarget(std::optional<design::Button> focused) {
  return focused.value_or(design::kDefaultButton);
}

design::Control NextInTabOrder(design::Control from, bool backwards) {
  const auto& order = design::kTabOrder;
  const auto at = std::find(order.begin(), order.end(), from);
  if (at == order.end()) return backwards ? order.back() : order.front();
  const std::size_t count = order.size();
  const auto index = static_cast<std::size_t>(std::distance(order.begin(), at));
  // Adding count - 1 steps back without taking the unsigned index below zero: with 4 controls,
  // index 0 backwards gives (0 + 3) % 4 = 3.
  return order[(index + (backwards ? count - 1 : 1)) % count];
}

bool SelectsAllOnEntry(FocusReason reason) {
  return reason == FocusReason::kKeyboard || reason == FocusReason::kActivation;
}

design::Control FocusOnActivation(std::optional<design::Control> last) {
  return last.value_or(design::kTabOrder.front());
}

}  // namespace heron
