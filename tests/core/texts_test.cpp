// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/texts/texts.h"

#include <gtest/gtest.h>

#include <string>

namespace heron {
namespace {

// Pins the program's German texts to exact wording: the progress window's text and bar value, the
// result sentence, and lines of the help. The first two tests compare whole strings, while the
// help is checked by its opening and by substrings, so its other wording may change freely.
TEST(ProgressText, CountsTheLoops) {
  EXPECT_EQ(texts::ProgressText("90.177.536"),
            "Die Wurzel wird berechnet \u2026\n90.177.536 Schleifen bisher");
  EXPECT_EQ(texts::ProgressValue("90.177.536"), "90.177.536 Schleifen bisher");
}

TEST(ResultSentence, SaysTheRootAndTheLoopsInTheirNumber) {
  // The loop count goes in both as a number and as display text. 3 must give the plural
  // "Schleifen" and 1 the singular "Schleife".
  EXPECT_EQ(texts::ResultSentence("1,41", 3, "3"),
            "Die Wurzel ist 1,41. Dazu brauchte das Programm 3 Schleifen.");
  EXPECT_EQ(texts::ResultSentence("1", 1, "1"),
            "Die Wurzel ist 1. Dazu brauchte das Programm 1 Schleife.");
}

// The help says what the key rules do, so that it cannot drift from them.
TEST(UsageText, ListsTheKeysAsTheRulesHaveThem) {
  const std::string usage = texts::UsageText();
  EXPECT_TRUE(usage.starts_with("Aufruf: heron [--help | --version]\n")) << usage;
  // The entries with a line break at both ends match only a complete line, column spacing
  // included.
  for (const char* line : {
           "\n  Enter        berechnet die Wurzel (auf einer Schaltfläche: drückt diese)\n",
           "\n  Escape       setzt die Eingaben auf 1 und 1 zurück und leert die Wurzel\n",
           "\n  Alt+B        Berechnen: berechnet die Wurzel\n",
           "\n  Alt+L        Löschen: setzt die Eingaben auf 1 und 1 zurück und leert die Wurzel\n",
           "\n  Alt+E        Ende: beendet das Programm\n",
           "dann \"Berechnen\" oder Enter.",
       }) {
    EXPECT_NE(usage.find(line), std::string::npos) << line << "\nin\n" << usage;
  }
}

}  // namespace
}  // namespace heron
