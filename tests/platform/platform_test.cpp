// SPDX-License-Identifier: GPL-3.0-or-later
// What the operating system gives: the user's decimal separator and the
// executable's path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "core/window/title.h"
#include "platform/executable_path.h"
#include "platform/user_number_format.h"

#ifdef _WIN32
#include <windows.h>
#elif !defined(__EMSCRIPTEN__)
#include "platform/posix/locale_format.h"
#else
#include "core/numbers/separator.h"
#endif

namespace heron {
namespace {

#ifdef __EMSCRIPTEN__
// Under node, as in a browser, the format is the language's of Intl.
TEST(NumberFormat, IsTheBrowserLanguages) {
  const NumberFormat format = UserNumberFormat();
  EXPECT_TRUE(IsSingleCharacter(format.decimal_separator)) << format.decimal_separator;
  std::string digits = GroupedCount(1234567890, format);
  // Which grouping character comes back depends on the language node runs under, so only the
  // digits are compared: whatever separators were put in, all ten must survive in order.
  std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
  EXPECT_EQ(digits, "1234567890");
  EXPECT_FALSE(format.group_separator.empty());
}
#elif !defined(_WIN32)
TEST(DecimalSeparator, ComesFromTheLocaleOrIsAPoint) {
  EXPECT_EQ(DecimalSeparatorOf("C"), ".");
  // A locale name the system doesn't know gives the point as well, not an error or an empty
  // string.
  EXPECT_EQ(DecimalSeparatorOf("no_SUCH.locale"), ".");
  // scripts/test generates this locale; without it the point is right too.
  const std::string german = DecimalSeparatorOf("de_DE.UTF-8");
  // German writes a comma, so a point here can only be the fallback for a locale that could not be
  // loaded.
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
  // Each row names the three variables and the separator they must lead to. In the second, C in
  // LC_NUMERIC beats a German LANG; in the third, C in LC_ALL beats German in both others; in the
  // fourth, a German LC_NUMERIC beats C in LANG.
  for (const Env& e : {Env{"", "", "de_DE.UTF-8", ","}, Env{"", "C", "de_DE.UTF-8", "."},
                       Env{"C", "de_DE.UTF-8", "de_DE.UTF-8", "."},
                       Env{"", "de_DE.UTF-8", "C", ","}, Env{"", "", "", "."}}) {
    // The last argument, 1, lets each row overwrite what the row before it set; with 0 the old
    // values would stay.
    setenv("LC_ALL", e.lc_all, 1);
    setenv("LC_NUMERIC", e.lc_numeric, 1);
    setenv("LANG", e.lang, 1);
    EXPECT_EQ(UserDecimalSeparator(), e.separator)
        << e.lc_all << "|" << e.lc_numeric << "|" << e.lang;
  }
}

std::string GroupedBy(std::string_view locale_name, std::int64_t value) {
  return GroupedCount(value, NumberFormatOf(locale_name));
}

TEST(NumberFormat, GroupsCountsAsTheLocaleDoes) {
  EXPECT_EQ(GroupedBy("C", 90177536), "90177536");
  EXPECT_EQ(GroupedBy("no_SUCH.locale", 90177536), "90177536");
  if (DecimalSeparatorOf("de_DE.UTF-8") == ".") GTEST_SKIP() << "de_DE.UTF-8 is not generated here";
  EXPECT_EQ(GroupedBy("de_DE.UTF-8", 90177536), "90.177.536");
  EXPECT_EQ(GroupedBy("en_US.UTF-8", 2147483647), "2,147,483,647");
  // LC_ALL outranks the other two variables, so this check holds whatever values an earlier test
  // left in them.
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  EXPECT_EQ(GroupedCount(1048576, UserNumberFormat()), "1.048.576");
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(GroupedCount(1048576, UserNumberFormat()), "1048576");
}
#else
// The user's regional setting, read anew each time; the test puts the one it
// found back.
TEST(DecimalSeparator, FollowsTheUsersRegionalSetting) {
  constexpr wchar_t kKey[] = L"Control Panel\\International";
  wchar_t saved[16] = {};
  // The size goes in and comes out in bytes, not characters.
  DWORD size = sizeof saved;
  const bool had = RegGetValueW(HKEY_CURRENT_USER, kKey, L"sDecimal", RRF_RT_REG_SZ, nullptr, saved,
                                &size) == ERROR_SUCCESS;
  // The registry wants the length in bytes with the terminating null: one comma is (1 + 1) * 2 =
  // 4.
  const auto set = [&](const wchar_t* value) {
    RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"sDecimal", REG_SZ, value,
                    static_cast<DWORD>((wcslen(value) + 1) * sizeof(wchar_t)));
  };
  set(L",");
  EXPECT_EQ(UserDecimalSeparator(), ",");
  set(L"\x066B");  // the Arabic decimal separator, one character
  // U+066B comes back as UTF-8, which takes two bytes, D9 AB, so a single character must not be
  // judged by its byte count.
  EXPECT_EQ(UserDecimalSeparator(), "\xD9\xAB");
  set(L",,");
  // Two characters are no usable separator, so the point takes their place.
  EXPECT_EQ(UserDecimalSeparator(), ".");
  // Windows' grouping setting, as the count beside the fields takes it.
  const auto set_grouping = [&](const wchar_t* thousand, const wchar_t* grouping) {
    RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"sThousand", REG_SZ, thousand,
                    static_cast<DWORD>((wcslen(thousand) + 1) * sizeof(wchar_t)));
    RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"sGrouping", REG_SZ, grouping,
                    static_cast<DWORD>((wcslen(grouping) + 1) * sizeof(wchar_t)));
  };
  // The 0 after 3 repeats the group of three through the whole number; 90177536 therefore gets two
  // separators.
  set_grouping(L".", L"3;0");
  EXPECT_EQ(GroupedCount(90177536, UserNumberFormat()), "90.177.536");
  if (had) {
    set(saved);
  } else {
    // With no value found at the start, deleting the one written here brings back that state.
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, L"sDecimal");
  }
}
#endif

TEST(ExecutablePath, IsThisTestsOwnFile) {
  // The expected title is the test executable's own name without directory or extension, so
  // renaming the executable means changing it here.
  EXPECT_EQ(TitleFromPath(ExecutablePath("fallback")), "platform_test");
}

}  // namespace
}  // namespace heron
