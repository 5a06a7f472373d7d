// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The page's side of its worker: where each of the form's runs computes.
// Where the worker is ready, a run goes there, as one message, and its
// answers come back through `heard`; where it is still starting, or where
// the page has none, a short run computes on the page's own thread, within
// the limits of core/run/run.h, and a longer one goes to the worker once it is
// there, or fails. The page hosts the worker: it makes it, watches it and
// ends it (a cancel ends it, and the page makes another).

#include <emscripten/val.h>

#include <string>

#include "core/run/run.h"

namespace heron {

class PageWorker {
 public:
  explicit PageWorker(emscripten::val page) : page_(std::move(page)) {}
  PageWorker(const PageWorker&) = delete;
  PageWorker& operator=(const PageWorker&) = delete;

  // The form's way to start its runs.
  StartRun Starter();

  // What the worker said: "busy" while a run is out, "ready" once none is,
  // "failed" for a message it should not have sent, which ends the run (the
  // page then ends the worker).
  std::string Heard(const std::string& message);
  // What the page saw go wrong with the worker: "error" or "messageerror"
  // from it, "silent" for one that said nothing for kWorkerSilence during a
  // run, "none" where the page can have no worker at all.
  void Failed(const std::string& how);

 private:
  class Run;
  enum class State { kStarting, kReady, kNone };

  emscripten::val page_;
  State state_ = State::kStarting;
  Run* out_ = nullptr;  // the run the worker computes, if any
};

}  // namespace heron
