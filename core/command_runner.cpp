// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/command_runner.h"

#include <exception>
#include <new>

namespace heron {

// Runs a command behind a flag and turns what it throws into at most one call of the error
// display.
bool ShowsErrorBox(const Exception& error) {
  return dynamic_cast<const EAbort*>(&error) == nullptr;
}

void CommandRunner::Run(const std::function<void()>& command) {
  if (running_) return;
  running_ = true;
  try {
    command();
  } catch (const Exception& error) {
    if (ShowsErrorBox(error)) show_error_(error);
  } catch (const std::bad_alloc&) {
    show_error_(Exception("Zu wenig Arbeitsspeicher"));
  } catch (const std::exception& error) {
    show_error_(Exception(error.what()));
  }
  // Cleared only after show_error_ returns, so commands requested meanwhile are dropped.
  running_ = false;
}

}  // namespace heron
