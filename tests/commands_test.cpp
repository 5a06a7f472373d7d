// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/case_runner.h"
#include "core/errors.h"
#include "ui/decimal_separator.h"
#include "ui/error_text.h"

namespace heron {
namespace {

// Fields that log every access, to check the order of the steps.
class LoggedFields : public FieldTexts {
 public:
  // Records the read, then answers with the base class's text, so the fields behave as usual while
  // the order is kept.
  std::string text(Field field) const override {
    log.push_back("read " + Name(field));
    return FieldTexts::text(field);
  }
  // The log entry carries the field and its new text, as in "write Edit3 1,41", so one comparison
  // of the log checks both the order and the results.
  void setText(Field field, std::string_view text) override {
    log.push_back("write " + Name(field) + " " + std::string(text));
    FieldTexts::setText(field, text);
  }
  // Mutable because text() is const and still has to add its entry.
  mutable std::vector<std::string> log;

 private:
  // The enumerators count from zero and the log's names from one: Field::Edit1 has the value 0 and
  // is logged as "Edit1".
  static std::string Name(Field field) {
    return "Edit" + std::to_string(static_cast<int>(field) + 1);
  }
};

// Fills the fields through the qualified base calls, which go past the logging overrides, so the
// log starts empty and holds only what the command does. The old texts in Edit3 and Edit4 are
// markers: they show later whether an output was overwritten.
LoggedFields Filled(std::string_view edit1, std::string_view edit2) {
  LoggedFields fields;
  fields.FieldTexts::setText(Field::Edit1, edit1);
  fields.FieldTexts::setText(Field::Edit2, edit2);
  fields.FieldTexts::setText(Field::Edit3, "old root");
  fields.FieldTexts::setText(Field::Edit4, "old count");
  return fields;
}

TEST(Compute, ReadsBothInputsThenWritesTheRootBeforeTheCount) {
  LoggedFields fields = Filled("2", "2");
  Compute(fields, {});
  EXPECT_EQ(fields.log, (std::vector<std::string>{"read Edit1", "read Edit2", "write Edit3 1,41",
                                                  "write Edit4 3"}));
}

// Each case fails at a later step than the one before or for another reason. A text that fails in
// both fields must report the radicand, since that is converted before the places are read.
TEST(Compute, StopsAtTheFirstErrorAndWritesNoField) {
  struct Case {
    const char* edit1;
    const char* edit2;
    const char* message;
    // Expected length of the whole log. A write would add an entry too, so the count also shows
    // that none was tried.
    std::size_t reads;
  };
  // 1E400 is a valid number that only a double can't hold. Its overflow comes after one read, so
  // the radicand is already narrowed to a double before Edit2 is looked at.
  for (const Case& c : {Case{"abc", "abc", "'abc' ist kein gültiger Gleitkommawert", 1},
                        Case{"1E400", "abc", "Gleitkommaüberlauf", 1},
                        Case{"2", "abc", "'abc' ist kein gültiger Integerwert", 2},
                        Case{"-1", "2", "Gleitkommadivision durch Null", 2},
                        Case{"2", "16",
                             "Die gewünschte Genauigkeit ist nicht erreichbar: die Näherung "
                             "kommt nicht mehr weiter",
                             2}}) {
    LoggedFields fields = Filled(c.edit1, c.edit2);
    try {
      Compute(fields, {});
      ADD_FAILURE() << c.edit1;
    } catch (const Exception& error) {
      EXPECT_EQ(error.message(), c.message);
    }
    EXPECT_EQ(fields.log.size(), c.reads) << c.edit1;
    EXPECT_EQ(fields.FieldTexts::text(Field::Edit3), "old root");
    EXPECT_EQ(fields.FieldTexts::text(Field::Edit4), "old count");
  }
}

// The root of 150 is 12.247..., which is 12.25 at two places and takes six loops. A limit of five
// is therefore the largest that must fail, and the same fields serve for both runs.
TEST(Compute, UsesTheSeparatorAndLoopLimitItIsGiven) {
  FieldTexts fields;
  fields.setText(Field::Edit1, "1.5E2");
  fields.setText(Field::Edit2, "2");
  ComputeOptions options;
  options.separator = ".";
  Compute(fields, options);
  EXPECT_EQ(fields.text(Field::Edit3), "12.25");
  EXPECT_EQ(fields.text(Field::Edit4), "6");
  options.heron.max_loops = 5;
  EXPECT_THROW(Compute(fields, options), ENoConvergence);
}

// The inputs go back to "1" and not to an empty text, so a compute right after a clear still
// works: the root of 1 is 1 after one loop. The count 3 left from the root of 2 stays until that
// next compute replaces it.
TEST(Clear, ResetsTheInputsAndTheRootButKeepsTheCount) {
  FieldTexts fields;
  fields.setText(Field::Edit1, "2");
  fields.setText(Field::Edit2, "2");
  Compute(fields, {});
  Clear(fields);
  EXPECT_EQ(fields.text(Field::Edit1), "1");
  EXPECT_EQ(fields.text(Field::Edit2), "1");
  EXPECT_EQ(fields.text(Field::Edit3), "");
  EXPECT_EQ(fields.text(Field::Edit4), "3");
  Compute(fields, {});
  EXPECT_EQ(fields.text(Field::Edit3), "1");
  EXPECT_EQ(fields.text(Field::Edit4), "1");
  EXPECT_EQ(fields.closeRequests(), 0);
}

// End only records a request in the fields; the count would show a second one.
TEST(End, AsksForOneCloseAPress) {
  FieldTexts fields;
  End(fields);
  EXPECT_EQ(fields.closeRequests(), 1);
}

// The last byte decides. "Fuß" ends in the byte 0x9F, which has to compare as unsigned: as a
// negative char it would fall below the period and get none. The apostrophe, 0x27, lies below the
// period, 0x2E, and an empty text has no last byte and stays empty.
TEST(ErrorBoxText, AppendsAPeriodOnlyAfterCharactersAboveIt) {
  EXPECT_EQ(ErrorBoxText(""), "");
  EXPECT_EQ(ErrorBoxText("Ende."), "Ende.");
  EXPECT_EQ(ErrorBoxText("Wert"), "Wert.");
  EXPECT_EQ(ErrorBoxText("1"), "1.");
  EXPECT_EQ(ErrorBoxText("Gleitkommaüberlauf"), "Gleitkommaüberlauf.");
  EXPECT_EQ(ErrorBoxText("Fuß"), "Fuß.");
  EXPECT_EQ(ErrorBoxText("'%s'"), "'%s'");
  // The last characters here all have codes below 0x2E, up to "-" at 0x2D, directly beneath the
  // period.
  for (const char* unchanged : {"(a)", "a,", "a ", "a-", "a\n", "a!"}) {
    EXPECT_EQ(ErrorBoxText(unchanged), unchanged);
  }
  EXPECT_EQ(ErrorBoxText("a/"), "a/.");  // "/" is the first code above "."
}

TEST(DecimalSeparator, ComesFromTheLocaleOrIsAPoint) {
  EXPECT_EQ(DecimalSeparatorOf("C"), ".");
  EXPECT_EQ(DecimalSeparatorOf("no_SUCH.locale"), ".");
  // scripts/test generates this locale; without it the point is right too.
  const std::string german = DecimalSeparatorOf("de_DE.UTF-8");
  if (german == ".") GTEST_SKIP() << "de_DE.UTF-8 is not generated here";
  EXPECT_EQ(german, ",");
}

// An empty variable counts as not set, and the first one that is set decides, even when it names
// "C" and a later one names a German locale.
TEST(DecimalSeparator, FollowsLcAllThenLcNumericThenLang) {
  const std::string german = DecimalSeparatorOf("de_DE.UTF-8");
  if (german == ".") GTEST_SKIP() << "de_DE.UTF-8 is not generated here";
  struct Env {
    const char* lc_all;
    const char* lc_numeric;
    const char* lang;
    const char* separator;
  };
  for (const Env& e : {Env{"", "", "de_DE.UTF-8", ","}, Env{"", "C", "de_DE.UTF-8", "."},
                       Env{"C", "de_DE.UTF-8", "de_DE.UTF-8", "."},
                       Env{"", "de_DE.UTF-8", "C", ","}, Env{"", "", "", "."}}) {
    // The last argument overwrites values already in the environment, so the caller's own locale
    // can't decide a case. The answers change from case to case, so the separator must be looked
    // up afresh at each call.
    setenv("LC_ALL", e.lc_all, 1);
    setenv("LC_NUMERIC", e.lc_numeric, 1);
    setenv("LANG", e.lang, 1);
    EXPECT_EQ(UserDecimalSeparator(), e.separator)
        << e.lc_all << "|" << e.lc_numeric << "|" << e.lang;
  }
}

// Two bytes can be one character: D9 AB is a single code point. Either byte alone is an incomplete
// sequence and is refused, as is a text of two characters.
TEST(DecimalSeparator, IsOneUtf8Character) {
  EXPECT_TRUE(IsSingleCharacter(","));
  EXPECT_TRUE(IsSingleCharacter("\xD9\xAB"));
  EXPECT_FALSE(IsSingleCharacter(""));
  EXPECT_FALSE(IsSingleCharacter(",,"));
  EXPECT_FALSE(IsSingleCharacter("\xD9"));
  EXPECT_FALSE(IsSingleCharacter("\xAB"));
}

TEST(CaseRunner, EscapesTabsNewlinesAndBackslashes) {
  EXPECT_EQ(Escape("a\tb\nc\\d"), "a\\tb\\nc\\\\d");
  // An unknown escape such as \x and a lone backslash at the end pass through unchanged.
  EXPECT_EQ(Unescape("a\\tb\\nc\\\\d\\x\\"), "a\tb\nc\\d\\x\\");
  // The line's columns are unescaped before the command runs and the answer is escaped again, so
  // the tab in the quoted text can't be mistaken for a column break.
  EXPECT_EQ(RunCase("\\t4\t1"), "error\t'\\t4' ist kein gültiger Gleitkommawert.");
  EXPECT_EQ(RunCase("2,25\t1"), "ok\t1,5\t2");
  EXPECT_EQ(RunCase("2.25\t1\t."), "ok\t1.5\t2");
  // A missing column counts as an empty text, so the command itself reports it.
  EXPECT_EQ(RunCase("2"), "error\t'' ist kein gültiger Integerwert.");
  EXPECT_EQ(RunCase("-2\t0", 1000), "error\tEine negative Zahl hat keine reelle Wurzel.");
}

}  // namespace
}  // namespace heron
