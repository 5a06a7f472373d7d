// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keys.h"

namespace heron {

KeyAction ActionFor(const Keystroke& stroke, std::optional<design::Button> focused) {
  const bool modified = stroke.shift || stroke.control || stroke.alt || stroke.meta;
  switch (stroke.key) {
    case Key::kEnter:
      if (modified) return {true, std::nullopt};
      return {true, focused.value_or(design::kDefaultButton)};
    case Key::kEscape:
      if (modified) return {true, std::nullopt};
      return {true, design::kCancelButton};
    case Key::kSpace:
      if (!focused) return {};  // a blank typed into a field
      if (modified || stroke.repeat) return {true, std::nullopt};
      return {true, focused};
    case Key::kLetter:
      if (!stroke.alt || stroke.control || stroke.meta) return {};
      for (const design::ButtonDesign& button : design::kButtons) {
        if (design::MnemonicOf(button.caption) == stroke.letter) return {true, button.button};
      }
      return {};
    case Key::kOther:
      break;
  }
  return {};
}

}  // namespace heron
