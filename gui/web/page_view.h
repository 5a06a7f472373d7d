// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The page's share of the form: its fields, boxes and default frame, and the
// lesson view of the last compute. Each call from the page is one turn: the
// field texts come over once in it, however often the form reads them, and
// what the form posts runs at its end, before the page goes on.

#include <emscripten/val.h>

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/form/form.h"
#include "core/lesson/lesson.h"

namespace heron {

class PageView : public FormView {
 public:
  explicit PageView(emscripten::val page) : page_(std::move(page)) {}

  std::string text(Field field) const override;
  void setText(Field field, std::string_view text) override;
  void requestClose() override { page_.call<void>("close"); }
  void showError(const ErrorBox& box) override;
  void openProgress(std::string_view text, std::string_view value) override;
  void updateProgress(std::string_view text, std::string_view value) override;
  void closeProgress() override { page_.call<void>("closeProgress"); }
  void showResults(std::string_view root, std::string_view loops,
                   std::string_view sentence) override;
  // The lesson view follows once the page has drawn the result.
  void showReport(ComputeReport report) override;
  void showDefaultButton(design::Button button) override;
  void post(std::function<void()> task) override;

  // Runs a call from the page as one turn.
  template <typename Call>
  auto Turn(Call&& call) {
    Enter();
    if constexpr (std::is_void_v<std::invoke_result_t<Call>>) {
      call();
      Leave();
    } else {
      auto result = call();
      Leave();
      return result;
    }
  }

  // The lesson view as the last compute left it, from the start value in
  // force, worked out when it is first asked for; and as much of it as
  // shows loop by loop.
  const Lesson& lesson();
  Lesson shownLesson();
  // A start value of the view's own, or none (empty): the lesson from it.
  void setStart(std::string start);
  // Loop by loop: a compute's lesson shows loop 0 alone, and each step one
  // loop more; switched on, it starts at loop 0 again. Meanwhile the
  // window's result waits for the last loop. How many of its rows show.
  void setStepwise(bool stepwise);
  bool stepwise() const { return stepwise_; }
  void showNextLoop();
  std::size_t rowsShown();

  // The page drew what a turn asked it to draw: a lesson due goes to it,
  // once the lesson's part of the module is there.
  void painted();
  void lessonPartReady();

  // Whether the error box shows: from showError until the page says it
  // closed.
  bool errorShown() const { return error_shown_; }
  void errorClosed() { error_shown_ = false; }
  // What is wrong with a link, or that it waits: in the lesson view.
  void linkSaid(std::string_view text);

  const emscripten::val& page() const { return page_; }

 private:
  void Enter();
  void Leave();

  emscripten::val page_;
  int depth_ = 0;
  bool error_shown_ = false;
  // For this turn: each field's text until the form takes it.
  mutable std::optional<std::array<std::optional<std::string>, 4>> texts_;
  std::deque<std::function<void()>> posted_;
  void remake();
  void handLesson();
  void hold(std::string root, std::string loops, std::string sentence);
  void showHeld();

  Lesson lesson_;
  bool stepwise_ = false;
  std::size_t rows_shown_ = 0;
  std::optional<ComputeReport> last_run_;     // the last compute with a run of its own
  std::optional<ComputeReport> last_report_;  // and the last compute of all
  bool due_ = false;      // the lesson is still to be worked out for them
  bool drawn_ = false;    // the page drew the result that the lesson follows
  bool to_hand_ = false;  // a lesson waits to go to the page
  bool part_ = false;     // the lesson's part of the module is there
  bool run_due_ = false;  // and its rows to be shown from the start
  std::string start_;
  // The window's results while the lesson shows its loops one by one.
  struct Held {
    std::string root, loops, sentence;
  };
  std::optional<Held> held_;
};

}  // namespace heron
