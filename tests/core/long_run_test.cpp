// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/long_run.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "core/command_runner.h"
#include "core/errors.h"

namespace heron {
namespace {

using std::chrono::milliseconds;

// Runs the computation through LongRun and checks when results and errors reach the fields. The
// constructor converts the two inputs and can throw there and then; what the computation gives, a
// result or an error, comes out in Finish. The outputs start with marker texts, so an early or
// unwanted write shows. Leaving a run's scope cancels it and waits for its worker.
FieldTexts Filled(const char* radicand, const char* places) {
  FieldTexts fields;
  fields.setText(Field::Edit1, radicand);
  fields.setText(Field::Edit2, places);
  fields.setText(Field::Edit3, "old root");
  fields.setText(Field::Edit4, "old count");
  return fields;
}

// Waits until the run has reported at least `loops` loops.
void WaitForLoops(const LongRun& run, std::int32_t loops) {
  while (run.Loops() < loops) std::this_thread::sleep_for(milliseconds(1));
}

TEST(LongRun, AQuickRunEndsWithinTheDelayAndWritesBothFields) {
  FieldTexts fields = Filled("0", "322");
  // Declared outside the block so that it outlives the run whose callback counts in it, and read
  // only after the destructor has waited for the worker.
  std::atomic<int> ended{0};
  {
    LongRun run(fields, {}, [&] { ++ended; });
    EXPECT_TRUE(run.WaitFor(kProgressDelay));
    EXPECT_TRUE(run.Ended());
    EXPECT_EQ(fields.text(Field::Edit3), "old root");  // nothing written before Finish
    run.Finish(fields);
  }
  EXPECT_EQ(fields.text(Field::Edit3), "0");
  EXPECT_EQ(fields.text(Field::Edit4), "1072");
  EXPECT_EQ(ended, 1);
}

TEST(LongRun, ConversionErrorsComeBeforeAnyThread) {
  FieldTexts fields = Filled("abc", "2");
  int ended = 0;
  EXPECT_THROW(LongRun(fields, {}, [&] { ++ended; }), EConvertError);
  // 1E400 fits the extended format but not a double, hence EOverflow. As "abc" alone would raise
  // EConvertError, the expected type also shows that the radicand's error comes first.
  FieldTexts too_large = Filled("1E400", "abc");
  EXPECT_THROW(LongRun(too_large, {}, [&] { ++ended; }), EOverflow);
  EXPECT_EQ(ended, 0);
}

TEST(LongRun, ErrorsOfTheComputationComeFromFinish) {
  FieldTexts fields = Filled("-1", "2");
  LongRun run(fields, {});
  EXPECT_THROW(run.Finish(fields), EZeroDivide);
  EXPECT_EQ(fields.text(Field::Edit3), "old root");
  EXPECT_EQ(fields.text(Field::Edit4), "old count");
}

TEST(LongRun, AWanderingRunReportsItsLoopsAndEndsOnCancelWithoutWriting) {
  FieldTexts fields = Filled("-2", "0");  // wanders for some hundred million loops
  std::atomic<int> ended{0};
  {
    LongRun run(fields, {}, [&] { ++ended; });
    // Waiting for two intervals shows that the count goes on being reported, and that the cancel
    // meets a run under way.
    WaitForLoops(run, 2 * kProgressInterval);
    EXPECT_FALSE(run.Ended());
    run.Cancel();
    try {
      run.Finish(fields);
      // ADD_FAILURE records the failure without throwing, so the handler below sees only what
      // Finish throws.
      ADD_FAILURE() << "a cancelled run wrote its results";
    } catch (const Exception& error) {
      EXPECT_FALSE(ShowsErrorBox(error)) << error.message();
    }
  }
  EXPECT_EQ(fields.text(Field::Edit3), "old root");
  EXPECT_EQ(fields.text(Field::Edit4), "old count");
  EXPECT_EQ(ended, 1);
}

TEST(LongRun, EndingTheRunOfAClosingWindowStopsIt) {
  FieldTexts fields = Filled("-2", "0");
  {
    LongRun run(fields, {});
    WaitForLoops(run, kProgressInterval);
  }  // cancels and waits for the worker, which would otherwise run on
  EXPECT_EQ(fields.text(Field::Edit4), "old count");
}

TEST(LongRun, KeepsTheLoopLimitAndTheSeparatorItIsGiven) {
  FieldTexts fields = Filled("2.25", "1");
  ComputeOptions options;
  options.separator = ".";
  LongRun run(fields, options);
  run.Finish(fields);
  EXPECT_EQ(fields.text(Field::Edit3), "1.5");
  // Changed only after the first run has finished. For -2, 1000 loops are not enough, so the
  // second run ends with ENoConvergence.
  options.heron.max_loops = 1000;
  FieldTexts wandering = Filled("-2", "0");
  LongRun limited(wandering, options);
  EXPECT_THROW(limited.Finish(wandering), ENoConvergence);
}

TEST(LongRun, OnlyACancelStaysOutOfTheErrorBox) {
  EXPECT_FALSE(ShowsErrorBox(EAbort()));
  EXPECT_TRUE(ShowsErrorBox(EZeroDivide()));
  EXPECT_TRUE(ShowsErrorBox(EConvertError("'x' ist kein gültiger Integerwert")));
  EXPECT_TRUE(ShowsErrorBox(Exception("")));
}

TEST(LongRun, TheProgressTextCountsTheLoops) {
  EXPECT_EQ(ProgressText("90.177.536"),
            "Die Wurzel wird berechnet \u2026\n90.177.536 Schleifen bisher");
}

}  // namespace
}  // namespace heron
