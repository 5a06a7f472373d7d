// SPDX-License-Identifier: GPL-3.0-or-later
// The module as the page and its worker call it: the window's form, what
// the page binds beyond its markup, the keys, and the worker's compute.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "core/lesson/lesson_texts.h"
#include "core/run/run.h"
#include "core/run/worker_messages.h"
#include "core/texts/error_text.h"
#include "core/texts/texts.h"
#include "core/window/design.h"
#include "core/window/fields.h"
#include "core/window/placement.h"
#include "core/window/title.h"
#include "core/window/keys.h"
#include "gui/web/keys.h"
#include "gui/web/names.h"
#include "gui/web/window.h"
#include "gui/web/worker.h"
#include "platform/executable_path.h"

namespace heron {
namespace {

using emscripten::val;

// What the page binds beyond its markup: the title (from the page's path),
// the words it changes in place, and the names of the controls and of the
// fields in their order.
val Design() {
  val window = val::object();
  window.set("title", TitleFromPath(ExecutablePath("heron"), "/"));
  val words = val::object();
  words.set("maximise", std::string(texts::kMaximise));
  words.set("restore", std::string(texts::kRestore));
  words.set("noOffline", std::string(texts::kNoOfflineUse));
  words.set("noOfflineOverHttp", std::string(texts::kNoOfflineOverHttp));
  words.set("lessonCopied", std::string(texts::kLessonCopied));
  words.set("lessonCopyRefused", std::string(texts::kLessonCopyRefused));
  words.set("lessonPartMissing", std::string(texts::kLessonPartMissing));
  window.set("texts", words);
  // A field's longest text laid out, and how a longer one shows.
  val shown = val::object();
  shown.set("laidOut", static_cast<double>(kFieldLaidOut));
  shown.set("head", static_cast<double>(kShownHead));
  shown.set("tail", static_cast<double>(kShownTail));
  shown.set("ellipsis", std::string(kEllipsis));
  window.set("fieldShown", shown);
  val controls = val::array();
  for (const design::ControlDesign& row : design::kControls) {
    val control = val::object();
    control.set("name", std::string(row.name));
    controls.call<void>("push", control);
  }
  window.set("controls", controls);
  val fields = val::array();
  for (const Field field : design::kFields) {
    fields.call<void>("push", std::string(design::DesignOf(field).name));
  }
  window.set("fields", fields);
  return window;
}

// Where the window opens in a page of that size, and at what scale.
val Placement(int width, int height) {
  const design::Placement placed = design::PlaceIn({width, height});
  val placement = val::object();
  placement.set("left", placed.at.x);
  placement.set("top", placed.at.y);
  placement.set("scale", placed.scale);
  return placement;
}

// The window's place once the page is resized, where it stood at left, top.
val PlacementAgain(int width, int height, int left, int top) {
  const design::Placement placed = design::PlaceAgain({width, height}, {left, top});
  val placement = val::object();
  placement.set("left", placed.at.x);
  placement.set("top", placed.at.y);
  placement.set("scale", placed.scale);
  return placement;
}

// The lesson view's place, for the window where it stands.
val PanelPlacement(int width, int height, int left, int top, double scale, int needed) {
  const design::PanelPlacement panel =
      design::PlacePanel({width, height}, {{left, top}, scale}, needed);
  val placement = val::object();
  placement.set("left", panel.at.x);
  placement.set("top", panel.at.y);
  placement.set("room", panel.room);
  placement.set("beside", panel.beside);
  placement.set("stacked", panel.stacked);
  return placement;
}

}  // namespace
}  // namespace heron

EMSCRIPTEN_BINDINGS(heron) {
  using namespace heron;
  // The names the page and the module share beyond the controls: each set
  // here once, and the page uses them by these names.
  emscripten::enum_<PagePlace>("PagePlace")
      .value("window", PagePlace::kWindow)
      .value("panel", PagePlace::kPanel)
      .value("panelFirst", PagePlace::kPanelFirst)
      .value("elsewhere", PagePlace::kElsewhere);
  emscripten::enum_<Neighbour>("Neighbour")
      .value("stay", Neighbour::kStay)
      .value("enterFirst", Neighbour::kEnterFirst)
      .value("leave", Neighbour::kLeave);
  emscripten::enum_<BoxKind>("BoxKind")
      .value("error", BoxKind::kError)
      .value("progress", BoxKind::kProgress);
  emscripten::enum_<BoxKey>("BoxKey")
      .value("passOn", BoxKey::kPassOn)
      .value("swallow", BoxKey::kSwallow)
      .value("pressFocused", BoxKey::kPressFocused)
      .value("pressDefault", BoxKey::kPressDefault)
      .value("pressCancel", BoxKey::kPressCancel)
      .value("focusNext", BoxKey::kFocusNext)
      .value("focusPrevious", BoxKey::kFocusPrevious);
  emscripten::enum_<FocusReason>("FocusReason")
      .value("keyboard", FocusReason::kKeyboard)
      .value("activation", FocusReason::kActivation)
      .value("mouse", FocusReason::kMouse)
      .value("other", FocusReason::kOther);
  emscripten::enum_<WorkerState>("WorkerState")
      .value("busy", WorkerState::kBusy)
      .value("ready", WorkerState::kReady)
      .value("failed", WorkerState::kFailed);
  emscripten::enum_<WorkerFailure>("WorkerFailure")
      .value("none", WorkerFailure::kNone)
      .value("error", WorkerFailure::kError)
      .value("messageError", WorkerFailure::kMessageError)
      .value("silent", WorkerFailure::kSilent);
  emscripten::class_<Window>("Window")
      .constructor<emscripten::val>()
      .function("press", &Window::press)
      .function("key", &Window::key)
      .function("boxKey", &Window::boxKey)
      .function("focusChanged", &Window::focusChanged)
      .function("settingsChanged", &Window::settingsChanged)
      .function("readNumberFormat", &Window::readNumberFormat)
      .function("cancelRun", &Window::cancelRun)
      .function("runPosted", &Window::runPosted)
      .function("holdsInput", &Window::holdsInput)
      .function("workerSaid", &Window::workerSaid)
      .function("workerFailed", &Window::workerFailed)
      .function("painted", &Window::painted)
      .function("lessonPartReady", &Window::lessonPartReady)
      .function("lessonPicture", &Window::lessonPicture)
      .function("startValue", &Window::startValue)
      .function("lessonText", &Window::lessonText)
      .function("stepwise", &Window::stepwise)
      .function("nextLoop", &Window::nextLoop)
      .function("ownValue", &Window::ownValue)
      .function("linkToCopy", &Window::linkToCopy)
      .function("preset", &Window::preset)
      .function("errorClosed", &Window::errorClosed);
  emscripten::function("design", &Design);
  emscripten::function("placement", &Placement);
  emscripten::function("placementAgain", &PlacementAgain);
  emscripten::function("panelPlacement", &PanelPlacement);
  emscripten::function("selectsAll", &SelectsAllOnEntry);
  emscripten::function("focusOnOpening", &FocusOnOpening);
  // In the worker.
  emscripten::function("computeInWorker", &ComputeInWorker);
  emscripten::function("readyMessage", &ReadyMessage);
}
