// SPDX-License-Identifier: GPL-3.0-or-later
// The window's behaviour on plain field texts: a view and a worker of the
// test's own stand in for a window and its thread.
#include "core/form/form.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace heron {
namespace {

using design::Button;
using design::Control;
using std::chrono::milliseconds;

// Records what the form asks of its window. Posted tasks wait until the
// test runs them, as a window's loop would; a view that `holds_loop` runs
// them inside openProgress until the progress closes, as the desktop
// windows' modal progress windows do.
class TestView : public FormView {
 public:
  std::string text(Field field) const override { return fields.text(field); }
  void setText(Field field, std::string_view text) override { fields.setText(field, text); }
  void requestClose() override { ++close_requests; }
  void showError(const ErrorBox& box) override {
    errors.push_back(box.text);
    reports_before_error.push_back(reports.size());
    if (while_error_shows) while_error_shows();
  }
  void openProgress(std::string_view text, std::string_view value) override {
    values.emplace_back(value);
    progress_open = true;
    progress.push_back("open " + std::string(text));
    if (holds_loop) {
      while (progress_open && !tasks.empty()) RunOne();
    }
  }
  void updateProgress(std::string_view text, std::string_view value) override {
    values.emplace_back(value);
    progress.push_back("update " + std::string(text));
  }
  void closeProgress() override {
    progress_open = false;
    progress.push_back("close");
  }
  void announce(std::string_view sentence) override { announced.emplace_back(sentence); }
  void showReport(ComputeReport report) override { reports.push_back(std::move(report)); }
  void showDefaultButton(Button button) override { defaults.push_back(button); }
  void post(std::function<void()> task) override { tasks.push_back(std::move(task)); }

  void RunOne() {
    std::function<void()> task = std::move(tasks.front());
    tasks.pop_front();
    task();
  }
  void RunPosted() {
    while (!tasks.empty()) RunOne();
  }

  FieldTexts fields;
  int close_requests = 0;
  std::vector<std::string> errors;
  std::function<void()> while_error_shows;
  std::vector<std::string> progress;
  std::vector<std::string> values;  // the progress bar's, for a screen reader
  std::vector<std::string> announced;
  std::vector<ComputeReport> reports;
  std::vector<std::size_t> reports_before_error;  // at each error box
  bool progress_open = false;
  bool holds_loop = false;
  std::vector<Button> defaults;
  std::deque<std::function<void()>> tasks;
};

// A worker that computes nothing: the test says when it reports.
struct TestRun : RunWorker {
  std::optional<RunOutcome> WaitFor(milliseconds time) override {
    waited += time;
    if (on_wait) on_wait();
    return outcome_at_once;
  }
  std::int32_t Loops() const override { return loops; }
  void Cancel() override { cancelled = true; }

  ComputeInputs inputs{};
  RunEvents events;
  std::optional<RunOutcome> outcome_at_once;
  std::function<void()> on_wait;
  milliseconds waited{0};
  std::int32_t loops = 0;
  bool cancelled = false;
};

class FormTest : public testing::Test {
 protected:
  FormTest() {
    view.setText(Field::Edit3, "old root");
    view.setText(Field::Edit4, "old count");
  }

  void Fill(const char* radicand, const char* places) {
    view.setText(Field::Edit1, radicand);
    view.setText(Field::Edit2, places);
  }

  // The run the form started last; it stays readable after the form lets
  // it go.
  TestRun& run() { return *started.back(); }

  static RunOutcome Result(double root, std::int32_t loops) {
    return {HeronResult{root, loops}, Fault::kStopped, nullptr};
  }

