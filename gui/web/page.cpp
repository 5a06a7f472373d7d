// SPDX-License-Identifier: GPL-3.0-or-later
// The window in a page: the form of core/ bound to the page's elements. The
// page draws what the design says and passes on its events and texts; every
// rule is here or below. The same module, in a Web Worker of its own,
// computes the long runs.
#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/design.h"
#include "core/error_text.h"
#include "core/fields.h"
#include "core/form.h"
#include "core/keys.h"
#include "core/lesson.h"
#include "core/pictures.h"
#include "core/run.h"
#include "core/texts.h"
#include "core/title.h"
#include "platform/executable_path.h"
#include "platform/user_number_format.h"

namespace heron {
namespace {

using emscripten::val;

// The worker's side: computes a run and says how far it got about every
// kProgressInterval loops.
// clang-format off: the body is JavaScript.
EM_JS(void, ReportLoops, (int loops), { postMessage({progress : loops}); });
// clang-format on

// The outcome's line, then the traced run for the lesson view.
std::string TracedOutcome(const TracedCompute& traced) {
  const RunOutcome outcome{traced.result, traced.fault.value_or(Fault::kStopped)};
  return EncodeOutcome(outcome) + "\n" + EncodeTracedCompute(traced);
}

std::string ComputeInWorker(const std::string& inputs) {
  const std::optional<ComputeInputs> decoded = DecodeInputs(inputs);
  if (!decoded) return EncodeOutcome({std::nullopt, Fault::kStopped});
  HeronOptions options;
  options.progress = [](std::int32_t loops) {
    ReportLoops(loops);
    return true;
  };
  return TracedOutcome(TraceCompute(*decoded, options));
}

// A run on the page's own thread, where it has no worker or its worker is
// still starting: only as long as the page may stand still, `milliseconds`.
// The outcome as text, or nothing for a run that takes longer.
std::string ComputeHere(const std::string& inputs, int milliseconds) {
  const std::optional<ComputeInputs> decoded = DecodeInputs(inputs);
  if (!decoded) return EncodeOutcome({std::nullopt, Fault::kStopped});
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  HeronOptions options;
  options.progress = [until](std::int32_t) { return std::chrono::steady_clock::now() < until; };
  const TracedCompute traced = TraceCompute(*decoded, options);
  if (traced.fault == Fault::kStopped) return "";
  return TracedOutcome(traced);
}

// The traced run of the last outcome, for the lesson view.
std::optional<TracedCompute>& LastTraced() {
  static std::optional<TracedCompute> traced;
  return traced;
}

// A run in the page's worker, under the form's number of it. The page cannot
// wait for it; it reports what the worker sends, and a cancel ends the
// worker, which the page replaces. The form has one run at a time.
class WorkerRun : public RunWorker {
 public:
  WorkerRun(val page, const ComputeInputs& inputs, RunEvents events)
      : page_(std::move(page)),
        number_(static_cast<double>(events.number)),
        events_(std::move(events)) {
    current_ = this;
    page_.call<void>("startRun", number_, EncodeInputs(inputs));
  }
  ~WorkerRun() override {
    if (current_ == this) current_ = nullptr;
    if (!ended_) page_.call<void>("cancelRun", number_);
  }

  std::optional<RunOutcome> WaitFor(std::chrono::milliseconds) override { return std::nullopt; }
  std::int32_t Loops() const override { return loops_; }
  void Cancel() override {
    if (!ended_) page_.call<void>("cancelRun", number_);
    ended_ = true;
  }

  // How far the worker of run `number` got.
  static void DeliverProgress(double number, int loops) {
    WorkerRun* self = Running(number);
    if (self == nullptr) return;
    self->loops_ = loops;
    if (self->events_.progress) self->events_.progress(self->loops_);
  }

