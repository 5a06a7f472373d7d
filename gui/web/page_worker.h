// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The page's side of its worker, which owns each of the form's runs: where
// the worker is ready, a run goes there, as one message, and its answers
// come back through Heard; where it is still starting, or where the page has
// none, a short run computes on the page's own thread, within the limits of
// core/run/run.h, and a longer one goes to the worker once it is there, or
// fails. It makes the first worker once the window is drawn, watches a run
// for silence and ends a worker that fails or whose run is cancelled,
// making another; the page only carries out what it says (make, post, end,
// watch) and hands back what the worker says and what goes wrong with it.

#include <emscripten/val.h>

#include <string>

#include "core/run/run.h"
#include "gui/web/names.h"

namespace heron {

class PageWorker {
 public:
  explicit PageWorker(emscripten::val page) : page_(std::move(page)) {}
  PageWorker(const PageWorker&) = delete;
  PageWorker& operator=(const PageWorker&) = delete;

  // The form's way to start its runs.
  StartRun Starter();

  // The first worker, once the window has been drawn.
  void MakeFirst();

  // What the worker said, and what it left the worker as; a message it
  // should not have sent ends the worker.
  WorkerState Heard(const std::string& message);
  // What the page saw go wrong with the worker: it is ended, and its run
  // fails or, where there is none to be had, computes here.
  void Failed(WorkerFailure how);

 private:
  class Run;
  enum class State { kStarting, kReady, kNone };

  bool Make();
  void Post(Run& run, const std::string& message);
  void End();

  emscripten::val page_;
  State state_ = State::kStarting;
  bool made_ = false;   // a worker is there, ready or not
  Run* out_ = nullptr;  // the run the worker computes, if any
};

}  // namespace heron
