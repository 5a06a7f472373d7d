// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/web/window.h"

#include <emscripten.h>

#include <algorithm>
#include <optional>

#include "core/lesson/lesson_plot.h"
#include "core/lesson/lesson_table.h"
#include "core/lesson/own_value.h"
#include "core/lesson/lesson_texts.h"
#include "core/lesson/preset_link.h"
#include "gui/web/controls.h"
#include "gui/web/keys.h"
#include "gui/web/lesson_value.h"
#include "platform/user_number_format.h"

namespace heron {
namespace {

using emscripten::val;

// The last resort of the error display.
void LogPlainly(const char* text) noexcept { emscripten_log(EM_LOG_ERROR, "%s", text); }

}  // namespace

// form_ keeps using view_ and the starter made by worker_, so both must be declared before it in
// the class. The lambda reads format_ at each call, so a format read later reaches the form
// without being handed over again.
Window::Window(val page)
    : view_(page),
      worker_(page),
      form_(
          view_, worker_.Starter(), [this] { return format_; }, LogPlainly) {
  view_.Turn([this] { form_.focusChanged(std::nullopt); });
}

void Window::press(const std::string& button) {
  view_.Turn([&] {
    if (const auto pressed = ButtonNamed(button)) form_.press(*pressed);
  });
}

val Window::key(const val& event, const std::string& focused, PagePlace place) {
  return view_.Turn([&] {
    val answer = val::object();
    // Taken before the key is handled, so the answer tells the state in which the key arrived,
    // whatever keyPressed then does to the form. A held key skips both branches and goes back
    // unconsumed.
    const bool held = form_.holdsInput();
    const Keystroke stroke = StrokeOf(event);
    KeyAction action;
    Neighbour neighbour = Neighbour::kStay;
    if (!held && place == PagePlace::kWindow) {
      // The neighbours come first: the form sees the key only if it doesn't carry the focus out of
      // the window's controls.
      neighbour = TabToNeighbour(stroke, ControlNamed(focused));
      if (neighbour == Neighbour::kStay) {
        action = form_.keyPressed(stroke, ControlNamed(focused));
      } else {
        // Into the lesson view, or out of the page, where the browser takes
        // the focus on.
        action.consumed = neighbour == Neighbour::kEnterFirst;
      }
    } else if (!held && place != PagePlace::kElsewhere) {
      action.focus = TabFromNeighbour(stroke, place == PagePlace::kPanelFirst);
      action.consumed = action.focus.has_value();
    }
    answer.set("held", held);
    answer.set("consumed", action.consumed);
    answer.set("focus", action.focus ? std::string(design::DesignOf(*action.focus).name) : "");
    answer.set("panel", neighbour);
    return answer;
  });
}

BoxKey Window::boxKey(BoxKind box, const val& event, bool on_button) {
  return view_.Turn([&] {
    const KeyPlace place = box == BoxKind::kProgress ? KeyPlace::kProgressBox : KeyPlace::kErrorBox;
    const BoxKey does = BoxKeyFor(StrokeOf(event), place, on_button);
    // Either press cancels the run here, so the page gets kSwallow and has nothing left to do. In
    // the error box the key's meaning goes back unchanged for the page to carry out.
    if (place == KeyPlace::kProgressBox &&
        (does == BoxKey::kPressCancel || does == BoxKey::kPressDefault)) {
      form_.cancelRun();
      followWaitingLink();
      return BoxKey::kSwallow;
    }
    return does;
  });
}

void Window::focusChanged(const std::string& focused) {
  view_.Turn([&] { form_.focusChanged(ButtonNamed(focused)); });
}

void Window::readNumberFormat() {
  view_.Turn([this] {
    format_ = UserNumberFormat();
    form_.setNumberFormat(format_);
  });
}

void Window::settingsChanged() {
  view_.Turn([this] {
    format_ = UserNumberFormat();
    form_.settingsChanged();
  });
}

void Window::cancelRun() {
  view_.Turn([this] {
    form_.cancelRun();
    followWaitingLink();
  });
}

void Window::runPosted() {
  // The posted tasks aren't called here: the turn runs them as it ends, after this check for a
  // waiting link.
  view_.Turn([this] { followWaitingLink(); });
}

WorkerState Window::workerSaid(const std::string& message) {
  return view_.Turn([&] {
    // Heard comes first because an outcome can end the very run that the link waits for.
    const WorkerState state = worker_.Heard(message);
    followWaitingLink();
    return state;
  });
}

void Window::workerFailed(WorkerFailure how) {
  view_.Turn([&] {
    worker_.Failed(how);
    followWaitingLink();
  });
}

void Window::painted() {
  view_.Turn([this] {
    // Reached at every paint, but it makes a worker only while none is made and one can still be
    // had.
    worker_.MakeFirst();
    view_.painted();
  });
}

void Window::lessonPartReady() {
  view_.Turn([this] { view_.lessonPartReady(); });
}

// Opens no turn of its own: its callers are already in one, so the change and the value read after
// it share that turn.
val Window::lessonShown() { return ShownLessonValue(view_); }

val Window::lessonPicture(int row) {
  return view_.Turn([&] {
    // A negative row counts as row 0; cast unclamped, -1 would become a huge index.
    return PictureValue(PlotRectangles(view_.shownLesson(), view_.rowsShown(),
                                       static_cast<std::size_t>(std::max(row, 0))));
  });
}

val Window::stepwise(bool on) {
  return view_.Turn([&] {
    view_.setStepwise(on);
    return lessonShown();
  });
}

val Window::nextLoop() {
  return view_.Turn([this] {
    view_.showNextLoop();
    return lessonShown();
  });
}

val Window::startValue(const std::string& typed) {
  return view_.Turn([&] {
    view_.setStart(typed);
    return lessonShown();
  });
}

std::string Window::ownValue(const std::string& typed) {
  return view_.Turn([&] {
    const Lesson& lesson = view_.lesson();
    // The count of rows shown is also the index of the first hidden one: with only loop 0 showing,
    // it is 1. Once all show, or the lesson has no rows, there is no next value to judge and the
    // answer is empty.
    const std::size_t next = view_.rowsShown();
    if (next >= lesson.rows.size()) return std::string();
    return OwnValueVerdict(lesson, next, typed);
  });
}

std::string Window::lessonText() {
  return view_.Turn([this] { return LessonTabSeparated(view_.shownLesson()); });
}

val Window::linkToCopy(const std::string& address) {
  return view_.Turn([&] {
    const LinkToCopy link =
        LinkToCopyOf(address, PresetFragment(view_.text(Field::Edit1), view_.text(Field::Edit2)));
    val value = val::object();
    value.set("text", link.text);
    value.set("said", link.said);
    return value;
  });
}

std::string Window::preset(const std::string& fragment) {
  return view_.Turn([&] {
    if (form_.busy() || view_.errorShown()) {
      waiting_link_ = fragment;
      return std::string(form_.busy() ? texts::kLessonLinkWaitsForRun
                                      : texts::kLessonLinkWaitsForBox);
    }
    // An older link still kept must not follow later and overwrite this one.
    waiting_link_.reset();
    return follow(fragment);
  });
}

std::string Window::follow(const std::string& fragment) {
  const PresetLink link = PresetLinkOf(fragment);
  // Each part is set on its own: a link with only a radicand fills Edit1, leaves Edit2 as it was
  // and computes nothing.
  if (link.radicand) view_.setText(Field::Edit1, *link.radicand);
  if (link.places) view_.setText(Field::Edit2, *link.places);
  if (link.radicand && link.places && link.problem.empty()) {
    form_.press(design::ButtonFor(design::Role::kCompute));
  }
  return link.problem;
}

void Window::followWaitingLink() {
  if (!waiting_link_ || form_.busy() || view_.errorShown()) return;
  // Emptied before follow, which may start a run: a link still kept would be followed again when
  // that run ends.
  const std::string fragment = std::move(*waiting_link_);
  waiting_link_.reset();
  view_.linkSaid(follow(fragment));
}

void Window::errorClosed() {
  view_.Turn([this] {
    // The flag must be cleared first, or followWaitingLink would still see the box and return.
    view_.errorClosed();
    followWaitingLink();
  });
}

}  // namespace heron