  // What the worker of run `number` gave at its end: the outcome's line,
  // then the traced run.
  static void Deliver(double number, const std::string& message) {
    WorkerRun* self = Running(number);
    if (self == nullptr) return;
    self->ended_ = true;
    const std::size_t line = message.find('\n');
    LastTraced() = line == std::string::npos
                       ? std::nullopt
                       : DecodeTracedCompute(std::string_view(message).substr(line + 1));
    const std::optional<RunOutcome> outcome = DecodeOutcome(message.substr(0, line));
    if (self->events_.ended) self->events_.ended(outcome.value_or(RunOutcome{}));
  }

  // What the page saw go wrong with the worker of run `number`: "error" or
  // "messageerror" from the worker, "silent" for one that stopped
  // answering, "unavailable" for a run too long without a worker.
  static void Fail(double number, const std::string& how) {
    WorkerRun* self = Running(number);
    if (self == nullptr) return;
    self->ended_ = true;
    const std::string_view reason = how == "silent"        ? texts::kWorkerSilent
                                    : how == "unavailable" ? texts::kNoWorkerForLongRuns
                                                           : texts::kWorkerFailed;
    if (self->events_.failed) self->events_.failed(reason);
  }

 private:
  static WorkerRun* Running(double number) {
    return current_ != nullptr && current_->number_ == number && !current_->ended_ ? current_
                                                                                   : nullptr;
  }
  static inline WorkerRun* current_ = nullptr;

  val page_;
  double number_;  // exact in JavaScript's numbers
  RunEvents events_;
  std::int32_t loops_ = 0;
  bool ended_ = false;
};

// The page's share: the elements' texts, the boxes, the default frame.
class PageView : public FormView {
 public:
  explicit PageView(val page) : page_(std::move(page)) {}

  std::string text(Field field) const override {
    return page_.call<std::string>("text", std::string(design::DesignOf(field).name));
  }
  void setText(Field field, std::string_view text) override {
    page_.call<void>("setText", std::string(design::DesignOf(field).name), std::string(text));
  }
  void requestClose() override { page_.call<void>("close"); }
  void showError(const ErrorBox& box) override {
    page_.call<void>("showError", box.text, box.shown);
    if (after_outcome_) after_outcome_();
  }
  void openProgress(std::string_view text, std::string_view value) override {
    page_.call<void>("openProgress", std::string(text), std::string(value));
  }
  void updateProgress(std::string_view text, std::string_view value) override {
    page_.call<void>("updateProgress", std::string(text), std::string(value));
  }
  void announce(std::string_view sentence) override {
    page_.call<void>("announce", std::string(sentence));
    if (after_outcome_) after_outcome_();
  }
  // What follows a compute's result or message: the lesson view.
  void afterOutcome(std::function<void()> then) { after_outcome_ = std::move(then); }
  void closeProgress() override { page_.call<void>("closeProgress"); }
  void showDefaultButton(design::Button button) override {
    page_.call<void>("showDefaultButton", std::string(design::DesignOf(button).name));
  }
  // Later, from the page's own loop: what a worker reports must not end its
  // run while the run reports it.
  void post(std::function<void()> task) override {
    posted_.push_back(std::move(task));
    page_.call<void>("post");
  }
  void runPosted() {
    std::deque<std::function<void()>> tasks;
    tasks.swap(posted_);
    for (const std::function<void()>& task : tasks) task();
  }

  const val& page() const { return page_; }

