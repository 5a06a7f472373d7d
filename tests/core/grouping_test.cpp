// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/grouping.h"
#include "core/numbers/number_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace heron {
namespace {

// Checks how a count is cut into digit groups and where the group sizes come from. Sizes travel as
// a string whose bytes are numbers, the rightmost group first; the last size repeats unless
// CHAR_MAX follows it. Windows settings and a browser's sample numbers are both turned into such
// sizes, and the tests then group a number with them to show that the parts agree.
TEST(GroupDigits, CutsGroupsFromTheRightAsTheSizesSay) {
  EXPECT_EQ(GroupDigits(90177536, ".", "\3"), "90.177.536");
  EXPECT_EQ(GroupDigits(-1234567, "\u202F", "\3"), "-1\u202F234\u202F567");
  // 567 is cut first, then 34, which leaves 12.
  EXPECT_EQ(GroupDigits(1234567, ",", "\3\2"), "12,34,567");  // then twos throughout
  EXPECT_EQ(GroupDigits(1234567, ",", std::string("\3") + static_cast<char>(CHAR_MAX)),
            "1234,567");  // one group only
  EXPECT_EQ(GroupDigits(999, ".", "\3"), "999");
  // Without a separator or without sizes the digits stay together.
  EXPECT_EQ(GroupDigits(1234567, "", "\3"), "1234567");
  EXPECT_EQ(GroupDigits(1234567, ".", ""), "1234567");
}

TEST(GroupSizesOfWindowsSetting, GivesTheSizesGroupDigitsTakes) {
  const char end = static_cast<char>(CHAR_MAX);
  struct Case {
    const char* setting;
    // A std::string, since a size of zero is a NUL byte, at which a C string would end.
    std::string sizes;
    const char* grouped;  // 1234567890 with them
  };
  // A closing ";0" means that the last size repeats and adds no byte. Without it CHAR_MAX is
  // appended, so "3" cuts off 890 and leaves 1234567 whole.
  for (const Case& c :
       {Case{"3;0", "\3", "1.234.567.890"}, Case{"3", std::string{'\3', end}, "1234567.890"},
        Case{"3;2;0", "\3\2", "1.23.45.67.890"}, Case{"0", std::string{'\0', end}, "1234567890"},
        Case{"", std::string{'\0', end}, "1234567890"}, Case{"4;0", "\4", "12.3456.7890"}}) {
    EXPECT_EQ(GroupSizesOfWindowsSetting(c.setting), c.sizes) << c.setting;
    EXPECT_EQ(GroupDigits(1234567890, ".", GroupSizesOfWindowsSetting(c.setting)), c.grouped)
        << c.setting;
  }
}

// A browser gives samples of its language's numbers.
TEST(NumberFormatFromSamples, ReadsTheSeparatorsAndTheGrouping) {
  struct Case {
    const char* decimal;
    const char* grouped;
    const char* separator;
    const char* group_separator;
    const char* count;  // 90177536 grouped so
  };
  // A decimal sample that is empty or longer than one character, such as ", ", falls back to ".",
  // while the grouping is still read. A character may take several bytes, as U+066B does. The
  // sample 1,23,45,67,890 yields a three and then twos, hence 9,01,77,536.
  for (const Case& c :
       {Case{",", "1.234.567.890", ",", ".", "90.177.536"},
        Case{".", "1,234,567,890", ".", ",", "90,177,536"},
        Case{".", "1,23,45,67,890", ".", ",", "9,01,77,536"},
        Case{",", "1\u202F234\u202F567\u202F890", ",", "\u202F", "90\u202F177\u202F536"},
        Case{"\u066B", "1\u066C234\u066C567\u066C890", "\u066B", "\u066C", "90\u066C177\u066C536"},
        Case{".", "1234567890", ".", "", "90177536"}, Case{"", "", ".", "", "90177536"},
        Case{", ", "1.234.567.890", ".", ".", "90.177.536"}}) {
    const NumberFormat format = NumberFormatFromSamples(c.decimal, c.grouped);
    EXPECT_EQ(format.decimal_separator, c.separator) << c.grouped;
    EXPECT_EQ(format.group_separator, c.group_separator) << c.grouped;
    EXPECT_EQ(GroupedCount(90177536, format), c.count) << c.grouped;
  }
}

}  // namespace
}  // namespace heron
