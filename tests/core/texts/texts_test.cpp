// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/texts/texts.h"

#include <gtest/gtest.h>

#include <string>

namespace heron {
namespace {

// The progress window's second line is what a screen reader reads as its
// bar's value, with the count as the user reads it.
TEST(ProgressText, EndsInTheValueOfItsBar) {
  const std::string text = texts::ProgressText("90.177.536");
  const std::string value = texts::ProgressValue("90.177.536");
  EXPECT_TRUE(value.starts_with("90.177.536 ")) << value;
  ASSERT_NE(text.find('\n'), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.find('\n') + 1), value);
}

TEST(ResultSentence, SaysTheRootAndTheLoopsInTheirNumber) {
  EXPECT_EQ(texts::ResultSentence("1,41", 3, "3"),
            "Die Wurzel ist 1,41. Dazu brauchte das Programm 3 Schleifen.");
  EXPECT_EQ(texts::ResultSentence("1", 1, "1"),
            "Die Wurzel ist 1. Dazu brauchte das Programm 1 Schleife.");
}

}  // namespace
}  // namespace heron
