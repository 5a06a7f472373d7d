// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/title.h"

#include <gtest/gtest.h>

#include <string>

namespace heron {
namespace {

// Pins down how a path becomes a title, from cutting at the first dot to lowering the letters, and
// that ExecutablePath supplies a path TitleFromPath can use.
TEST(TitleFromPath, KeepsTheNameUpToTheFirstDotWithOnlyItsFirstLetterAsIs) {
  EXPECT_EQ(TitleFromPath("/work/main/build/bin/heron"), "heron");
  EXPECT_EQ(TitleFromPath("/opt/ROOTCALC.EXE"), "Rootcalc");
  EXPECT_EQ(TitleFromPath("/opt/rootcalc.new.exe"), "rootcalc");
  EXPECT_EQ(TitleFromPath("HeRoN"), "Heron");
  EXPECT_EQ(TitleFromPath("/a.b/c"), "c");
  EXPECT_EQ(TitleFromPath("/usr/bin/.hidden"), "");
  // Only ASCII letters are lowered; the first character stays whole.
  EXPECT_EQ(TitleFromPath("/usr/bin/ÄRGER.bin"), "Ärger");
  EXPECT_EQ(TitleFromPath("/usr/bin/aÄB"), "aÄb");
}

TEST(TitleFromPath, ReadsAtMost255CharactersOfThePath) {
  // 250 characters, so "HERON" ends exactly at the 255th and the S of "HERONS" is cut off.
  const std::string directory = "/" + std::string(248, 'd') + "/";
  EXPECT_EQ(TitleFromPath(directory + "HERON"), "Heron");
  EXPECT_EQ(TitleFromPath(directory + "HERONS"), "Heron");
}

TEST(ExecutablePath, IsThisTestsOwnFile) {
  // A path that was merely the argument handed back would give "fallback" and fail.
  EXPECT_EQ(TitleFromPath(ExecutablePath("fallback")), "title_test");
}

}  // namespace
}  // namespace heron
