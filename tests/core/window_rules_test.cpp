// SPDX-License-Identifier: GPL-3.0-or-later
// What every window shares: which key presses which button, the error box's
// text and the decimal separator's rule.
#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/command_runner.h"
#include "core/error_text.h"
#include "core/grouping.h"
#include "core/keys.h"
#include "core/separator.h"

namespace heron {
namespace {

using design::Button;

// One row of the key table: a keystroke, the button that has the focus, and the expected action.
// An empty focused means that no button has the focus, as when typing in a field. An empty press
// together with consumed means that the key is swallowed without any effect.
struct KeyCase {
  const char* name;
  Keystroke stroke;
  std::optional<Button> focused;
  bool consumed;
  std::optional<Button> press;
};

// GoogleTest finds this by its name and argument type and prints the case's name in messages
// instead of the bytes of the structure.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class KeyRules : public testing::TestWithParam<KeyCase> {};

// Both halves of the action are checked, since a key can be consumed without pressing a button.
TEST_P(KeyRules, PressTheirButton) {
  const KeyCase& c = GetParam();
  const KeyAction action = ActionFor(c.stroke, c.focused);
  EXPECT_EQ(action.consumed, c.consumed);
  EXPECT_EQ(action.press, c.press);
}

constexpr Keystroke kEnter{.key = Key::kEnter};
constexpr Keystroke kEscape{.key = Key::kEscape};
constexpr Keystroke kSpace{.key = Key::kSpace};
// The table passes capital letters, whether or not Shift is held; Shift is a flag of its own.
constexpr Keystroke Letter(char letter, bool alt) {
  return {.key = Key::kLetter, .letter = letter, .alt = alt};
}
// Sets all four modifiers, so one that the keystroke already had is lost unless it is given again:
// Alt+Shift+B passes alt as true although Letter has already set it. The stroke is a copy, so the
// constants stay as they are.
constexpr Keystroke With(Keystroke stroke, bool shift, bool control, bool alt, bool meta = false) {
  stroke.shift = shift;
  stroke.control = control;
  stroke.alt = alt;
  stroke.meta = meta;
  return stroke;
}

// The rows show which rule wins. Enter presses the focused button, or BitBtn2 without one, while
// Escape presses BitBtn1 wherever the focus is. A modifier takes the effect from Enter and Escape
// but still consumes them. Space belongs to the field unless a button has the focus. Letters need
// Alt, which Shift does not disturb but Control does. The case names become test names, so they
// must be unique and without blanks.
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

TEST(CommandRunner, RunsOneCommandAtATimeAndShowsEveryError) {
  std::vector<std::string> shown;
  // The handler receives an Exception for standard exceptions too: bad_alloc arrives with a German
  // text of its own, a runtime_error with its own message.
  CommandRunner commands([&](const Exception& error) { shown.push_back(error.message()); });
  int runs = 0;
  commands.Run([&] {
    ++runs;
    // The inner command is dropped, not queued: runs is still 1 after the outer one has returned.
    commands.Run([&] { ++runs; });  // asked for while the first runs: nothing
  });
  EXPECT_EQ(runs, 1);
  commands.Run([] { throw EZeroDivide(); });
  commands.Run([] { throw std::bad_alloc(); });
  commands.Run([] { throw std::runtime_error("kaputt"); });
  commands.Run([] { throw EAbort(); });  // a cancel shows no box
  // This would not run if one of the commands that threw had left the runner marked as busy.
  commands.Run([&] { ++runs; });         // and the next one runs again
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(shown, (std::vector<std::string>{"Gleitkommadivision durch Null",
                                             "Zu wenig Arbeitsspeicher", "kaputt"}));
}

// The rule looks at the code of the last character: letters and digits lie above the period and
// get one, while blanks, brackets, commas and the quotation mark ' lie below it. A period itself
// is not doubled. The ß at the end of a word takes two bytes and also counts as above.
TEST(ErrorBoxText, AppendsAPeriodOnlyAfterCharactersAboveIt) {
  EXPECT_EQ(ErrorBoxText(""), "");
  EXPECT_EQ(ErrorBoxText("Ende."), "Ende.");
  EXPECT_EQ(ErrorBoxText("Wert"), "Wert.");
  EXPECT_EQ(ErrorBoxText("1"), "1.");
  EXPECT_EQ(ErrorBoxText("Gleitkommaüberlauf"), "Gleitkommaüberlauf.");
  EXPECT_EQ(ErrorBoxText("Fuß"), "Fuß.");
  EXPECT_EQ(ErrorBoxText("'%s'"), "'%s'");
  for (const char* unchanged : {"(a)", "a,", "a ", "a-", "a\n", "a!"}) {
    EXPECT_EQ(ErrorBoxText(unchanged), unchanged);
  }
  EXPECT_EQ(ErrorBoxText("a/"), "a/.");  // "/" is the first code above "."
}

TEST(ShortenedForBox, KeepsShortTextsAndCutsLongOnesAroundAnEllipsis) {
  EXPECT_EQ(ShortenedForBox("'abc' ist kein gültiger Gleitkommawert."),
            "'abc' ist kein gültiger Gleitkommawert.");
  // 360 characters are the 300 kept at the start plus the 60 kept at the end, so this is the
  // longest text shown without a cut.
  const std::string exactly(360, 'x');
  EXPECT_EQ(ShortenedForBox(exactly).find("\u2026"), std::string::npos);
  // Characters, not bytes: 400 umlauts keep 300 and 60 of them, whole.
  std::string umlauts;
  // The change of letter at 300 makes a cut in the wrong place visible: the head must be all ä and
  // the tail all ö.
  for (int i = 0; i < 400; ++i) umlauts += i < 300 ? "ä" : "ö";
  const std::string shown = ShortenedForBox(umlauts);
  const std::size_t ellipsis = shown.find(" \u2026 ");
  ASSERT_NE(ellipsis, std::string::npos);
  std::string head = shown.substr(0, ellipsis);
  std::string tail = shown.substr(ellipsis + std::string(" \u2026 ").size());
  for (std::string* part : {&head, &tail}) {
    // Long runs also get zero-width spaces as places to break the line. They are taken out here,
    // three bytes each in UTF-8, so that only the cut itself is compared.
    for (std::size_t at; (at = part->find("\u200B")) != std::string::npos;) part->erase(at, 3);
  }
  // 300 characters of two bytes are 600 bytes, and the last 60 are 120 bytes.
  EXPECT_EQ(head, umlauts.substr(0, 600));
  EXPECT_EQ(tail, std::string(umlauts.end() - 120, umlauts.end()));
}

TEST(ShortenedForBox, BreaksRunsWithoutBlanksEvery80Characters) {
  // The 200 sevens are split into 80, 80 and 40. The blank starts the count anew, and a run of
  // exactly 80 gets no break after it.
  const std::string shown = ShortenedForBox(std::string(200, '7') + " " + std::string(80, '8'));
  EXPECT_EQ(shown, std::string(80, '7') + "\u200B" + std::string(80, '7') + "\u200B" +
                       std::string(40, '7') + " " + std::string(80, '8'));
}

// Each character of the last argument is a group size, counted from the right, and the last one
// repeats: sizes 3 and 2 cut 1234567 into 567, 34 and 12. The size 0x7F ends the grouping, so the
// remaining digits stay together. A minus sign is not counted as a digit, and no separator stands
// in front of the first group.
TEST(GroupDigits, CutsGroupsFromTheRightAsTheSizesSay) {
  EXPECT_EQ(GroupDigits(90177536, ".", "\3"), "90.177.536");
  EXPECT_EQ(GroupDigits(-1234567, "\u202F", "\3"), "-1\u202F234\u202F567");
  EXPECT_EQ(GroupDigits(1234567, ",", "\3\2"), "12,34,567");   // then twos throughout
  EXPECT_EQ(GroupDigits(1234567, ",", "\3\x7F"), "1234,567");  // one group only
  EXPECT_EQ(GroupDigits(999, ".", "\3"), "999");
  EXPECT_EQ(GroupDigits(1234567, "", "\3"), "1234567");
  EXPECT_EQ(GroupDigits(1234567, ".", ""), "1234567");
}

// The byte 0xD9 opens a character of two bytes and 0xAB can only continue one, so each is refused
// alone while the pair is accepted. A setting of two characters is not shortened to its first: ",
// " gives a point, not a comma.
TEST(DecimalSeparator, IsTheSettingWhenThatIsOneUtf8Character) {
  EXPECT_TRUE(IsSingleCharacter(","));
  EXPECT_TRUE(IsSingleCharacter("\xD9\xAB"));
  EXPECT_FALSE(IsSingleCharacter(""));
  EXPECT_FALSE(IsSingleCharacter(",,"));
  EXPECT_FALSE(IsSingleCharacter("\xD9"));
  EXPECT_FALSE(IsSingleCharacter("\xAB"));
  EXPECT_EQ(SeparatorFromSetting(","), ",");
  EXPECT_EQ(SeparatorFromSetting("\xD9\xAB"), "\xD9\xAB");
  EXPECT_EQ(SeparatorFromSetting(""), ".");
  EXPECT_EQ(SeparatorFromSetting(", "), ".");
}

}  // namespace
}  // namespace heron
