// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/form/command_runner.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace heron {
namespace {

// Feeds throwing commands to a runner and records what its display callback receives, so the tests
// can compare the boxes in order. A command goes in through Run, which ignores a request made
// while another command runs, or through Continue, which still works then. An exception comes back
// as an ErrorBox, except EAbort, which ends a command silently. If the display throws too, the
// runner tries a shorter box and then the plain-text callback.
TEST(CommandRunner, RunsOneCommandAtATimeAndShowsEveryError) {
  std::vector<std::string> shown;
  CommandRunner commands([&](const ErrorBox& box) { shown.push_back(box.text); });
  int runs = 0;
  commands.Run([&] {
    ++runs;
    commands.Run([&] { ++runs; });  // asked for while the first runs: nothing
  });
  EXPECT_EQ(runs, 1);
  commands.Run([] { throw EZeroDivide(); });
  commands.Run([] { throw std::bad_alloc(); });
  commands.Run([] { throw std::runtime_error("kaputt"); });
  commands.Run([] { throw EAbort(); });  // a cancel shows no box
  commands.Run([&] { ++runs; });         // and the next one runs again
  EXPECT_EQ(runs, 2);
  // A thrown value that is no std::exception still gets a box, with the general text.
  commands.Run([] { throw 42; });
  EXPECT_EQ(shown,
            (std::vector<std::string>{"Gleitkommadivision durch Null.", "Zu wenig Arbeitsspeicher.",
                                      "kaputt.", "Anwendungsfehler."}));
}

TEST(CommandRunner, ShowsTheShortestBoxWhenTheDisplayFails) {
  std::vector<std::string> shown;
  // Counts down in the callback: at 1 the first call throws, at 0 the second one records its box.
  int fails = 1;  // how many displays fail before one works
  CommandRunner commands([&](const ErrorBox& box) {
    if (fails-- > 0) throw std::bad_alloc();
    shown.push_back(box.shown);
  });
  // Over a million digits make the text, yet the box that arrives holds only the short memory
  // message.
  commands.Run([] { throw EConvertError("'" + std::string(1 << 20, '7') + "x' ist kein"); });
  EXPECT_EQ(shown, std::vector<std::string>{"Zu wenig Arbeitsspeicher."});
  // The runner is ready again: a display that failed does not block it.
  commands.Run([] { throw EZeroDivide(); });
  EXPECT_EQ(shown.back(), "Gleitkommadivision durch Null.");
}

// Outside the test because the lambda that sets it captures nothing and so cannot reach a local.
const char* plain_message = nullptr;

TEST(CommandRunner, SaysItPlainlyWhereNoBoxCanBeShown) {
  int attempts = 0;
  CommandRunner commands(
      [&](const ErrorBox&) {
        ++attempts;
        throw std::runtime_error("no box");
      },
      [](const char* text) noexcept { plain_message = text; });
  int runs = 0;
  commands.Run([] { throw EOverflow(); });
  // One attempt for the error's own box and one for the shorter box; then the plain text is used.
  EXPECT_EQ(attempts, 2);
  EXPECT_STREQ(plain_message, "Anwendungsfehler");
  commands.Run([&] { ++runs; });
  EXPECT_EQ(runs, 1);
}

TEST(CommandRunner, ShowsTheErrorsOfALaterStepWhileAnotherCommandRuns) {
  std::vector<std::string> shown;
  CommandRunner commands([&](const ErrorBox& box) { shown.push_back(box.text); });
  commands.Run([&] {
    EXPECT_TRUE(commands.running());
    // Run would do nothing at this point, and the error would be lost.
    commands.Continue([] { throw EInvalidOp(); });
  });
  commands.Continue([] { throw EAbort(); });
  EXPECT_FALSE(commands.running());
  EXPECT_EQ(shown, std::vector<std::string>{"Ungültige Gleitkommaoperation."});
}

TEST(ErrorBoxFor, KeepsTheWholeTextBesideWhatIsShown) {
  const ErrorBox box =
      ErrorBoxFor("'" + std::string(1000, '7') + "x' ist kein gültiger Integerwert");
  EXPECT_EQ(box.text, "'" + std::string(1000, '7') + "x' ist kein gültiger Integerwert.");
  // The digits alone are 1000 bytes, so staying under 600 proves that the shown text was cut.
  EXPECT_LT(box.shown.size(), 600u);
  EXPECT_EQ(ErrorBoxFor("Wert").shown, "Wert.");
}

}  // namespace
}  // namespace heron
