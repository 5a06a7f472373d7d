// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "core/texts/errors.h"

namespace heron {

// What an error box shows: the message after the period rule, its quoted
// field text made safe to show (what Ctrl+C copies and the details show),
// and what of it fits the box at once; `abridged` where that leaves part of
// the text out or breaks it.
struct ErrorBox {
  std::string text;
  std::string shown;
  bool abridged = false;
};

// The box for an error report's message.
ErrorBox ErrorBoxFor(const std::string& message);

// Whether an error goes to the error box: a cancel does not.
bool ShowsErrorBox(const Exception& error);

// Runs a window's commands one at a time: a command asked for while another
// runs (or while its error box is open) does nothing. An error that leaves a
// command goes to the error display, a lack of memory and any other
// exception included, and never further, so that none passes through a
// window system's frames; a cancelled run shows nothing. Should the display
// itself fail, the runner shows the shortest box that can say so, and where
// not even that can be shown, the plain message.
class CommandRunner {
 public:
  using ErrorDisplay = std::function<void(const ErrorBox&)>;
  // The last resort: must neither allocate nor throw.
  using PlainMessage = void (*)(const char* text) noexcept;

  explicit CommandRunner(ErrorDisplay show_error, PlainMessage plain = nullptr)
      : show_error_(std::move(show_error)), plain_(plain) {}

  void Run(const std::function<void()>& command);

  // A later step of a command already under way, such as the end of a long
  // run: its errors are shown as the command's own, whether or not another
  // command runs meanwhile.
  void Continue(const std::function<void()>& step) noexcept;

  bool running() const { return running_; }

 private:
  void Show(std::exception_ptr error) noexcept;

  ErrorDisplay show_error_;
  PlainMessage plain_;
  bool running_ = false;
};

}  // namespace heron
