// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/run/commands.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/texts/errors.h"

namespace heron {
namespace {

// Fields that log every access, to check the order of the steps.
class LoggedFields : public FieldTexts {
 public:
  // Logs before it hands on to the base, so the entries stand in the order of the calls. The
  // function is const like the one it overrides, which is why the log has to be mutable.
  std::string text(Field field) const override {
    log.push_back("read " + Name(field));
    return FieldTexts::text(field);
  }
  // The entry holds the text as well as the field, so one comparison of the log checks both the
  // order and what was written.
  void setText(Field field, std::string_view text) override {
    log.push_back("write " + Name(field) + " " + std::string(text));
    FieldTexts::setText(field, text);
  }
  mutable std::vector<std::string> log;

 private:
  // The enumerators count from 0, the field names from 1: Field::Edit1 gives "Edit1".
  static std::string Name(Field field) {
    return "Edit" + std::to_string(static_cast<int>(field) + 1);
  }
};

LoggedFields Filled(std::string_view edit1, std::string_view edit2) {
  LoggedFields fields;
  // The qualified calls go past the logging overrides, so the log starts empty and holds only what
  // the command under test does. The old texts in Edit3 and Edit4 show later whether a field was
  // left alone.
  fields.FieldTexts::setText(Field::Edit1, edit1);
  fields.FieldTexts::setText(Field::Edit2, edit2);
  fields.FieldTexts::setText(Field::Edit3, "old root");
  fields.FieldTexts::setText(Field::Edit4, "old count");
  return fields;
}

TEST(Compute, ReadsBothInputsThenWritesTheRootBeforeTheCount) {
  LoggedFields fields = Filled("2", "2");
  Compute(fields, {});
  // The whole log is compared, so a further read or write would fail here too, not just a wrong
  // order.
  EXPECT_EQ(fields.log, (std::vector<std::string>{"read Edit1", "read Edit2", "write Edit3 1,41",
                                                  "write Edit4 3"}));
}

TEST(Compute, StopsAtTheFirstErrorAndWritesNoField) {
  struct Case {
    const char* edit1;
    const char* edit2;
    const char* message;
    // 1 where the radicand is refused before Edit2 is read, 2 where both texts were read and the
    // second or the calculation failed. With "1E400" and "abc" both inputs are bad, and the first
    // one's error is reported.
    std::size_t reads;
  };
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
    // A write would lengthen the log as well, so the count of reads also rules out writes. The
    // checks below read through the base and add no entry.
    EXPECT_EQ(fields.log.size(), c.reads) << c.edit1;
    EXPECT_EQ(fields.FieldTexts::text(Field::Edit3), "old root");
    EXPECT_EQ(fields.FieldTexts::text(Field::Edit4), "old count");
  }
}

TEST(ComputeRoot, RaisesTheFaultsAsMathErrorsWithGermanMessages) {
  const auto message_of = [](double radicand, std::int32_t places) -> std::string {
    try {
      ComputeRoot({radicand, places}, {});
    } catch (const EMathError& error) {
      // This handler must stand before the one for Exception, a base of EMathError, which would
      // otherwise take every math error. An exception of another kind gets a prefix, so that its
      // message can't match by chance.
      return error.message();
    } catch (const Exception& error) {
      return "not a math error: " + error.message();
    }
    return "no error";
  };
  EXPECT_EQ(message_of(-1, 0), "Gleitkommadivision durch Null");
  EXPECT_EQ(message_of(1, 309), "Gleitkommaüberlauf");
  EXPECT_EQ(message_of(1, 19), "Ungültige Gleitkommaoperation");
  // Radicand 0 still has a root at 322 places, as the long run's test shows; one place more ends
  // in this fault.
  EXPECT_EQ(message_of(0, 323), "Ungültige Gleitkommaoperation");
  static_assert(std::is_base_of_v<EExternal, EMathError> &&
                std::is_base_of_v<Exception, EExternal>);
}

TEST(ComputeRoot, SaysWhyARunCanNeverEnd) {
  // Both cases raise the same exception type, and only the message tells them apart. std::pair
  // turns the literals into const char*, so pairs with messages of different lengths share one
  // type and fit one list.
  for (const auto& [radicand, message] :
       {std::pair{2.0,
                  "Die gewünschte Genauigkeit ist nicht erreichbar: die Näherung kommt "
                  "nicht mehr weiter"},
        std::pair{-3.0, "Eine negative Zahl hat keine reelle Wurzel"}}) {
    try {
      ComputeRoot({radicand, 16}, {});
      ADD_FAILURE() << radicand;
    } catch (const ENoConvergence& error) {
      EXPECT_EQ(error.message(), message);
    }
  }
  HeronOptions stop;
  // A progress function that returns false ends the run, and that shows as EAbort, not as
  // ENoConvergence.
  stop.progress = [](std::int32_t) { return false; };
  EXPECT_THROW(ComputeRoot({-2, 0}, stop), EAbort);
}

TEST(Compute, UsesTheSeparatorAndLoopLimitItIsGiven) {
  FieldTexts fields;
  fields.setText(Field::Edit1, "1.5E2");
  fields.setText(Field::Edit2, "2");
  ComputeOptions options;
  // The separator serves reading and writing: "1.5E2" is 150, whose root 12.247... is rounded to
  // "12.25".
  options.separator = ".";
  Compute(fields, options);
  EXPECT_EQ(fields.text(Field::Edit3), "12.25");
  EXPECT_EQ(fields.text(Field::Edit4), "6");
  // One loop fewer than the 6 just counted. The inputs are still in their fields, since Compute
  // writes only the root and the count.
  options.heron.max_loops = 5;
  EXPECT_THROW(Compute(fields, options), ENoConvergence);
}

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
  // The texts that Clear leaves are valid inputs: the root of 1 at 1 place is "1", without a
  // decimal, after one loop.
  Compute(fields, {});
  EXPECT_EQ(fields.text(Field::Edit3), "1");
  EXPECT_EQ(fields.text(Field::Edit4), "1");
  EXPECT_EQ(fields.closeRequests(), 0);
}

TEST(End, AsksForOneCloseAPress) {
  FieldTexts fields;
  End(fields);
  EXPECT_EQ(fields.closeRequests(), 1);
}

}  // namespace
}  // namespace heron
