// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/grouping.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace heron {
namespace {

// Checks the grouping of digits by a string of sizes, where each char's value is the size of a
// group, counted from the right. The last size repeats unless CHAR_MAX follows it and ends the
// grouping. A Windows setting such as "3;2;0" is first translated into such a string.
TEST(GroupDigits, CutsGroupsFromTheRightAsTheSizesSay) {
  EXPECT_EQ(GroupDigits(90177536, ".", "\3"), "90.177.536");
  EXPECT_EQ(GroupDigits(-1234567, "\u202F", "\3"), "-1\u202F234\u202F567");
  EXPECT_EQ(GroupDigits(1234567, ",", "\3\2"), "12,34,567");  // then twos throughout
  EXPECT_EQ(GroupDigits(1234567, ",", std::string("\3") + static_cast<char>(CHAR_MAX)),
            "1234,567");  // one group only
  EXPECT_EQ(GroupDigits(999, ".", "\3"), "999");
  EXPECT_EQ(GroupDigits(1234567, "", "\3"), "1234567");
  EXPECT_EQ(GroupDigits(1234567, ".", ""), "1234567");
}

TEST(GroupSizesOfWindowsSetting, GivesTheSizesGroupDigitsTakes) {
  const char end = static_cast<char>(CHAR_MAX);
  struct Case {
    const char* setting;
    std::string sizes;
    const char* grouped;  // 1234567890 with them
  };
  // A final ";0" means that the last size repeats; without it "3" cuts off a single group. The
  // braces build strings holding a NUL, at which a literal would end.
  for (const Case& c :
       {Case{"3;0", "\3", "1.234.567.890"}, Case{"3", std::string{'\3', end}, "1234567.890"},
        Case{"3;2;0", "\3\2", "1.23.45.67.890"}, Case{"0", std::string{'\0', end}, "1234567890"},
        Case{"", std::string{'\0', end}, "1234567890"}, Case{"4;0", "\4", "12.3456.7890"}}) {
    EXPECT_EQ(GroupSizesOfWindowsSetting(c.setting), c.sizes) << c.setting;
    EXPECT_EQ(GroupDigits(1234567890, ".", GroupSizesOfWindowsSetting(c.setting)), c.grouped)
        << c.setting;
  }
}

}  // namespace
}  // namespace heron
