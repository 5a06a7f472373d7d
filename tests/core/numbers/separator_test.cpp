// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/separator.h"

#include <gtest/gtest.h>

namespace heron {
namespace {

// Checks the test for a single UTF-8 character, which a lone lead byte (D9) or continuation byte
// (AB) fails, and the fallback to "." for settings such as ", ".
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
