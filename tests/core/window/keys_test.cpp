// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window/keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace heron {
namespace {

using design::Button;
using design::Control;

// Checks the keyboard rules without a real window: two tables feed keystrokes to ActionFor for the
// main window and BoxKeyFor for the error and progress boxes, and plain tests cover tab order, the
// hand-over of focus to a neighbour, and focus on activation. Each table row is a struct that a
// TEST_P body compares with the rule's answer, and its name becomes part of the test's name. The
// keystroke constants and With are shared by both tables and the neighbour test.
struct KeyCase {
  const char* name;
  Keystroke stroke;
  // nullopt stands for no focused control, as in the row where Tab comes from nowhere.
  std::optional<Control> focused;
  // Separate from press, because a key can be consumed and still press nothing: Shift+Enter is
  // kept from the control, while Space in a field is not consumed and gets typed.
  bool consumed;
  std::optional<Button> press;
  // Defaults to nullopt, so a row that leaves it out still asserts that the key moves no focus.
  // The rows that set it are Tab and Shift+Tab ones.
  std::optional<Control> focus = std::nullopt;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyCase. Without it, a failure would show the parameter as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class KeyRules : public testing::TestWithParam<KeyCase> {};

// All three parts are compared with EXPECT, so one wrong row reports every part that differs.
TEST_P(KeyRules, PressTheirButton) {
  const KeyCase& c = GetParam();
  const KeyAction action = ActionFor(c.stroke, c.focused);
  EXPECT_EQ(action.consumed, c.consumed);
  EXPECT_EQ(action.press, c.press);
  EXPECT_EQ(action.focus, c.focus);
}

// Members not named here keep the defaults Keystroke gives them; With sets the modifiers where a
// row needs them.
constexpr Keystroke kEnter{.key = Key::kEnter};
constexpr Keystroke kEscape{.key = Key::kEscape};
constexpr Keystroke kSpace{.key = Key::kSpace};
constexpr Keystroke kTab{.key = Key::kTab};
constexpr Keystroke Letter(char letter, bool alt) {
  return {.key = Key::kLetter, .letter = letter, .alt = alt};
}
// Takes the stroke by value, so the shared constants stay as they are. All four modifiers are
// overwritten, not added: a row that starts from Letter('B', true) must pass alt again to keep it,
// and leaving out meta clears it.
constexpr Keystroke With(Keystroke stroke, bool shift, bool control, bool alt, bool meta = false) {
  stroke.shift = shift;
  stroke.control = control;
  stroke.alt = alt;
  stroke.meta = meta;
  return stroke;
}

// Rows come in pairs that mark the edge of a rule. Enter presses the focused button, or BitBtn2
// from a field, yet with a modifier it is consumed and presses nothing. Alt+Shift+B still works as
// a mnemonic, but Ctrl+Alt+B does not. Tab with Ctrl, Alt or meta is left unconsumed. Names must
// be unique and free of spaces and punctuation, since the lambda at the end turns them into test
// names.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyRules,
    testing::Values(
        KeyCase{"EnterInAFieldComputes", kEnter, Control::Edit1, true, Button::BitBtn2},
        KeyCase{"EnterOnClearClears", kEnter, Control::BitBtn1, true, Button::BitBtn1},
        KeyCase{"EnterOnEndEnds", kEnter, Control::BitBtn3, true, Button::BitBtn3},
        KeyCase{"ShiftEnterPressesNothing", With(kEnter, true, false, false), std::nullopt, true,
                std::nullopt},
        KeyCase{"CtrlEnterPressesNothing", With(kEnter, false, true, false), Control::BitBtn3, true,
                std::nullopt},
        KeyCase{"AltEnterPressesNothing", With(kEnter, false, false, true), std::nullopt, true,
                std::nullopt},
        KeyCase{"SuperEnterPressesNothing", With(kEnter, false, false, false, true), std::nullopt,
                true, std::nullopt},
        KeyCase{"EscapeInAFieldClears", kEscape, std::nullopt, true, Button::BitBtn1},
        KeyCase{"EscapeOnEndClears", kEscape, Control::BitBtn3, true, Button::BitBtn1},
        KeyCase{"ShiftEscapePressesNothing", With(kEscape, true, false, false), Control::BitBtn2,
                true, std::nullopt},
        KeyCase{"SpaceOnAButtonPressesIt", kSpace, Control::BitBtn3, true, Button::BitBtn3},
        KeyCase{"SpaceInAFieldIsTyped", kSpace, Control::Edit2, false, std::nullopt},
        KeyCase{"ShiftSpaceOnAButtonPressesNothing", With(kSpace, true, false, false),
                Control::BitBtn2, true, std::nullopt},
        KeyCase{"HeldSpacePressesOnce", Keystroke{.key = Key::kSpace, .repeat = true},
                Control::BitBtn2, true, std::nullopt},
        KeyCase{"AltBComputes", Letter('B', true), std::nullopt, true, Button::BitBtn2},
        KeyCase{"AltLClears", Letter('L', true), Control::BitBtn3, true, Button::BitBtn1},
        KeyCase{"AltEEnds", Letter('E', true), std::nullopt, true, Button::BitBtn3},
        KeyCase{"AltShiftBComputes", With(Letter('B', true), true, false, true), std::nullopt, true,
                Button::BitBtn2},
        KeyCase{"BAloneIsTyped", Letter('B', false), std::nullopt, false, std::nullopt},
        KeyCase{"CtrlAltBIsNoMnemonic", With(Letter('B', true), false, true, true), std::nullopt,
                false, std::nullopt},
        KeyCase{"AltXIsNoMnemonic", Letter('X', true), std::nullopt, false, std::nullopt},
        KeyCase{"OtherKeysGoToTheControl", Keystroke{}, Control::BitBtn1, false, std::nullopt},
        KeyCase{"TabGoesToTheNextControl", kTab, Control::Edit4, true, std::nullopt,
                Control::BitBtn1},
        KeyCase{"ShiftTabGoesToThePreviousOne", With(kTab, true, false, false), Control::Edit1,
                true, std::nullopt, Control::BitBtn3},
        KeyCase{"TabFromNowhereGoesToTheFirst", kTab, std::nullopt, true, std::nullopt,
                Control::Edit1},
        KeyCase{"CtrlTabIsTheSystems", With(kTab, false, true, false), Control::Edit1, false,
                std::nullopt},
        KeyCase{"AltTabIsTheSystems", With(kTab, false, false, true), Control::Edit1, false,
                std::nullopt},
        KeyCase{"SuperTabIsTheSystems", With(kTab, false, false, false, true), Control::Edit1,
                false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A box needs one answer per key, so a single BoxKey replaces the consumed, press and focus parts
// of KeyCase. kSwallow corresponds to a key consumed without effect, kPassOn to one not consumed.
struct BoxCase {
  const char* name;
  Keystroke stroke;
  KeyPlace box;
  // False when the focus is in the box's text instead of on its button. This decides between
  // kPressFocused and kPressDefault for Enter, and between kPressFocused and kPassOn for Space.
  bool on_button;
  BoxKey does;
};

void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }

class BoxKeys : public testing::TestWithParam<BoxCase> {};

TEST_P(BoxKeys, CloseTheBoxOrCancelTheRunOrMoveTheFocus) {
  const BoxCase& c = GetParam();
  EXPECT_EQ(BoxKeyFor(c.stroke, c.box, c.on_button), c.does);
}

constexpr KeyPlace kError = KeyPlace::kErrorBox;
constexpr KeyPlace kProgress = KeyPlace::kProgressBox;

// Escape gives kPressCancel whether or not the button has the focus, in either box. A modified
// Enter or Escape is swallowed, but Tab with Ctrl or meta is passed on, as in the main window.
// Alt+B is passed on too, so a mnemonic cannot reach the main window's buttons from a box.
INSTANTIATE_TEST_SUITE_P(
    Table, BoxKeys,
    testing::Values(
        BoxCase{"EnterOnOkPressesIt", kEnter, kError, true, BoxKey::kPressFocused},
        BoxCase{"EnterInTheTextPressesOk", kEnter, kError, false, BoxKey::kPressDefault},
        BoxCase{"EscapeClosesTheBox", kEscape, kError, false, BoxKey::kPressCancel},
        BoxCase{"SpaceOnOkPressesIt", kSpace, kError, true, BoxKey::kPressFocused},
        BoxCase{"SpaceInTheTextIsNotThePrograms", kSpace, kError, false, BoxKey::kPassOn},
        BoxCase{"ShiftEnterClosesNothing", With(kEnter, true, false, false), kError, true,
                BoxKey::kSwallow},
        BoxCase{"CtrlEscapeClosesNothing", With(kEscape, false, true, false), kError, true,
                BoxKey::kSwallow},
        BoxCase{"TabStaysInTheBox", kTab, kError, true, BoxKey::kFocusNext},
        BoxCase{"ShiftTabToo", With(kTab, true, false, false), kError, true,
                BoxKey::kFocusPrevious},
        BoxCase{"SuperTabIsTheSystems", With(kTab, false, false, false, true), kError, true,
                BoxKey::kPassOn},
        BoxCase{"NoMnemonicsInABox", Letter('B', true), kError, true, BoxKey::kPassOn},
        BoxCase{"EnterOnAbbrechenCancels", kEnter, kProgress, true, BoxKey::kPressFocused},
        BoxCase{"EscapeCancels", kEscape, kProgress, true, BoxKey::kPressCancel},
        BoxCase{"HeldSpaceCancelsOnce", Keystroke{.key = Key::kSpace, .repeat = true}, kProgress,
                true, BoxKey::kSwallow},
        BoxCase{"AltEscapeCancelsNothing", With(kEscape, false, false, true), kProgress, true,
                BoxKey::kSwallow},
        BoxCase{"CtrlTabIsTheSystems", With(kTab, false, true, false), kProgress, true,
                BoxKey::kPassOn}),
    [](const auto& info) { return std::string(info.param.name); });

// Seven steps from Edit1 visit the other six stops and return to the start, so the list holds
// eight entries with Edit1 at both ends.
TEST(TabOrder, RunsThroughTheFieldsThenClearComputeEndAndWraps) {
  std::vector<Control> forward{Control::Edit1};
  for (int i = 0; i < 7; ++i) forward.push_back(NextInTabOrder(forward.back(), false));
  EXPECT_EQ(forward, (std::vector<Control>{Control::Edit1, Control::Edit2, Control::Edit3,
                                           Control::Edit4, Control::BitBtn1, Control::BitBtn2,
                                           Control::BitBtn3, Control::Edit1}));
  // Backwards, the two places most easily got wrong are the wrap from the first stop to the last
  // and the step from the buttons to the fields.
  EXPECT_EQ(NextInTabOrder(Control::Edit1, true), Control::BitBtn3);
  EXPECT_EQ(NextInTabOrder(Control::BitBtn1, true), Control::Edit4);
  // From a control without a tab stop, or from none, to either end.
  EXPECT_EQ(NextInTabOrder(Control::Label1, false), Control::Edit1);
  // The direction picks the end: forward enters at Edit1, backward at BitBtn3.
  EXPECT_EQ(NextInTabOrder(Control::Label1, true), Control::BitBtn3);
  EXPECT_EQ(NextInTabOrder(std::nullopt, true), Control::BitBtn3);
}

// On the page, Tab leaves the window at its last control for the lesson
// view, Shift+Tab at its first out of the page; from the view's first stop
// Shift+Tab comes back, from its last Tab goes on in the document; within
// either, nothing changes: no key traps the focus.
TEST(TabOrder, SharesTheKeyboardWithANeighbour) {
  const Keystroke back = With(kTab, true, false, false);
  // The first four checks try both directions at both ends. The focus leaves the window only when
  // the direction points outwards; Tab on Edit1 and Shift+Tab on BitBtn3 stay inside.
  EXPECT_EQ(TabToNeighbour(kTab, Control::BitBtn3), Neighbour::kEnterFirst);
  EXPECT_EQ(TabToNeighbour(back, Control::Edit1), Neighbour::kLeave);
  EXPECT_EQ(TabToNeighbour(kTab, Control::Edit1), Neighbour::kStay);
  EXPECT_EQ(TabToNeighbour(back, Control::BitBtn3), Neighbour::kStay);
  // Being at the last control is not enough: Ctrl+Tab and Enter there must not hand the focus
  // over.
  EXPECT_EQ(TabToNeighbour(With(kTab, false, true, false), Control::BitBtn3), Neighbour::kStay);
  EXPECT_EQ(TabToNeighbour(kEnter, Control::BitBtn3), Neighbour::kStay);
  EXPECT_EQ(TabFromNeighbour(kTab, false), std::nullopt);  // on to the page's foot
  // The second argument tells whether the view's first stop has the focus. Only with Shift+Tab
  // there does the window take over, at BitBtn3, the stop nearest in backward order; nullopt
  // leaves the key to the document.
  EXPECT_EQ(TabFromNeighbour(back, true), Control::BitBtn3);
  EXPECT_EQ(TabFromNeighbour(kTab, true), std::nullopt);
  EXPECT_EQ(TabFromNeighbour(back, false), std::nullopt);
  // An added Alt cancels the return, even from the first stop.
  EXPECT_EQ(TabFromNeighbour(With(kTab, true, false, true), true), std::nullopt);
}

// FocusOnActivation gets the control that last had the focus, and nullopt means there was none
// yet. Entry by keyboard or activation selects the whole text, whereas a mouse click does not.
TEST(Focus, TheFirstActivationFocusesEdit1AndALaterOneTheLastControl) {
  EXPECT_EQ(FocusOnActivation(std::nullopt), Control::Edit1);
  EXPECT_EQ(FocusOnActivation(Control::BitBtn3), Control::BitBtn3);
  EXPECT_TRUE(SelectsAllOnEntry(FocusReason::kKeyboard));
  EXPECT_TRUE(SelectsAllOnEntry(FocusReason::kActivation));
  EXPECT_FALSE(SelectsAllOnEntry(FocusReason::kMouse));
}

}  // namespace
}  // namespace heron
