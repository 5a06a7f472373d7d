// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/form/command_runner.h"

#include <new>
#include <optional>
#include <string_view>

#include "core/texts/error_text.h"
#include "core/texts/quote.h"
#include "core/texts/texts.h"

namespace heron {
namespace {

// The message of whatever left a command; nothing for a cancel.
std::optional<std::string> MessageOf(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const Exception& report) {
    if (!ShowsErrorBox(report)) return std::nullopt;
    return report.message();
  } catch (const std::bad_alloc&) {
    return std::string(texts::kOutOfMemory);
  } catch (const std::exception& other) {
    return std::string(other.what());
  } catch (...) {
    return std::string(texts::kApplicationError);
  }
}

}  // namespace

ErrorBox ErrorBoxFor(const std::string& message) {
  // The quote made once, and the period put onto it: a field's text may be
  // megabytes.
  ErrorBox box{WithSafeQuote(message), {}};
  EndBoxText(box.text);
  box.shown = ShortenedForBox(box.text);
  box.abridged = box.shown != box.text;
  return box;
}

bool ShowsErrorBox(const Exception& error) {
  return dynamic_cast<const EAbort*>(&error) == nullptr;
}

void CommandRunner::Run(const std::function<void()>& command) {
  if (running_) return;
  running_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{running_};
  Continue(command);
}

void CommandRunner::Continue(const std::function<void()>& step) noexcept {
  try {
    step();
  } catch (...) {
    Show(std::current_exception());
  }
}

void CommandRunner::Show(std::exception_ptr error) noexcept {
  std::exception_ptr failure;
  try {
    const std::optional<std::string> message = MessageOf(error);
    if (!message) return;
    show_error_(ErrorBoxFor(*message));
    return;
  } catch (...) {
    failure = std::current_exception();
  }
  // The display failed, most likely for lack of memory: a box with the
  // shortest text that says what happened.
  bool out_of_memory = false;
  try {
    std::rethrow_exception(failure);
  } catch (const std::bad_alloc&) {
    out_of_memory = true;
  } catch (...) {
  }
  const std::string_view text = out_of_memory ? texts::kOutOfMemory : texts::kApplicationError;
  try {
    show_error_(ErrorBoxFor(std::string(text)));
    return;
  } catch (...) {
  }
  // Both texts end a literal, so their data is a C string.
  if (plain_ != nullptr) plain_(text.data());
}

}  // namespace heron
