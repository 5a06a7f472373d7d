// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "core/errors.h"

namespace heron {

// Whether an error goes to the error box: a cancel does not.
bool ShowsErrorBox(const Exception& error);

// Runs a window's commands one at a time: a command asked for while another
// runs (or while its error box is open) does nothing. An error that leaves a
// command goes to the error display as an Exception, a lack of memory and
// any other standard exception included, and never further, so that none
// passes through a window system's frames; a cancelled run shows nothing.
class CommandRunner {
 public:
  using ErrorDisplay = std::function<void(const Exception&)>;

  explicit CommandRunner(ErrorDisplay show_error) : show_error_(std::move(show_error)) {}

  void Run(const std::function<void()>& command);

 private:
  ErrorDisplay show_error_;
  bool running_ = false;
};

}  // namespace heron
