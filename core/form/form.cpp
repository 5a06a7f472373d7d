// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/form/form.h"

#include "core/run/commands.h"
#include "core/texts/errors.h"
#include "core/texts/texts.h"

namespace heron {

Form::Form(FormView& view, StartRun start_run, ReadFormat read_format,
           CommandRunner::PlainMessage plain, Clock clock)
    : view_(view),
      start_run_(std::move(start_run)),
      read_format_(std::move(read_format)),
      clock_(std::move(clock)),
      runner_([this](const ErrorBox& box) { view_.showError(box); }, plain),
      format_(read_format_()) {}

Form::~Form() { run_.reset(); }

void Form::press(design::Button button) {
  if (run_ != nullptr) return;
  runner_.Run([this, button] {
    switch (design::DesignOf(button).role) {
      case design::Role::kClear:
        clear();
        break;
      case design::Role::kCompute:
        compute();
        break;
      case design::Role::kEnd:
        end();
        break;
      default:
        break;
    }
  });
}

KeyAction Form::keyPressed(const Keystroke& stroke, std::optional<design::Control> focused) {
  const KeyAction action = ActionFor(stroke, focused);
  if (action.press) press(*action.press);
  return action;
}

void Form::focusChanged(std::optional<design::Button> focused) {
  const design::Button target = EnterTarget(focused);
  if (default_button_ == target) return;
  default_button_ = target;
  view_.showDefaultButton(target);
}

void Form::settingsChanged() {
  runner_.Continue([this] { format_ = read_format_(); });
}

void Form::cancelRun() {
  if (run_ == nullptr) return;
  run_->Cancel();
  ++run_number_;
  // A cancelled run leaves every field as it was and shows no box.
  endRun();
}

void Form::clear() { Clear(view_); }

void Form::end() { End(view_); }

// A field's text converted; a text the conversion refuses is reported, by
// its error's class, before the error leaves the command.
template <typename Read>
auto Form::read(Field field, Read convert) {
  std::string text = view_.text(field);
  try {
    return convert(text);
  } catch (const Exception& error) {
    // The text is the report's from here on: it may be megabytes.
    if (std::optional<ComputeReport::Refused> refused = RefusalOf(error, field, std::move(text))) {
      view_.showReport({std::move(*refused), {}, std::nullopt, run_separator_, {}});
    }
    throw;
  }
}

void Form::compute() {
  // The separator in force when the command starts reads and writes.
  run_separator_ = format_.decimal_separator;
  // As ReadInputs reads them: the radicand, then the places.
  const double radicand = read(Field::Edit1, [this](const std::string& text) {
    const double read = RadicandOf(text, run_separator_);
    run_radicand_text_ = text;
    return read;
  });
  const std::int32_t places =
      read(Field::Edit2, [](const std::string& text) { return PlacesOf(text); });
  const ComputeInputs inputs{radicand, places};
  run_inputs_ = inputs;
  const std::uint64_t number = ++run_number_;
  RunEvents events;
  events.progress = [this, number](std::int32_t) {
    view_.post([this, number] { onProgress(number); });
  };
  events.ended = [this, number](const RunOutcome& outcome) {
    view_.post([this, number, outcome] { onEnded(number, outcome); });
  };
  events.failed = [this, number](std::string_view reason) {
    view_.post([this, number, reason = std::string(reason)] { onFailed(number, reason); });
  };
  run_started_ = clock_();
  run_ = start_run_(inputs, std::move(events));
  if (const std::optional<RunOutcome> outcome = run_->WaitFor(kProgressDelay)) {
    endRun();
    finish(*outcome);
    return;
  }
  if (clock_() - run_started_ >= kProgressDelay) openProgress();
}

void Form::onProgress(std::uint64_t run) {
  if (run != run_number_ || run_ == nullptr) return;
  const auto now = clock_();
  if (!progress_open_) {
    if (now - run_started_ >= kProgressDelay) openProgress();
  } else if (now - progress_shown_ >= kProgressRefresh) {
    progress_shown_ = now;
    runner_.Continue([this] { view_.updateProgress(progressText(), progressValue()); });
  }
}

void Form::onEnded(std::uint64_t run, const RunOutcome& outcome) {
  if (run != run_number_ || run_ == nullptr) return;
  endRun();
  runner_.Continue([this, &outcome] { finish(outcome); });
}

// The fields stay as they were, and the next press starts afresh.
void Form::onFailed(std::uint64_t run, const std::string& reason) {
  if (run != run_number_ || run_ == nullptr) return;
  endRun();
  runner_.Continue([this, &reason] {
    view_.showReport({std::nullopt, run_inputs_, std::nullopt, run_separator_, run_radicand_text_});
    throw EApplication(reason);
  });
}

void Form::openProgress() {
  progress_open_ = true;
  progress_shown_ = clock_();
  // The display may hold the window's loop here until the run is over.
  runner_.Continue([this] { view_.openProgress(progressText(), progressValue()); });
}

std::string Form::progressText() const {
  return texts::ProgressText(GroupedCount(run_ != nullptr ? run_->Loops() : 0, format_));
}

std::string Form::progressValue() const {
  return texts::ProgressValue(GroupedCount(run_ != nullptr ? run_->Loops() : 0, format_));
}

void Form::endRun() {
  if (progress_open_) {
    progress_open_ = false;
    view_.closeProgress();
  }
  run_.reset();
}

void Form::finish(const RunOutcome& outcome) {
  // A stop is no end of the compute: it shows nothing.
  if (outcome.result || outcome.fault != Fault::kStopped) {
    view_.showReport({std::nullopt, run_inputs_, outcome, run_separator_, run_radicand_text_});
  }
  if (!outcome.result) RaiseFault(outcome.fault, run_inputs_.radicand < 0);
  const ResultTexts texts = ResultTextsOf(*outcome.result, run_separator_);
  view_.showResults(texts.root, texts.loops,
                    texts::ResultSentence(texts.root, outcome.result->loops, texts.loops));
}

}  // namespace heron