 private:
  val page_;
  std::deque<std::function<void()>> posted_;
  std::function<void()> after_outcome_;
};

val LessonValue(const Lesson& lesson) {
  val rows = val::array();
  for (const LessonRow& row : lesson.rows) {
    val cells = val::object();
    cells.set("loop", row.loop);
    cells.set("x", row.x);
    cells.set("y", row.y);
    cells.set("difference", row.difference);
    cells.set("digits", row.digits);
    cells.set("xValue", row.x_value);
    cells.set("yValue", row.y_value);
    cells.set("picture", row.picture);
    rows.call<void>("push", cells);
  }
  val steps = val::array();
  for (const std::string& step : lesson.steps) steps.call<void>("push", step);
  val value = val::object();
  value.set("rows", rows);
  value.set("leftOutAfter", static_cast<int>(lesson.left_out_after));
  value.set("leftOut", lesson.left_out);
  value.set("bound", lesson.bound);
  value.set("steps", steps);
  value.set("root", lesson.root ? val(*lesson.root) : val::null());
  value.set("explanation", lesson.explanation);
  return value;
}

std::optional<design::Control> ControlNamed(const std::string& name) {
  for (const design::ControlDesign& row : design::kControls) {
    if (row.name == name) return row.control;
  }
  return std::nullopt;
}

std::optional<design::Button> ButtonNamed(const std::string& name) {
  const std::optional<design::Control> control = ControlNamed(name);
  return control ? design::ButtonOf(*control) : std::nullopt;
}

// A key as the page has it, a KeyboardEvent: its key, and the letter of its
// code for a letter key, whatever the keyboard's layout.
Keystroke StrokeOf(const val& event) {
  const std::string key = event["key"].as<std::string>();
  const std::string code = event["code"].as<std::string>();
  Keystroke stroke;
  if (key == "Enter") {
    stroke.key = Key::kEnter;
  } else if (key == "Escape") {
    stroke.key = Key::kEscape;
  } else if (key == " ") {
    stroke.key = Key::kSpace;
  } else if (key == "Tab" || code == "Tab") {  // WebKitGTK names Shift+Tab "Unidentified"
    stroke.key = Key::kTab;
  } else if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
    stroke.key = Key::kLetter;
    stroke.letter = code[3];
  }
  stroke.shift = event["shiftKey"].as<bool>();
  stroke.control = event["ctrlKey"].as<bool>();
  stroke.alt = event["altKey"].as<bool>();
  stroke.meta = event["metaKey"].as<bool>();
  stroke.repeat = event["repeat"].as<bool>();
  return stroke;
}

// What a key does in a box, "error" or "progress", with a button focused or
// not: "passOn", "swallow", "pressFocused", "pressDefault", "pressCancel",
// "focusNext" or "focusPrevious".
std::string BoxKeyOf(const std::string& box, const val& event, bool on_button) {
  const KeyPlace place = box == "progress" ? KeyPlace::kProgressBox : KeyPlace::kErrorBox;
  switch (BoxKeyFor(StrokeOf(event), place, on_button)) {
    case BoxKey::kPassOn:
      return "passOn";
    case BoxKey::kSwallow:
      return "swallow";
    case BoxKey::kPressFocused:
      return "pressFocused";
    case BoxKey::kPressDefault:
      return "pressDefault";
    case BoxKey::kPressCancel:
      return "pressCancel";
    case BoxKey::kFocusNext:
      return "focusNext";
    case BoxKey::kFocusPrevious:
      return "focusPrevious";
  }
  return "passOn";
}

// The last resort of the error display.
void LogPlainly(const char* text) noexcept { emscripten_log(EM_LOG_ERROR, "%s", text); }

// The form of the page, with the view it draws through.
class Window {
 public:
  explicit Window(val page)
      : view_(std::move(page)),
        form_(
            view_,
            [this](const ComputeInputs& inputs, RunEvents events) -> std::unique_ptr<RunWorker> {
              return std::make_unique<WorkerRun>(view_.page(), inputs, std::move(events));
            },
            [this] { return format_; }, LogPlainly) {
    form_.focusChanged(std::nullopt);
    view_.afterOutcome([this] { showLesson(); });
  }

