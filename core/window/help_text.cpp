// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window/help_text.h"

#include <optional>

#include "core/window/design.h"
#include "core/window/keys.h"

namespace heron::texts {
namespace {

// What each button's command does, for the help.
std::string_view WhatItDoes(design::Role role) {
  switch (role) {
    case design::Role::kCompute:
      return "berechnet die Wurzel";
    case design::Role::kClear:
      return "setzt die Eingaben auf 1 und 1 zurück und leert die Wurzel";
    case design::Role::kEnd:
      return "beendet das Programm";
    // The roles of labels and edit fields have no command, so they give an empty text.
    default:
      return "";
  }
}

// A line of the key list: the key, then what it does.
void AddKey(std::string& text, std::string_view key, std::string_view what) {
  constexpr std::size_t kColumn = 15;
  text.append("  ").append(key);
  // Two blanks and a key padded to 13 bytes make up the column: "Tab" gets 10 blanks, "Leertaste"
  // 4. A key of 13 bytes or more still gets one blank, so it never runs into its description.
  text.append(key.size() < kColumn - 2 ? kColumn - 2 - key.size() : 1, ' ');
  text.append(what).push_back('\n');
}

std::string_view WhatItPresses(const KeyAction& action) {
  // An action that presses no button gives an empty text, and `press` is not dereferenced.
  return action.press ? WhatItDoes(design::DesignOf(*action.press).role) : "";
}

}  // namespace

std::string UsageText() {
  const std::string compute =
      design::WithoutMnemonic(design::DesignOf(design::kDefaultButton).caption);
  std::string text =
      "Aufruf: heron [--help | --version]\n"
      "\n"
      "Berechnet Quadratwurzeln nach dem Verfahren des Heron von Alexandria in einem\n"
      "Fenster: Zahl und Nachkommastellen eingeben, dann \"" +
      compute +
      "\" oder Enter.\n"
      "\n"
      "Tasten im Fenster:\n";
  // What the key does is asked of ActionFor instead of being written out here, so the help follows
  // a change in the key handling.
  AddKey(text, "Enter",
         std::string(WhatItPresses(ActionFor({.key = Key::kEnter}, std::nullopt))) +
             " (auf einer Schaltfläche: drückt diese)");
  AddKey(text, "Escape", WhatItPresses(ActionFor({.key = Key::kEscape}, std::nullopt)));
  for (design::Role role : {design::Role::kCompute, design::Role::kClear, design::Role::kEnd}) {
    const design::Button button = design::ButtonFor(role);
    const char letter = design::MnemonicOf(design::DesignOf(button).caption);
    // The letter comes from the caption's mnemonic, "&Berechnen" giving Alt+B, but the caption and
    // description printed are those of the button ActionFor names. `press` is dereferenced here
    // without a test, so ActionFor must name a button for Alt with each of these three letters.
    const KeyAction action = ActionFor({.key = Key::kLetter, .letter = letter, .alt = true}, {});
    AddKey(text, std::string("Alt+") + letter,
           design::WithoutMnemonic(design::DesignOf(*action.press).caption) + ": " +
               std::string(WhatItPresses(action)));
  }
  AddKey(text, "Leertaste", "drückt die Schaltfläche, die den Fokus hat");
  AddKey(text, "Tab", "zum nächsten Feld, Umschalt+Tab zum vorigen");
  text +=
      "\n"
      "  --help       zeigt diese Hilfe\n"
      "  --version    zeigt die Version\n"
      "\n"
      "Mehr dazu: man heron\n";
  return text;
}

}  // namespace heron::texts
