// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/run/tab_separated.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace heron {
namespace {

TEST(TabSeparated, KeepsEmptyColumns) {
  using Views = std::vector<std::string_view>;
  // Each tab separates two columns, so there is one column more than tabs: an empty text has one,
  // three tabs make four.
  EXPECT_EQ(SplitAtTabs(""), Views{""});
  EXPECT_EQ(SplitAtTabs("a\tb"), (Views{"a", "b"}));
  EXPECT_EQ(SplitAtTabs("\ta\t\t"), (Views{"", "a", "", ""}));
}

TEST(TabSeparated, EscapesTabsNewlinesAndBackslashesAndReadsThemBack) {
  EXPECT_EQ(Escape("a\tb\nc\\d"), "a\\tb\\nc\\\\d");
  // An unknown escape and a lone backslash at the end stay as they are.
  EXPECT_EQ(Unescape("a\\tb\\nc\\\\d\\x\\"), "a\tb\nc\\d\\x\\");
  const std::string text = "\t x\\n\n\\";
  // Escaped, the texts hold no tab, so only the one between them splits.
  EXPECT_EQ(Columns(Escape(text) + "\t" + Escape(text)), (std::vector<std::string>{text, text}));
}

}  // namespace
}  // namespace heron