  // A click, or a press the page passes on.
  void press(const std::string& button) {
    if (const auto pressed = ButtonNamed(button)) form_.press(*pressed);
  }
  // A key in the window, with the name of the control that has the focus:
  // whether it is the form's, so that the page does nothing else with it,
  // and the control that it moves the focus to, if any.
  val key(const val& event, const std::string& focused) {
    const KeyAction action = form_.keyPressed(StrokeOf(event), ControlNamed(focused));
    val answer = val::object();
    answer.set("consumed", action.consumed);
    answer.set("focus", action.focus ? std::string(design::DesignOf(*action.focus).name) : "");
    return answer;
  }
  void focusChanged(const std::string& focused) { form_.focusChanged(ButtonNamed(focused)); }
  // The browser's number format: its first read costs the page a moment, so
  // the page asks for it once the window shows; it runs no command before.
  void readNumberFormat() {
    format_ = UserNumberFormat();
    form_.setNumberFormat(format_);
  }
  void settingsChanged() {
    format_ = UserNumberFormat();
    form_.settingsChanged();
  }
  void cancelRun() { form_.cancelRun(); }
  void runPosted() { view_.runPosted(); }
  bool holdsInput() const { return form_.holdsInput(); }
  std::string decimalSeparator() const { return form_.numberFormat().decimal_separator; }

  // The lesson view as the last compute left it.
  void drawLesson() { view_.page().call<void>("showLesson", LessonValue(lesson())); }
  // The lesson view's table for the clipboard and as CSV, and the link that
  // sets up the fields' example.
  std::string lessonText() { return LessonTabSeparated(lesson()); }
  std::string lessonCsvLink() { return LessonCsvLink(lesson()); }
  std::string presetFragment() const {
    return PresetFragment(view_.text(Field::Edit1), view_.text(Field::Edit2));
  }
  // A link's example: into the fields as typed, then computed. False for a
  // fragment that sets up none.
  bool preset(const std::string& fragment) {
    const std::optional<Preset> preset = PresetOf(fragment);
    if (!preset || form_.busy()) return false;
    view_.setText(Field::Edit1, preset->radicand);
    view_.setText(Field::Edit2, preset->places);
    for (const design::ControlDesign& row : design::kControls) {
      const std::optional<design::Button> button = design::ButtonOf(row.control);
      if (button && design::DesignOf(*button).role == design::Role::kCompute) form_.press(*button);
    }
    return true;
  }

 private:
  // After a compute, the lesson of the fields as they are now; it is worked
  // out once the page draws it (see drawLesson), after the result shows.
  void showLesson() {
    lesson();  // one still due, before it is replaced
    Due due{FieldTexts(), LastTraced(), form_.numberFormat().decimal_separator};
    for (const Field field : design::kFields) {
      due.fields.setText(field, view_.text(field));
    }
    due_ = std::move(due);
    view_.page().call<void>("lessonDue");
  }
  // Its loops, or where the fields gave none (a refused text, a failed
  // worker), the loops shown before with the new message's explanation.
  const Lesson& lesson() {
    if (due_) {
      Lesson lesson = LessonFor(due_->fields, due_->traced, due_->separator);
      if (lesson.rows.empty()) {
        lesson_.explanation = lesson.explanation;
      } else {
        lesson_ = std::move(lesson);
      }
      due_.reset();
    }
    return lesson_;
  }

  struct Due {
    FieldTexts fields;
    std::optional<TracedCompute> traced;
    std::string separator;
  };

