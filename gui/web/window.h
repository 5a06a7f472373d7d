// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The form of the page, with the view it draws through and the worker its
// runs go to: what the page's binding calls, each call one turn of the view.

#include <emscripten/val.h>

#include <string>

#include "core/form/form.h"
#include "core/numbers/number_format.h"
#include "gui/web/page_view.h"
#include "gui/web/names.h"
#include "gui/web/page_worker.h"

namespace heron {

class Window {
 public:
  explicit Window(emscripten::val page);

  // A click, or a press the page passes on.
  void press(const std::string& button);
  // A key, with the name of the control that has the focus and where the
  // key arrives. Whether the form holds it (a run is pending); or whether it
  // is the form's, so that the page does nothing else with it, the control
  // that it moves the focus to, if any, and where it moves the focus into
  // the lesson view (a Neighbour).
  emscripten::val key(const emscripten::val& event, const std::string& focused, PagePlace place);
  // A key in one of the boxes, with a button focused or not: what the page
  // does with it; a cancel of the progress box is done here.
  BoxKey boxKey(BoxKind box, const emscripten::val& event, bool on_button);
  void focusChanged(const std::string& focused);
  // The browser's number format: its first read costs the page a moment, so
  // the page asks for it once the window shows; it runs no command before.
  void readNumberFormat();
  void settingsChanged();
  void cancelRun();
  // What the form posted outside a turn.
  void runPosted();
  bool holdsInput() const { return form_.holdsInput(); }

  // The worker's side of the page, as PageWorker has it.
  WorkerState workerSaid(const std::string& message);
  void workerFailed(WorkerFailure how);
  // The page drew what the last turn asked to be drawn (see PageView): the
  // first worker follows, and the lesson due once its part is there.
  void painted();
  void lessonPartReady();

  // The picture of the lesson's row `row`; its table for the clipboard; and
  // the link that sets up the fields' example from the page at `address`:
  // {text, said}. (The lesson itself comes to the page once it is due.)
  emscripten::val lessonPicture(int row);
  // Loop by loop: on or off, the next loop, and what the pupil's own value
  // of the next side y has right; a start value of the view's own.
  emscripten::val stepwise(bool on);
  emscripten::val nextLoop();
  std::string ownValue(const std::string& typed);
  emscripten::val startValue(const std::string& typed);
  std::string lessonText();
  emscripten::val linkToCopy(const std::string& address);
  // A link's example: into the fields as typed, then computed; what the
  // link has of it where a part is missing or malformed, not computed.
  // What is wrong with the link, or nothing. While the error box shows or a
  // run goes on, the link waits for them, and says so; the last link
  // followed meanwhile is the one that comes.
  std::string preset(const std::string& fragment);
  // The page closed the error box.
  void errorClosed();

 private:
  emscripten::val lessonShown();
  std::string follow(const std::string& fragment);
  // A link that waited, once nothing holds it any longer: followed, and
  // what it says in the lesson view.
  void followWaitingLink();
  std::optional<std::string> waiting_link_;

  NumberFormat format_;
  PageView view_;
  PageWorker worker_;
  Form form_;
};

}  // namespace heron
