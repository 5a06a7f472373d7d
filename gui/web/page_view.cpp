// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/web/page_view.h"

#include <algorithm>

#include "core/run/commands.h"
#include "core/texts/texts.h"
#include "core/window/design.h"
#include "gui/web/lesson_value.h"

namespace heron {

using emscripten::val;

namespace {

std::string NameOf(Field field) { return std::string(design::DesignOf(field).name); }

}  // namespace

std::string PageView::text(Field field) const {
  const auto at = static_cast<std::size_t>(field);
  if (!texts_ || !(*texts_)[at]) {
    const val texts = page_.call<val>("texts");
    if (!texts_) texts_.emplace();
    for (std::size_t i = 0; i < texts_->size(); ++i) {
      if (!(*texts_)[i]) (*texts_)[i] = texts[i].as<std::string>();
    }
  }
  // Given away, not copied: a field's text may be megabytes, and a command
  // reads each field once; a second read asks the page again.
  std::string taken = std::move(*(*texts_)[at]);
  (*texts_)[at].reset();
  return taken;
}

void PageView::setText(Field field, std::string_view text) {
  // A command that writes the results' fields itself ends a wait for them.
  if (field == Field::Edit3 || field == Field::Edit4) held_.reset();
  page_.call<void>("setText", NameOf(field), std::string(text));
  if (texts_) (*texts_)[static_cast<std::size_t>(field)] = std::string(text);
}

void PageView::showError(const ErrorBox& box) {
  error_shown_ = true;
  page_.call<void>("showError", box.text, box.shown);
}

void PageView::linkSaid(std::string_view text) { page_.call<void>("linkSaid", std::string(text)); }

void PageView::openProgress(std::string_view text, std::string_view value) {
  page_.call<void>("openProgress", std::string(text), std::string(value));
}

void PageView::updateProgress(std::string_view text, std::string_view value) {
  page_.call<void>("updateProgress", std::string(text), std::string(value));
}

void PageView::showResults(std::string_view root, std::string_view loops,
                           std::string_view sentence) {
  if (stepwise_) {
    hold(std::string(root), std::string(loops), std::string(sentence));
    return;
  }
  val texts = val::object();
  texts.set(NameOf(Field::Edit3), std::string(root));
  texts.set(NameOf(Field::Edit4), std::string(loops));
  page_.call<void>("showResults", texts, std::string(sentence));
  if (texts_) {
    (*texts_)[static_cast<std::size_t>(Field::Edit3)] = std::string(root);
    (*texts_)[static_cast<std::size_t>(Field::Edit4)] = std::string(loops);
  }
}

// Kept, not worked out: the lesson view works out its lesson once it is
// asked for it.
void PageView::showReport(ComputeReport report) {
  held_.reset();
  if (report.outcome && report.outcome->trace != nullptr) {
    last_run_ = report;
    run_due_ = true;
  }
  last_report_ = std::move(report);
  due_ = true;
  to_hand_ = true;
  page_.call<void>("afterPaint");
}

void PageView::painted() {
  drawn_ = true;
  handLesson();
}

void PageView::lessonPartReady() {
  part_ = true;
  handLesson();
}

// The lesson's part of the module draws it: reached through a pointer, so
// that the window's part does not hold it (see split_module.py).
void PageView::handLesson() {
  if (!to_hand_ || !drawn_ || !part_) return;
  to_hand_ = false;
  HandLesson(*this);
}

void PageView::showDefaultButton(design::Button button) {
  page_.call<void>("showDefaultButton", std::string(design::DesignOf(button).name));
}

// Inside a turn the task waits for its end; outside one, the page gives it
// a turn of its own.
void PageView::post(std::function<void()> task) {
  posted_.push_back(std::move(task));
  if (depth_ == 0) page_.call<void>("post");
}

const Lesson& PageView::lesson() {
  if (due_) {
    due_ = false;
    remake();
    if (run_due_) rows_shown_ = stepwise_ ? 1 : lesson_.rows.size();
    run_due_ = false;
  }
  return lesson_;
}

void PageView::remake() {
  Lesson lesson = LessonOf(last_run_.value_or(ComputeReport{}), start_);
  const bool own_run = last_report_ && last_report_->outcome && last_report_->outcome->trace;
  if (last_report_ && !own_run) lesson = LessonAfter(std::move(lesson), *last_report_, start_);
  lesson_ = std::move(lesson);
}

Lesson PageView::shownLesson() { return LessonShown(lesson(), rowsShown(), stepwise_); }

void PageView::setStart(std::string start) {
  lesson();
  start_ = std::move(start);
  remake();
  rows_shown_ = stepwise_ ? 1 : lesson_.rows.size();
}

void PageView::setStepwise(bool stepwise) {
  const Lesson& shown = lesson();
  stepwise_ = stepwise;
  if (!stepwise) {
    rows_shown_ = shown.rows.size();
    showHeld();
    return;
  }
  rows_shown_ = 1;
  // A result already shown waits again for the last loop.
  if (shown.result && last_run_ && last_run_->outcome->result && shown.rows.size() > 1) {
    const ResultTexts texts = ResultTextsOf(*last_run_->outcome->result, last_run_->separator);
    hold(texts.root, texts.loops,
         texts::ResultSentence(texts.root, last_run_->outcome->result->loops, texts.loops));
  }
}

void PageView::showNextLoop() {
  rows_shown_ = std::min(rows_shown_ + 1, lesson().rows.size());
  if (rows_shown_ == lesson_.rows.size()) showHeld();
}

std::size_t PageView::rowsShown() { return std::min(rows_shown_, lesson().rows.size()); }

void PageView::hold(std::string root, std::string loops, std::string sentence) {
  held_ = Held{std::move(root), std::move(loops), std::move(sentence)};
  val texts = val::object();
  texts.set(NameOf(Field::Edit3), std::string());
  texts.set(NameOf(Field::Edit4), std::string());
  page_.call<void>("showResults", texts, std::string());
}

void PageView::showHeld() {
  if (!held_) return;
  const Held held = std::move(*held_);
  held_.reset();
  val texts = val::object();
  texts.set(NameOf(Field::Edit3), held.root);
  texts.set(NameOf(Field::Edit4), held.loops);
  page_.call<void>("showResults", texts, held.sentence);
}

void PageView::Enter() {
  if (depth_++ == 0) texts_.reset();
}

void PageView::Leave() {
  if (depth_ == 1) {
    while (!posted_.empty()) {
      const std::function<void()> task = std::move(posted_.front());
      posted_.pop_front();
      task();
    }
    texts_.reset();
  }
  --depth_;
}

}  // namespace heron