  NumberFormat format_;
  PageView view_;
  Form form_;
  Lesson lesson_;
  std::optional<Due> due_;
};

// The lesson view's own words.
val LessonWords() {
  val words = val::object();
  words.set("heading", std::string(texts::kLesson));
  words.set("caption", std::string(texts::kLessonCaption));
  val columns = val::array();
  for (const std::string_view column :
       {texts::kLessonLoop, texts::kLessonSideX, texts::kLessonSideY, texts::kLessonDifference,
        texts::kLessonDigits}) {
    columns.call<void>("push", std::string(column));
  }
  words.set("columns", columns);
  words.set("empty", std::string(texts::kLessonEmpty));
  words.set("picture", std::string(texts::kLessonPicture));
  words.set("cut", std::string(texts::kLessonCut));
  words.set("copy", std::string(texts::kLessonCopy));
  words.set("csv", std::string(texts::kLessonCsv));
  words.set("csvName", std::string(texts::kLessonCsvName));
  words.set("print", std::string(texts::kLessonPrint));
  words.set("link", std::string(texts::kLessonLink));
  words.set("copied", std::string(texts::kLessonCopied));
  words.set("why", std::string(texts::kLessonWhy));
  words.set("own", std::string(texts::kLessonOwn));
  return words;
}

// What the page binds beyond its markup: the title (from the page's path),
// the words it changes in place, and the names of the controls.
val Design() {
  val window = val::object();
  window.set("title", TitleFromPath(ExecutablePath("heron"), "/"));
  val words = val::object();
  words.set("maximise", std::string(texts::kMaximise));
  words.set("restore", std::string(texts::kRestore));
  words.set("noOffline", std::string(texts::kNoOfflineUse));
  window.set("texts", words);
  val controls = val::array();
  for (const design::ControlDesign& row : design::kControls) {
    val control = val::object();
    control.set("name", std::string(row.name));
    controls.call<void>("push", control);
  }
  window.set("controls", controls);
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

// The lesson view's place, for the window where it stands.
val PanelPlacement(int width, int height, int left, int top, double scale) {
  const design::PanelPlacement panel = design::PlacePanel({width, height}, {{left, top}, scale});
  val placement = val::object();
  placement.set("left", panel.at.x);
  placement.set("top", panel.at.y);
  placement.set("beside", panel.beside);
  return placement;
}

// A field entered so has its whole text selected: "keyboard", "activation"
// or "mouse".
bool SelectsAll(const std::string& reason) {
  return SelectsAllOnEntry(reason == "keyboard"     ? FocusReason::kKeyboard
                           : reason == "activation" ? FocusReason::kActivation
                           : reason == "mouse"      ? FocusReason::kMouse
                                                    : FocusReason::kOther);
}

std::string FocusOnOpening(const std::string& last) {
  return std::string(design::DesignOf(FocusOnActivation(ControlNamed(last))).name);
}

}  // namespace
}  // namespace heron

EMSCRIPTEN_BINDINGS(heron) {
  using namespace heron;
  emscripten::class_<Window>("Window")
      .constructor<emscripten::val>()
      .function("press", &Window::press)
      .function("key", &Window::key)
      .function("focusChanged", &Window::focusChanged)
      .function("settingsChanged", &Window::settingsChanged)
      .function("readNumberFormat", &Window::readNumberFormat)
      .function("cancelRun", &Window::cancelRun)
      .function("runPosted", &Window::runPosted)
      .function("holdsInput", &Window::holdsInput)
      .function("decimalSeparator", &Window::decimalSeparator)
      .function("drawLesson", &Window::drawLesson)
      .function("lessonText", &Window::lessonText)
      .function("lessonCsvLink", &Window::lessonCsvLink)
      .function("presetFragment", &Window::presetFragment)
      .function("preset", &Window::preset);
  emscripten::function("lessonWords", &LessonWords);
  emscripten::function("design", &Design);
  emscripten::function("placement", &Placement);
  emscripten::function("panelPlacement", &PanelPlacement);
  emscripten::function("boxKey", &BoxKeyOf);
  emscripten::function("selectsAll", &SelectsAll);
  emscripten::function("focusOnOpening", &FocusOnOpening);
  emscripten::function("deliver", &WorkerRun::Deliver);
  emscripten::function("deliverProgress", &WorkerRun::DeliverProgress);
  emscripten::function("workerFailed", &WorkerRun::Fail);
  emscripten::function("computeHere", &ComputeHere);
  emscripten::function("computeInWorker", &ComputeInWorker);
}
