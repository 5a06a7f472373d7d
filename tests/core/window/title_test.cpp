// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window/title.h"

#include <gtest/gtest.h>

#include <string>

namespace heron {
namespace {

// Checks how a window title is made from a program path: the part after the last separator, cut at
// its first dot, with the ASCII letters after its first character lowered. The separators default
// to the forward slash and can be passed as a set.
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
  // The directory takes 1 + 248 + 1 = 250 characters, leaving five for the name, so the S of
  // HERONS is the 256th and is dropped.
  const std::string directory = "/" + std::string(248, 'd') + "/";
  EXPECT_EQ(TitleFromPath(directory + "HERON"), "Heron");
  EXPECT_EQ(TitleFromPath(directory + "HERONS"), "Heron");
}

TEST(TitleFromPath, SplitsAtEitherSlashOnWindows) {
  EXPECT_EQ(TitleFromPath("C:\\Programme\\Heron\\HERON.EXE", "\\/"), "Heron");
  EXPECT_EQ(TitleFromPath("C:/Programme/Heron.v2\\rootcalc.new.exe", "\\/"), "rootcalc");
  // Here a backslash is an ordinary character, so nothing is split off.
  EXPECT_EQ(TitleFromPath("C:\\Heron\\heron.exe", "/"), "C:\\heron\\heron");
}

}  // namespace
}  // namespace heron
