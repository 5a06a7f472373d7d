// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/number_format.h"

#include <gtest/gtest.h>

namespace heron {
namespace {

// A browser gives samples of its language's numbers.
TEST(NumberFormatFromSamples, ReadsTheSeparatorsAndTheGrouping) {
  struct Case {
    const char* decimal;
    const char* grouped;
    const char* separator;
    const char* group_separator;
    const char* count;  // 90177536 grouped so
  };
  // The grouping is read off the sample: "1,23,45,67,890" has a group of three and then twos, so
  // 90177536 becomes 9,01,77,536. A decimal sample that is not one character, such as ", ", falls
  // back to ".", without regard to the group separator, which may then be the same.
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
    // The group sizes are checked only through the text they produce.
    EXPECT_EQ(GroupedCount(90177536, format), c.count) << c.grouped;
  }
}

}  // namespace
}  // namespace heron
