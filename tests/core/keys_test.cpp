// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace heron {
namespace {

using design::Button;

// Runs a table of keystrokes through ActionFor and then checks tab order and focus, without a
// window. A case pairs a keystroke with the focused button, where nullopt means that no button has
// the focus, and states two separate results: whether the key is consumed and which button it
// presses. Consumed without a press means that the key is swallowed; not consumed means that it
// goes on to the control, for instance to be typed.
struct KeyCase {
  const char* name;
  Keystroke stroke;
  std::optional<Button> focused;
  bool consumed;
  std::optional<Button> press;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class KeyRules : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyRules, PressTheirButton) {
  const KeyCase& c = GetParam();
  const KeyAction action = ActionFor(c.stroke, c.focused);
  EXPECT_EQ(action.consumed, c.consumed);
  EXPECT_EQ(action.press, c.press);
}

constexpr Keystroke kEnter{.key = Key::kEnter};
constexpr Keystroke kEscape{.key = Key::kEscape};
constexpr Keystroke kSpace{.key = Key::kSpace};
// Takes the letter in upper case, as the table passes it; alt decides between a mnemonic and plain
// typing.
constexpr Keystroke Letter(char letter, bool alt) {
  return {.key = Key::kLetter, .letter = letter, .alt = alt};
}
// Overwrites all four modifiers, so an Alt that Letter has set must be passed again:
// With(Letter('B', true), true, false, true) is Alt+Shift+B. The repeat flag stays as it was.
constexpr Keystroke With(Keystroke stroke, bool shift, bool control, bool alt, bool meta = false) {
  stroke.shift = shift;
  stroke.control = control;
  stroke.alt = alt;
  stroke.meta = meta;
  return stroke;
}

// Enter presses the focused button, or BitBtn2 where none has the focus, while Escape presses
// BitBtn1 even from another button. With a modifier, both are consumed but press nothing. Space
// counts only on a button, and its repeats are swallowed so that holding it presses once. A
// mnemonic needs Alt and tolerates Shift, but Ctrl with Alt is left to the control. The names
// become parts of test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyRules,
    testing::Values(
        KeyCase{"EnterInAFieldComputes", kEnter, std::nullopt, true, Button::BitBtn2},
        KeyCase{"EnterOnClearClears", kEnter, Button::BitBtn1, true, Button::BitBtn1},
        KeyCase{"EnterOnEndEnds", kEnter, Button::BitBtn3, true, Button::BitBtn3},
        KeyCase{"ShiftEnterPressesNothing", With(kEnter, true, false, false), std::nullopt, true,
                std::nullopt},
        KeyCase{"CtrlEnterPressesNothing", With(kEnter, false, true, false), Button::BitBtn3, true,
                std::nullopt},
        KeyCase{"AltEnterPressesNothing", With(kEnter, false, false, true), std::nullopt, true,
                std::nullopt},
        KeyCase{"SuperEnterPressesNothing", With(kEnter, false, false, false, true), std::nullopt,
                true, std::nullopt},
        KeyCase{"EscapeInAFieldClears", kEscape, std::nullopt, true, Button::BitBtn1},
        KeyCase{"EscapeOnEndClears", kEscape, Button::BitBtn3, true, Button::BitBtn1},
        KeyCase{"ShiftEscapePressesNothing", With(kEscape, true, false, false), Button::BitBtn2,
                true, std::nullopt},
        KeyCase{"SpaceOnAButtonPressesIt", kSpace, Button::BitBtn3, true, Button::BitBtn3},
        KeyCase{"SpaceInAFieldIsTyped", kSpace, std::nullopt, false, std::nullopt},
        KeyCase{"ShiftSpaceOnAButtonPressesNothing", With(kSpace, true, false, false),
                Button::BitBtn2, true, std::nullopt},
        KeyCase{"HeldSpacePressesOnce", Keystroke{.key = Key::kSpace, .repeat = true},
                Button::BitBtn2, true, std::nullopt},
        KeyCase{"AltBComputes", Letter('B', true), std::nullopt, true, Button::BitBtn2},
        KeyCase{"AltLClears", Letter('L', true), Button::BitBtn3, true, Button::BitBtn1},
        KeyCase{"AltEEnds", Letter('E', true), std::nullopt, true, Button::BitBtn3},
        KeyCase{"AltShiftBComputes", With(Letter('B', true), true, false, true), std::nullopt, true,
                Button::BitBtn2},
        KeyCase{"BAloneIsTyped", Letter('B', false), std::nullopt, false, std::nullopt},
        KeyCase{"CtrlAltBIsNoMnemonic", With(Letter('B', true), false, true, true), std::nullopt,
                false, std::nullopt},
        KeyCase{"AltXIsNoMnemonic", Letter('X', true), std::nullopt, false, std::nullopt},
        KeyCase{"OtherKeysGoToTheControl", Keystroke{}, Button::BitBtn1, false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TabOrder, RunsThroughTheFieldsThenClearComputeEndAndWraps) {
  using design::Control;
  // Starts with Edit1 and takes seven steps, one for each tab stop, so the eighth entry must be
  // Edit1 again.
  std::vector<Control> forward{Control::Edit1};
  for (int i = 0; i < 7; ++i) forward.push_back(NextInTabOrder(forward.back(), false));
  EXPECT_EQ(forward, (std::vector<Control>{Control::Edit1, Control::Edit2, Control::Edit3,
                                           Control::Edit4, Control::BitBtn1, Control::BitBtn2,
                                           Control::BitBtn3, Control::Edit1}));
  // Backwards, the order wraps from the first stop to the last.
  EXPECT_EQ(NextInTabOrder(Control::Edit1, true), Control::BitBtn3);
  EXPECT_EQ(NextInTabOrder(Control::BitBtn1, true), Control::Edit4);
  // From a control without a tab stop, to either end.
  EXPECT_EQ(NextInTabOrder(Control::Label1, false), Control::Edit1);
  // Going backwards, a control outside the order leads to the last stop, not the first.
  EXPECT_EQ(NextInTabOrder(Control::Label1, true), Control::BitBtn3);
}

// The argument is the control that had the focus last, and nullopt stands for a window not yet
// activated. Entry by mouse must not select all, unlike entry by keyboard or activation.
TEST(Focus, TheFirstActivationFocusesEdit1AndALaterOneTheLastControl) {
  EXPECT_EQ(FocusOnActivation(std::nullopt), design::Control::Edit1);
  EXPECT_EQ(FocusOnActivation(design::Control::BitBtn3), design::Control::BitBtn3);
  EXPECT_TRUE(SelectsAllOnEntry(FocusReason::kKeyboard));
  EXPECT_TRUE(SelectsAllOnEntry(FocusReason::kActivation));
  EXPECT_FALSE(SelectsAllOnEntry(FocusReason::kMouse));
}

}  // namespace
}  // namespace heron
