// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/web/keys.h"

#include "core/window/design.h"
#include "gui/web/controls.h"

namespace heron {

using emscripten::val;

// The key is settled first and the modifiers are read after it, for unmatched keys too. A key that
// fits no branch leaves `stroke.key` at its default.
Keystroke StrokeOf(const val& event) {
  const std::string key = event["key"].as<std::string>();
  const std::string code = event["code"].as<std::string>();
  Keystroke stroke;
  if (key == "Enter") {
    stroke.key = Key::kEnter;
  } else if (key == "Escape") {
    stroke.key = Key::kEscape;
  } else if (key == " ") {
    stroke.key = Key::kSpace;
  } else if (key == "Tab" || code == "Tab") {  // WebKitGTK names Shift+Tab "Unidentified"
    stroke.key = Key::kTab;
  } else if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
    // The size test comes before code[3] is read: "KeyQ" gives 'Q', while "Digit1" falls through.
    stroke.key = Key::kLetter;
    stroke.letter = code[3];
  }
  stroke.shift = event["shiftKey"].as<bool>();
  stroke.control = event["ctrlKey"].as<bool>();
  stroke.alt = event["altKey"].as<bool>();
  stroke.meta = event["metaKey"].as<bool>();
  stroke.repeat = event["repeat"].as<bool>();
  return stroke;
}

// A name that matches no control goes on as nullopt, so FocusOnActivation still picks the control.
std::string FocusOnOpening(const std::string& last) {
  return std::string(design::DesignOf(FocusOnActivation(ControlNamed(last))).name);
}

}  // namespace heron
