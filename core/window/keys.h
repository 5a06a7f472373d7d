// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which key presses which button, and where the focus goes: in the window
// and in the boxes over it. Every window asks here before its controls see
// a key.

#include <cstdint>
#include <optional>

#include "core/window/design.h"

namespace heron {

enum class Key { kEnter, kEscape, kSpace, kTab, kLetter, kOther };

struct Keystroke {
  Key key = Key::kOther;
  char letter = 0;  // for kLetter: "A" to "Z", whichever case was typed
  bool shift = false;
  bool control = false;
  bool alt = false;
  bool meta = false;    // the Windows or Super key
  bool repeat = false;  // sent again while the key is held down
};

// Where a key arrives: the window, or one of the modal boxes over it.
enum class KeyPlace : std::uint8_t {
  kWindow = 1,
  kErrorBox = 2,     // its one button, OK, closes it
  kProgressBox = 4,  // its one button, "Abbrechen", cancels the run
};
inline constexpr std::uint8_t kEverywhere = 1 | 2 | 4;

// Which modifiers a rule takes, of Shift, Ctrl, Alt and the Windows key.
enum class Held {
  kNone,
  kShift,  // Shift alone
  kAlt,    // Alt, with or without Shift
  kAny,
};

// What a key does.
enum class KeyEffect {
  kPassOn,                 // not the program's: the focused control or the system has it
  kSwallow,                // the program's, and nothing happens
  kPressFocusedOrDefault,  // the focused button, or the place's default one
  kPressFocused,           // the focused button
  kPressCancel,            // the place's cancel button, wherever the focus is
  kPressMnemonic,          // the button whose caption marks the letter
  kFocusNext,              // in tab order, wrapping, never out of a box
  kFocusPrevious,
};

struct KeyRule {
  Key key;
  Held held;
  bool on_button;  // only while a button has the focus
  bool repeats;    // also when sent again while held down
  std::uint8_t places;
  KeyEffect effect;
};

// The first rule that a key meets decides what it does; a key that meets
// none passes on. So Enter, Escape and Space press nothing with a modifier,
// Space presses once however long it is held and is typed in a field, and
// Tab with Ctrl, Alt or the Windows key is the system's.
inline constexpr KeyRule kKeyRules[] = {
    {Key::kEnter, Held::kNone, false, true, kEverywhere, KeyEffect::kPressFocusedOrDefault},
    {Key::kEnter, Held::kAny, false, true, kEverywhere, KeyEffect::kSwallow},
    {Key::kEscape, Held::kNone, false, true, kEverywhere, KeyEffect::kPressCancel},
    {Key::kEscape, Held::kAny, false, true, kEverywhere, KeyEffect::kSwallow},
    {Key::kSpace, Held::kNone, true, false, kEverywhere, KeyEffect::kPressFocused},
    {Key::kSpace, Held::kAny, true, true, kEverywhere, KeyEffect::kSwallow},
    {Key::kTab, Held::kNone, false, true, kEverywhere, KeyEffect::kFocusNext},
    {Key::kTab, Held::kShift, false, true, kEverywhere, KeyEffect::kFocusPrevious},
    {Key::kLetter, Held::kAlt, false, true, static_cast<std::uint8_t>(KeyPlace::kWindow),
     KeyEffect::kPressMnemonic},
};

// The effect of the first rule the stroke meets in that place, with a
// button focused or not.
KeyEffect EffectOf(const Keystroke& stroke, KeyPlace place, bool on_button);

struct KeyAction {
  bool consumed = false;                 // the focused control does not see the key
  std::optional<design::Button> press;   // the button the key presses
  std::optional<design::Control> focus;  // where the key moves the focus
};

// What a key does in the window, with `focused` the control that has the
// focus, if any. A key that presses a button presses it like a click, but
// the focus stays where it is.
KeyAction ActionFor(const Keystroke& stroke, std::optional<design::Control> focused);

// What a key does in a box: the box's focused button pressed, its default
// or cancel button pressed (OK, or "Abbrechen"), or the focus moved among
// its controls.
enum class BoxKey {
  kPassOn,
  kSwallow,
  kPressFocused,
  kPressDefault,
  kPressCancel,
  kFocusNext,
  kFocusPrevious,
};
BoxKey BoxKeyFor(const Keystroke& stroke, KeyPlace box, bool on_button);

// The button that Enter would press, which is drawn as the default one.
design::Button EnterTarget(std::optional<design::Button> focused);

// Tab and Shift+Tab: the next or previous control in tab order, wrapping;
// from no control, the first or the last.
design::Control NextInTabOrder(std::optional<design::Control> from, bool backwards);

// A window on a page shares the keyboard with what follows it there, the
// lesson view, and with the page's document: Tab from the last control in
// tab order goes on into the neighbour, Shift+Tab from the first leaves the
// window backwards as the document's order goes (out of the page, since the
// window comes first); from the neighbour's first stop Shift+Tab comes back
// to the last control, and from its last stop Tab goes on as the document's
// order goes. Every other key keeps its rule.
enum class Neighbour { kStay, kEnterFirst, kLeave };
Neighbour TabToNeighbour(const Keystroke& stroke, std::optional<design::Control> focused);
std::optional<design::Control> TabFromNeighbour(const Keystroke& stroke, bool at_first);

// How a control came by the focus.
enum class FocusReason { kKeyboard, kActivation, kMouse, kOther };

// A field that the keyboard or the window's activation enters has its whole
// text selected, so that typing replaces it; a click places the caret.
bool SelectsAllOnEntry(FocusReason reason);

// Where the focus goes when the window is activated: to the control that
// had it last, the first time to the first control in tab order.
design::Control FocusOnActivation(std::optional<design::Control> last);

}  // namespace heron