  TestView view;
  NumberFormat format{",", ".", "\3"};
  std::chrono::steady_clock::time_point now{};
  std::vector<std::shared_ptr<TestRun>> started;
  std::optional<RunOutcome> next_outcome_at_once;  // for the next run
  std::function<void(TestRun&)> on_next_wait;      // what happens while it is waited for
  Form form{view,
            [this](const ComputeInputs& inputs, RunEvents events) -> std::unique_ptr<RunWorker> {
              auto run = std::make_shared<TestRun>();
              run->inputs = inputs;
              run->events = std::move(events);
              run->outcome_at_once = next_outcome_at_once;
              run->on_wait = [this, raw = run.get()] {
                if (on_next_wait) std::exchange(on_next_wait, nullptr)(*raw);
              };
              started.push_back(run);
              // The form owns a handle; the test keeps the run itself.
              struct Handle : RunWorker {
                std::shared_ptr<TestRun> run;
                std::optional<RunOutcome> WaitFor(milliseconds time) override {
                  return run->WaitFor(time);
                }
                std::int32_t Loops() const override { return run->Loops(); }
                void Cancel() override { run->Cancel(); }
              };
              auto handle = std::make_unique<Handle>();
              handle->run = run;
              return handle;
            },
            [this] { return format; }, nullptr, [this] { return now; }};
};

TEST_F(FormTest, AQuickComputeWritesItsResultsBeforeThePressReturns) {
  Fill("2,25", "1");
  next_outcome_at_once = Result(1.5, 2);
  form.press(Button::BitBtn2);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(run().inputs.radicand, 2.25);
  EXPECT_EQ(run().inputs.places, 1);
  EXPECT_EQ(run().waited, kProgressDelay);
  EXPECT_EQ(view.text(Field::Edit3), "1,5");
  EXPECT_EQ(view.text(Field::Edit4), "2");
  EXPECT_EQ(view.announced, std::vector<std::string>{
                                "Die Wurzel ist 1,5. Dazu brauchte das Programm 2 Schleifen."});
  EXPECT_TRUE(view.progress.empty());
  EXPECT_TRUE(view.errors.empty());
  EXPECT_FALSE(form.busy());
  // The view learns how: the inputs as read and the run's outcome.
  ASSERT_EQ(view.reports.size(), 1u);
  EXPECT_FALSE(view.reports[0].refused);
  EXPECT_EQ(view.reports[0].inputs.radicand, 2.25);
  ASSERT_TRUE(view.reports[0].outcome && view.reports[0].outcome->result);
  EXPECT_EQ(view.reports[0].outcome->result->loops, 2);
  view.RunPosted();  // nothing the run reports afterwards counts
  EXPECT_EQ(view.text(Field::Edit3), "1,5");
  EXPECT_EQ(view.reports.size(), 1u);
}

TEST_F(FormTest, EachButtonAndKeyRunsItsCommand) {
  Fill("2", "2");
  form.press(Button::BitBtn1);
  EXPECT_EQ(view.text(Field::Edit1), "1");
  EXPECT_EQ(view.text(Field::Edit2), "1");
  EXPECT_EQ(view.text(Field::Edit3), "");
  EXPECT_EQ(view.text(Field::Edit4), "old count");
  form.press(Button::BitBtn3);
  EXPECT_EQ(view.close_requests, 1);

  next_outcome_at_once = Result(1, 1);
  EXPECT_TRUE(form.keyPressed({.key = Key::kEnter}, Control::Edit2).consumed);
  EXPECT_EQ(started.size(), 1u);
  EXPECT_TRUE(form.keyPressed({.key = Key::kEnter, .shift = true}, std::nullopt).consumed);
  EXPECT_EQ(started.size(), 1u);
  Fill("2", "2");
  EXPECT_TRUE(form.keyPressed({.key = Key::kEscape}, Control::BitBtn3).consumed);
  EXPECT_EQ(view.text(Field::Edit1), "1");
  EXPECT_TRUE(
      form.keyPressed({.key = Key::kLetter, .letter = 'E', .alt = true}, std::nullopt).consumed);
  EXPECT_EQ(view.close_requests, 2);
  EXPECT_FALSE(form.keyPressed({.key = Key::kLetter, .letter = 'B'}, std::nullopt).consumed);
  EXPECT_EQ(started.size(), 1u);
  // Tab moves the focus and presses nothing.
  const KeyAction tab = form.keyPressed({.key = Key::kTab}, Control::Edit4);
  EXPECT_EQ(tab.focus, Control::BitBtn1);
  EXPECT_EQ(tab.press, std::nullopt);
}

// The refused text is reported, with why, before its box shows: the error's
// class and the field it came from tell why, never its message.
TEST_F(FormTest, ABadInputShowsItsErrorAndStartsNoRun) {
  Fill("abc", "2");
  form.press(Button::BitBtn2);
  Fill("1E400", "abc");
  form.press(Button::BitBtn2);
  Fill("2", "2,5");
  form.press(Button::BitBtn2);
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(view.errors, (std::vector<std::string>{"'abc' ist kein gültiger Gleitkommawert.",
                                                   "Gleitkommaüberlauf.",
                                                   "'2,5' ist kein gültiger Integerwert."}));
  EXPECT_EQ(view.reports_before_error, (std::vector<std::size_t>{1, 2, 3}));
  std::vector<std::pair<Refusal, std::string>> refused;
  for (const ComputeReport& report : view.reports) {
    ASSERT_TRUE(report.refused);
    EXPECT_FALSE(report.outcome);
    refused.emplace_back(report.refused->refusal, report.refused->text);
  }
  EXPECT_EQ(refused,
            (std::vector<std::pair<Refusal, std::string>>{{Refusal::kNotAFloat, "abc"},
                                                          {Refusal::kBeyondDoubles, "1E400"},
                                                          {Refusal::kNotAnInteger, "2,5"}}));
  EXPECT_EQ(view.text(Field::Edit3), "old root");
  EXPECT_EQ(view.text(Field::Edit4), "old count");
}

TEST_F(FormTest, ALongRunShowsItsProgressAfterTheDelayAndWritesAtItsEnd) {
  Fill("2", "2");
  form.press(Button::BitBtn2);  // the worker cannot be waited for
  ASSERT_EQ(started.size(), 1u);
  EXPECT_TRUE(form.busy());
  run().loops = 1 << 20;
  now += milliseconds(400);
  run().events.progress(1 << 20);
  view.RunPosted();
  EXPECT_TRUE(view.progress.empty());  // not yet half a second
  run().loops = 2 << 20;
  now += milliseconds(100);
  run().events.progress(2 << 20);
  view.RunPosted();
  now += milliseconds(50);
  run().events.progress(3 << 20);  // too soon to show anew
  view.RunPosted();
  run().loops = 4 << 20;
  now += milliseconds(50);
  run().events.progress(4 << 20);
  view.RunPosted();
  EXPECT_EQ(view.progress,
            (std::vector<std::string>{
                "open Die Wurzel wird berechnet \u2026\n2.097.152 Schleifen bisher",
                "update Die Wurzel wird berechnet \u2026\n4.194.304 Schleifen bisher"}));
  EXPECT_EQ(view.values,
            (std::vector<std::string>{"2.097.152 Schleifen bisher", "4.194.304 Schleifen bisher"}));
  EXPECT_EQ(view.text(Field::Edit3), "old root");
  EXPECT_TRUE(view.announced.empty());

  run().events.ended(Result(1.41, 3));
  view.RunPosted();
  EXPECT_EQ(view.progress.back(), "close");
  EXPECT_FALSE(view.progress_open);
  EXPECT_EQ(view.text(Field::Edit3), "1,41");
  EXPECT_EQ(view.text(Field::Edit4), "3");
  EXPECT_EQ(view.announced, std::vector<std::string>{
                                "Die Wurzel ist 1,41. Dazu brauchte das Programm 3 Schleifen."});
  EXPECT_FALSE(form.busy());
}

TEST_F(FormTest, AWorkerThatFailsEndsItsRunInABoxAndTheNextPressWorks) {
  Fill("2", "2");
  form.press(Button::BitBtn2);
  now += kProgressDelay;
  run().events.progress(1000);
  view.RunPosted();
  ASSERT_TRUE(view.progress_open);
  run().events.failed("Der Rechner ist weg");
  view.RunPosted();
  EXPECT_FALSE(view.progress_open);
  EXPECT_EQ(view.errors, std::vector<std::string>{"Anwendungsfehler: Der Rechner ist weg."});
  // Reported without an outcome: the run gave none.
  ASSERT_EQ(view.reports.size(), 1u);
  EXPECT_EQ(view.reports[0].inputs.radicand, 2);
  EXPECT_FALSE(view.reports[0].outcome);
  EXPECT_EQ(view.text(Field::Edit1), "2");
  EXPECT_EQ(view.text(Field::Edit3), "old root");
  EXPECT_FALSE(form.busy());
  // What the failed worker reports afterwards counts no more.
  run().events.ended(Result(1.41, 3));
  view.RunPosted();
  EXPECT_EQ(view.text(Field::Edit3), "old root");
  form.press(Button::BitBtn1);
  EXPECT_EQ(view.text(Field::Edit1), "1");
  form.press(Button::BitBtn2);
  EXPECT_EQ(started.size(), 2u);
}

// A window that takes input during a run holds it until the run's progress
// shows or the run has ended.
TEST_F(FormTest, InputIsHeldWhileARunIsPendingAndNotOnceItsProgressShows) {
  EXPECT_FALSE(form.holdsInput());
  Fill("2", "2");
  form.press(Button::BitBtn2);
  EXPECT_TRUE(form.holdsInput());
  now += kProgressDelay;
  run().events.progress(1000);
  view.RunPosted();
  EXPECT_TRUE(view.progress_open);
  EXPECT_FALSE(form.holdsInput());
  form.cancelRun();
  EXPECT_FALSE(form.holdsInput());

  form.press(Button::BitBtn2);
  EXPECT_TRUE(form.holdsInput());
  run().events.ended(Result(1.41, 3));
  view.RunPosted();
  EXPECT_FALSE(form.holdsInput());
}

TEST_F(FormTest, AWindowThatHoldsItsLoopInTheProgressFinishesThere) {
  view.holds_loop = true;
  Fill("-2", "0");
  // A thread reports while the window waits for it.
  on_next_wait = [this](TestRun& run) {
    now += kProgressDelay;
    run.loops = 1 << 20;
    run.events.progress(1 << 20);
    run.events.ended({std::nullopt, Fault::kNeverEnds, nullptr});
  };
  view.while_error_shows = [this] { EXPECT_FALSE(view.progress_open); };
  form.press(Button::BitBtn2);
  // The press returns once the run is over and its error shown.
  EXPECT_EQ(view.progress,
            (std::vector<std::string>{
                "open Die Wurzel wird berechnet \u2026\n1.048.576 Schleifen bisher", "close"}));
  EXPECT_EQ(view.errors, (std::vector<std::string>{"Eine negative Zahl hat keine reelle Wurzel."}));
  EXPECT_TRUE(view.announced.empty());  // the box says it
  EXPECT_FALSE(form.busy());
}

TEST_F(FormTest, OneCommandAtATime) {
  // A command asked for while an error box of another is open does nothing.
  Fill("abc", "2");
  view.while_error_shows = [&] { form.press(Button::BitBtn1); };
  form.press(Button::BitBtn2);
  EXPECT_EQ(view.text(Field::Edit1), "abc");
  view.while_error_shows = nullptr;

  // Nor does one asked for while a long run goes on.
  Fill("-2", "0");
  form.press(Button::BitBtn2);
  form.press(Button::BitBtn1);
  EXPECT_TRUE(form.keyPressed({.key = Key::kEscape}, std::nullopt).consumed);
  form.press(Button::BitBtn2);
  EXPECT_EQ(view.text(Field::Edit1), "-2");
  EXPECT_EQ(started.size(), 1u);
  run().events.ended({std::nullopt, Fault::kNeverEnds, nullptr});
  view.RunPosted();
  EXPECT_EQ(view.errors.back(), "Eine negative Zahl hat keine reelle Wurzel.");
  form.press(Button::BitBtn1);
  EXPECT_EQ(view.text(Field::Edit1), "1");
}

TEST_F(FormTest, ACancelStopsTheRunAndLeavesEveryField) {
  Fill("-2", "0");
  form.press(Button::BitBtn2);
  now += kProgressDelay;
  run().events.progress(1 << 20);
  view.RunPosted();
  ASSERT_TRUE(view.progress_open);
  form.cancelRun();
  EXPECT_TRUE(run().cancelled);
  EXPECT_FALSE(view.progress_open);
  EXPECT_FALSE(form.busy());
  // What the cancelled run still reports counts for nothing.
  run().events.ended({std::nullopt, Fault::kStopped, nullptr});
  run().events.ended(Result(1, 1));
  view.RunPosted();
  EXPECT_TRUE(view.errors.empty());
  EXPECT_EQ(view.text(Field::Edit1), "-2");
  EXPECT_EQ(view.text(Field::Edit3), "old root");
  EXPECT_EQ(view.text(Field::Edit4), "old count");
  // The next command starts afresh.
  next_outcome_at_once = Result(1, 1);
  Fill("1", "1");
  form.press(Button::BitBtn2);
  EXPECT_EQ(view.text(Field::Edit3), "1");
  ASSERT_EQ(started.size(), 2u);
}

TEST_F(FormTest, ARunThatFailsShowsItsErrorAndWritesNothing) {
  for (const auto& [radicand, fault, message] :
       {std::tuple{"-1", Fault::kZeroDivide, "Gleitkommadivision durch Null."},
        std::tuple{"1", Fault::kInvalidOp, "Ungültige Gleitkommaoperation."},
        std::tuple{"1", Fault::kOverflow, "Gleitkommaüberlauf."},
        std::tuple{"2", Fault::kNeverEnds,
                   "Die gewünschte Genauigkeit ist nicht erreichbar: die Näherung kommt nicht "
                   "mehr weiter."},
        std::tuple{"-3", Fault::kNeverEnds, "Eine negative Zahl hat keine reelle Wurzel."}}) {
    Fill(radicand, "400");
    form.press(Button::BitBtn2);
    run().events.ended({std::nullopt, fault, nullptr});
    view.RunPosted();
    EXPECT_EQ(view.errors.back(), message);
  }
  EXPECT_EQ(view.errors.size(), 5u);
  EXPECT_EQ(view.text(Field::Edit3), "old root");
  EXPECT_EQ(view.text(Field::Edit4), "old count");
}

TEST_F(FormTest, ANewSeparatorTakesEffectWithTheNextCommand) {
  Fill("2,25", "1");
  form.press(Button::BitBtn2);
  format.decimal_separator = ".";
  form.settingsChanged();
  EXPECT_EQ(form.numberFormat().decimal_separator, ".");
  // The run under way writes with the separator it started with.
  run().events.ended(Result(1.5, 2));
  view.RunPosted();
  EXPECT_EQ(view.text(Field::Edit3), "1,5");

  next_outcome_at_once = Result(1.5, 2);
  Fill("2,25", "1");
  form.press(Button::BitBtn2);
  EXPECT_EQ(view.errors.back(), "'2,25' ist kein gültiger Gleitkommawert.");
  Fill("2.25", "1");
  form.press(Button::BitBtn2);
  EXPECT_EQ(view.text(Field::Edit3), "1.5");
}

TEST_F(FormTest, TheDefaultFrameFollowsEntersTarget) {
  form.focusChanged(std::nullopt);
  form.focusChanged(std::nullopt);
  form.focusChanged(Button::BitBtn1);
  form.focusChanged(Button::BitBtn3);
  form.focusChanged(std::nullopt);
  EXPECT_EQ(view.defaults, (std::vector<Button>{Button::BitBtn2, Button::BitBtn1, Button::BitBtn3,
                                                Button::BitBtn2}));
}

}  // namespace
}  // namespace heron
