// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window/help_text.h"

#include <gtest/gtest.h>

#include <string>

namespace heron {
namespace {

// The help says what the key rules do, so that it cannot drift from them.
TEST(UsageText, ListsTheKeysAsTheRulesHaveThem) {
  const std::string usage = texts::UsageText();
  EXPECT_TRUE(usage.starts_with("Aufruf: heron [--help | --version]\n")) << usage;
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
