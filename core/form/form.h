// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's behaviour without a window: which command each button runs,
// one command at a time, the long run with its progress and cancel, the
// button that Enter would press, the decimal separator in force and the
// errors that leave a command. Each window binds a Form to its controls
// through a FormView and only draws.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/form/command_runner.h"
#include "core/numbers/number_format.h"
#include "core/run/compute_report.h"
#include "core/run/run.h"
#include "core/window/design.h"
#include "core/window/fields.h"
#include "core/window/keys.h"

namespace heron {

// What a window does for its form, besides the four field texts and the
// close request.
class FormView : public Fields {
 public:
  // A modal box captioned with the title, with the stop icon and one OK
  // button, showing `box.shown` and keeping `box.text` reachable where the
  // two differ. It may return before the box is closed where the window keeps
  // the box modal by itself.
  virtual void showError(const ErrorBox& box) = 0;
  // The progress display, modal while it is open: its text, and the loop
  // count so far as a screen reader tells a progress bar's value. Opening it
  // may hold the window's own loop until closeProgress.
  virtual void openProgress(std::string_view text, std::string_view value) = 0;
  virtual void updateProgress(std::string_view text, std::string_view value) = 0;
  virtual void closeProgress() = 0;
  // A sentence for screen readers once a compute has shown its result,
  // where the window has a way to say it without moving the focus.
  virtual void announce(std::string_view sentence) { static_cast<void>(sentence); }
  // A compute's results: the root into Edit3, then the loop count into
  // Edit4, then the sentence for screen readers. A window may show them at
  // once.
  virtual void showResults(std::string_view root, std::string_view loops,
                           std::string_view sentence) {
    setText(Field::Edit3, root);
    setText(Field::Edit4, loops);
    announce(sentence);
  }
  // A compute came to an end, in its results or in its message: how, for a
  // window that shows it. Before the results or the box.
  // (Given to keep: it may hold a field's text of megabytes.)
  virtual void showReport(ComputeReport report) { static_cast<void>(report); }
  // The button that Enter would press gets the default frame; the others
  // lose it.
  virtual void showDefaultButton(design::Button button) = 0;
  // Runs `task` on the window's thread after what it handles now. Called
  // from any thread.
  virtual void post(std::function<void()> task) = 0;
};

class Form {
 public:
  using ReadFormat = std::function<NumberFormat()>;
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // Reads the number format at once. `plain` shows a message where not even
  // an error box can be shown.
  Form(FormView& view, StartRun start_run, ReadFormat read_format,
       CommandRunner::PlainMessage plain = nullptr, Clock clock = std::chrono::steady_clock::now);
  // Cancels a run still going.
  ~Form();

  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // A button pressed, by a click or a key: runs its command, unless one runs
  // already.
  void press(design::Button button);
  // A key the window received, with the control that has the focus, if one
  // has it: presses a button, or says where the window moves the focus. A
  // consumed key goes no further.
  KeyAction keyPressed(const Keystroke& stroke, std::optional<design::Control> focused);
  // The focus moved: to a button, or elsewhere.
  void focusChanged(std::optional<design::Button> focused);
  // The system announced a change of its settings: the number format is
  // read again and takes effect with the next command.
  void settingsChanged();
  // The progress display's cancel: its button, Escape, its close box.
  void cancelRun();

  // A command or a long run is under way.
  bool busy() const { return runner_.running() || run_ != nullptr; }
  // A long run is under way and its progress display not yet open: a window
  // that takes input meanwhile holds it, and gives it in order to the
  // display once it opens, or to the window once the run has ended.
  bool holdsInput() const { return run_ != nullptr && !progress_open_; }
  const NumberFormat& numberFormat() const { return format_; }
  void setNumberFormat(NumberFormat format) { format_ = std::move(format); }

 private:
  void clear();
  void compute();
  template <typename Read>
  auto read(Field field, Read convert);
  void end();
  void onProgress(std::uint64_t run);
  void onEnded(std::uint64_t run, const RunOutcome& outcome);
  void onFailed(std::uint64_t run, const std::string& reason);
  void openProgress();
  std::string progressText() const;
  std::string progressValue() const;
  void endRun();
  void finish(const RunOutcome& outcome);

  FormView& view_;
  StartRun start_run_;
  ReadFormat read_format_;
  Clock clock_;
  CommandRunner runner_;
  NumberFormat format_;
  std::optional<design::Button> default_button_;

  // The long run under way, if any, and what it needs at its end.
  std::unique_ptr<RunWorker> run_;
  std::uint64_t run_number_ = 0;  // events of an earlier run are ignored
  std::string run_separator_;
  std::string run_radicand_text_;
  ComputeInputs run_inputs_{};
  std::chrono::steady_clock::time_point run_started_;
  bool progress_open_ = false;
  std::chrono::steady_clock::time_point progress_shown_;
};

}  // namespace heron
