// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/texts/error_text.h"

#include <gtest/gtest.h>

#include <string>

namespace heron {
namespace {

TEST(ErrorBoxText, AppendsAPeriodOnlyAfterCharactersAboveIt) {
  EXPECT_EQ(ErrorBoxText(""), "");
  EXPECT_EQ(ErrorBoxText("Ende."), "Ende.");
  EXPECT_EQ(ErrorBoxText("Wert"), "Wert.");
  EXPECT_EQ(ErrorBoxText("1"), "1.");
  EXPECT_EQ(ErrorBoxText("Gleitkommaüberlauf"), "Gleitkommaüberlauf.");
  // The last byte of "ß" in UTF-8 is 0x9F. It counts as above the period only when compared as
  // unsigned; as a signed char it would be negative.
  EXPECT_EQ(ErrorBoxText("Fuß"), "Fuß.");
  EXPECT_EQ(ErrorBoxText("'%s'"), "'%s'");
  // All of these end in a code below that of the period, 0x2E, as the apostrophe above does.
  for (const char* unchanged : {"(a)", "a,", "a ", "a-", "a\n", "a!"}) {
    EXPECT_EQ(ErrorBoxText(unchanged), unchanged);
  }
  EXPECT_EQ(ErrorBoxText("a/"), "a/.");  // "/" is the first code above "."
}

TEST(ShortenedForBox, KeepsShortTextsAndCutsLongOnesAroundAnEllipsis) {
  EXPECT_EQ(ShortenedForBox("'abc' ist kein gültiger Gleitkommawert."),
            "'abc' ist kein gültiger Gleitkommawert.");
  const std::string exactly(360, 'x');
  // 360 is the 300 and 60 characters that a cut keeps, so a text of that length is still shown
  // whole. Only the ellipsis is looked for, since a run this long gets breaks.
  EXPECT_EQ(ShortenedForBox(exactly).find("\u2026"), std::string::npos);
  // Characters, not bytes: 400 umlauts keep 300 and 60 of them, whole.
  std::string umlauts;
  for (int i = 0; i < 400; ++i) umlauts += i < 300 ? "ä" : "ö";
  const std::string shown = ShortenedForBox(umlauts);
  const std::size_t ellipsis = shown.find(" \u2026 ");
  ASSERT_NE(ellipsis, std::string::npos);
  std::string head = shown.substr(0, ellipsis);
  std::string tail = shown.substr(ellipsis + std::string(" \u2026 ").size());
  for (std::string* part : {&head, &tail}) {
    // Takes out the breaks, 3 bytes each in UTF-8, so that the kept parts compare with the source.
    for (std::size_t at; (at = part->find("\u200B")) != std::string::npos;) part->erase(at, 3);
  }
  // 300 and 60 umlauts of 2 bytes each: 600 and 120 bytes.
  EXPECT_EQ(head, umlauts.substr(0, 600));
  EXPECT_EQ(tail, std::string(umlauts.end() - 120, umlauts.end()));
}

TEST(ShortenedForBox, BreaksRunsWithoutBlanksEvery80Characters) {
  // The 200 sevens break after 80 and 160. The blank starts the count anew, and a run of exactly
  // 80 gets no break, as nothing follows it.
  const std::string shown = ShortenedForBox(std::string(200, '7') + " " + std::string(80, '8'));
  EXPECT_EQ(shown, std::string(80, '7') + "\u200B" + std::string(80, '7') + "\u200B" +
                       std::string(40, '7') + " " + std::string(80, '8'));
}

// The details of a shortened box: the same breaks, and a text too long to
// read there cut at 10000 and 1000 characters, so that they lay out at once.
TEST(ShortenedForDetails, BreaksLikeTheBoxAndCutsOnlyTheLongestTexts) {
  const std::string medium(5000, '7');
  const std::string details = ShortenedForDetails(medium);
  EXPECT_EQ(details.find("\u2026"), std::string::npos);
  EXPECT_EQ(details.substr(0, 83), std::string(80, '7') + "\u200B");
  // 5000 / 80 is 62.5, so 62 breaks of 3 bytes are added.
  EXPECT_EQ(details.size(), 5000 + 62 * 3);
  const std::string megabyte = std::string(1 << 20, '9') + "x' ist kein gültiger Gleitkommawert.";
  const std::string cut = ShortenedForDetails(megabyte);
  // 11000 characters kept, and roughly 400 bytes of breaks.
  EXPECT_LT(cut.size(), 12000u);
  EXPECT_NE(cut.find(" \u2026 "), std::string::npos);
  EXPECT_TRUE(cut.ends_with("99x' ist kein gültiger Gleitkommawert.")) << cut.substr(cut.size() - 60);
  // 10000 and 1000 together are the longest text left uncut.
  EXPECT_EQ(ShortenedForDetails(std::string(11000, 'a')).find("\u2026"), std::string::npos);
}

}  // namespace
}  // namespace heron
