// SPDX-License-Identifier: GPL-3.0-or-later
// What the operating system gives: the user's decimal separator and the
// executable's path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/title.h"
#include "platform/decimal_separator.h"
#include "platform/executable_path.h"

namespace heron {
namespace {

TEST(DecimalSeparator, ComesFromTheLocaleOrIsAPoint) {
  EXPECT_EQ(DecimalSeparatorOf("C"), ".");
  EXPECT_EQ(DecimalSeparatorOf("no_SUCH.locale"), ".");
  // scripts/test generates this locale; without it the point is right too.
  const std::string german = DecimalSeparatorOf("de_DE.UTF-8");
  if (german == ".") GTEST_SKIP() << "de_DE.UTF-8 is not generated here";
  EXPECT_EQ(german, ",");
}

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
    setenv("LC_ALL", e.lc_all, 1);
    setenv("LC_NUMERIC", e.lc_numeric, 1);
    setenv("LANG", e.lang, 1);
    EXPECT_EQ(UserDecimalSeparator(), e.separator)
        << e.lc_all << "|" << e.lc_numeric << "|" << e.lang;
  }
}

TEST(ExecutablePath, IsThisTestsOwnFile) {
  EXPECT_EQ(TitleFromPath(ExecutablePath("fallback")), "platform_test");
}

}  // namespace
}  // namespace heron
