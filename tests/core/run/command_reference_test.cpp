// SPDX-License-Identifier: GPL-3.0-or-later
// Whole compute commands against the exact model of the command: the case
// tables, and texts built around the places where reading, rounding and
// writing are hardest.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

#include "core/run/commands.h"
#include "core/texts/errors.h"
#include "tests/case_table.h"
#include "tests/reference/command_model.h"

namespace heron {
namespace {

constexpr std::int32_t kMaxLoops = 1200;

reference::Answer Ours(const std::string& radicand, const std::string& places,
                       const std::string& separator) {
  FieldTexts fields;
  fields.setText(Field::Edit1, radicand);
  fields.setText(Field::Edit2, places);
  ComputeOptions options;
  options.separator = separator;
  options.heron.max_loops = kMaxLoops;
  try {
    Compute(fields, options);
  } catch (const Exception& error) {
    return {false, "", "", error.message()};
  }
  return {true, fields.text(Field::Edit3), fields.text(Field::Edit4), ""};
}

void ExpectAgreement(const std::string& radicand, const std::string& places,
                     const std::string& separator) {
  EXPECT_EQ(ToString(Ours(radicand, places, separator)),
            ToString(reference::Compute(radicand, places, separator, kMaxLoops)))
      << "radicand \"" << radicand.substr(0, 80) << "\", places \"" << places.substr(0, 80)
      << "\", separator \"" << separator << "\"";
}

// The model answers the tables' cases as the tables say; the program's own
// answers to them are checked by the case runner.
TEST(CommandModel, AnswersTheCaseTables) {
  for (const char* table : {"commands", "heron"}) {
    int cases = 0;
    for (const testing_cases::CaseLine& c : testing_cases::LoadCaseTable(table)) {
      const std::vector<std::string>& columns = c.columns;
      ASSERT_GE(columns.size(), 5u) << c.line;
      const reference::Answer model =
          reference::Compute(columns[0], columns[1], columns[2], kMaxLoops);
      // The answer's columns: "ok", the root and the count, or "error" and
      // the error box's text, with its period.
      std::string expected = columns[3] + " " + columns[4];
      if (columns[3] == "ok") expected += " " + columns.at(5);
      std::string shown = ToString(model);
      if (!model.ok && !model.message.empty() &&
          static_cast<unsigned char>(model.message.back()) > '.') {
        shown += '.';
      }
      EXPECT_EQ(shown, expected) << table << ": " << c.line;
      ++cases;
    }
    EXPECT_GT(cases, 20) << table;
  }
}

// Texts on and beside the hard places: midpoints between doubles, the ends
// of the ranges, place counts where the rounding changes, each in several
// spellings.
TEST(CommandModel, AgreesWithTheProgramOnBuiltTexts) {
  const std::string radicands[] = {"2",
                                   "2,25",
                                   "0",
                                   "-0",
                                   "-0,01",
                                   "-1",
                                   "-3",
                                   "1E20",
                                   "2E20",
                                   "1E31",
                                   "1E200",
                                   "1E308",
                                   "9007199254740993",
                                   "9007199254740995",
                                   "18446744073709551617",
                                   "1,7976931348623157E308",
                                   "1,797693134862315807E308",
                                   "4,9406564584124654E-324",
                                   "2,4703282292062327E-324",
                                   "2,4703282292062328E-324",
                                   "709,0629474609602",
                                   "1E4932",
                                   "1,18973149535723176502E4932",
                                   "1E4933",
                                   "3,3621031431120935063E-4932",
                                   "1E-4951",
                                   "0,1",
                                   "0,5",
                                   "1E-10",
                                   ",",
                                   "1E",
                                   "  4  ",
                                   "1 E3",
                                   "abc",
                                   "1.5"};
  const std::string places[] = {"0",         "1",          "2",          "5",   "15",  "16",
                                "17",        "18",         "19",         "20",  "300", "307",
                                "308",       "309",        "322",        "323", "324", "-5",
                                "$FFFFFFFF", "2147483647", "2147483648", " 3",  "3 ",  ""};
  for (const std::string& radicand : radicands) {
    for (const std::string& count : places) ExpectAgreement(radicand, count, ",");
    if (HasFailure()) break;
  }
}

// Random numbers of every size and shape, with both separators.
TEST(CommandModel, AgreesWithTheProgramOnRandomTexts) {
  std::mt19937_64 random(1217);
  const auto digits = [&](std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += static_cast<char>('0' + random() % 10);
    return text;
  };
  for (int i = 0; i < 3000 && !HasFailure(); ++i) {
    const std::string separator = i % 2 == 0 ? "," : ".";
    std::string radicand = random() % 4 == 0 ? "-" : "";
    radicand += digits(random() % 25);
    if (random() % 2 == 0) radicand += separator + digits(random() % 25);
    if (random() % 2 == 0) radicand += "E" + std::to_string(static_cast<int>(random() % 700) - 350);
    const std::string places = std::to_string(static_cast<int>(random() % 30) - 3);
    ExpectAgreement(radicand, places, separator);
  }
}

}  // namespace
}  // namespace heron
