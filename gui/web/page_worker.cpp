// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/web/page_worker.h"

#include <optional>
#include <variant>

#include "core/run/traced_compute.h"
#include "core/run/worker_messages.h"
#include "core/texts/texts.h"

namespace heron {

using emscripten::val;

// One run of the form's. Its events report the outcome of a run that the
// worker computes; a run that computes here gives its outcome at once.
class PageWorker::Run : public RunWorker {
 public:
  Run(PageWorker& worker, const ComputeInputs& inputs, RunEvents events)
      : worker_(worker), inputs_(inputs), events_(std::move(events)) {}
  ~Run() override {
    if (worker_.out_ == this) Cancel();
  }

  // Here where the worker is not ready, for as long as the page may stand
  // still; else, or beyond that, in the worker.
  std::optional<RunOutcome> WaitFor(std::chrono::milliseconds) override {
    if (worker_.state_ != State::kReady) {
      const bool alone = worker_.state_ == State::kNone;
      std::optional<RunOutcome> outcome = ComputeHere(alone ? kAloneLimit : kStartingLimit);
      if (outcome) return outcome;
      if (alone) {
        Fail(texts::kNoWorkerForLongRuns);
        return std::nullopt;
      }
    }
    if (!worker_.made_ && !worker_.Make()) {
      worker_.state_ = State::kNone;
      Fail(texts::kNoWorkerForLongRuns);
      return std::nullopt;
    }
    worker_.Post(*this, RunMessage(inputs_));
    return std::nullopt;
  }
  std::int32_t Loops() const override { return loops_; }
  void Cancel() override {
    if (worker_.out_ != this) return;
    worker_.out_ = nullptr;
    worker_.End();  // and another for the next run
    worker_.Make();
  }

  void Progressed(std::int32_t loops) {
    loops_ = loops;
    if (events_.progress) events_.progress(loops);
  }
  void Ended(const RunOutcome& outcome) {
    worker_.out_ = nullptr;
    if (events_.ended) events_.ended(outcome);
  }
  void Fail(std::string_view reason) {
    if (worker_.out_ == this) worker_.out_ = nullptr;
    if (events_.failed) events_.failed(reason);
  }
  // The run computed here, where the worker cannot have it: at once, or for
  // a run too long for the page, a failure.
  void ComputeAlone() {
    if (std::optional<RunOutcome> outcome = ComputeHere(kAloneLimit)) {
      Ended(*outcome);
    } else {
      Fail(texts::kNoWorkerForLongRuns);
    }
  }

 private:
  // Nothing where the run takes longer than `limit`.
  std::optional<RunOutcome> ComputeHere(std::chrono::milliseconds limit) const {
    const auto until = std::chrono::steady_clock::now() + limit;
    HeronOptions options;
    options.progress = [until](std::int32_t) { return std::chrono::steady_clock::now() < until; };
    RunOutcome outcome = TraceCompute(inputs_, options);
    if (!outcome.result && outcome.fault == Fault::kStopped) return std::nullopt;
    return outcome;
  }

  PageWorker& worker_;
  ComputeInputs inputs_;
  RunEvents events_;
  std::int32_t loops_ = 0;
};

StartRun PageWorker::Starter() {
  return [this](const ComputeInputs& inputs, RunEvents events) -> std::unique_ptr<RunWorker> {
    return std::make_unique<Run>(*this, inputs, std::move(events));
  };
}

void PageWorker::MakeFirst() {
  if (!made_ && state_ != State::kNone) Make();
}

bool PageWorker::Make() {
  state_ = State::kStarting;
  made_ = page_.call<bool>("makeWorker");
  if (!made_) state_ = State::kNone;
  return made_;
}

// A run out is watched: a worker silent for kWorkerSilence fails.
void PageWorker::Post(Run& run, const std::string& message) {
  out_ = &run;
  page_.call<void>("postToWorker", message);
  page_.call<void>("watchWorker", static_cast<double>(kWorkerSilence.count()));
}

void PageWorker::End() {
  page_.call<void>("endWorker");
  made_ = false;
  if (state_ != State::kNone) state_ = State::kStarting;
}

WorkerState PageWorker::Heard(const std::string& message) {
  const std::optional<WorkerMessage> heard = ReadWorkerMessage(message);
  if (!heard || std::holds_alternative<ComputeInputs>(*heard)) {
    Run* const run = out_;
    out_ = nullptr;
    End();
    if (run != nullptr) run->Fail(texts::kWorkerFailed);
    return WorkerState::kFailed;
  }
  if (std::holds_alternative<WorkerReady>(*heard)) {
    state_ = State::kReady;
  } else if (out_ != nullptr) {
    if (const auto* progress = std::get_if<WorkerProgress>(&*heard)) {
      out_->Progressed(progress->loops);
    } else {
      out_->Ended(std::get<RunOutcome>(*heard));
    }
  }
  if (out_ != nullptr) {
    page_.call<void>("watchWorker", static_cast<double>(kWorkerSilence.count()));
    return WorkerState::kBusy;
  }
  page_.call<void>("unwatchWorker");
  return WorkerState::kReady;
}

void PageWorker::Failed(WorkerFailure how) {
  Run* const run = out_;
  out_ = nullptr;
  End();
  if (how == WorkerFailure::kNone) {
    state_ = State::kNone;
    if (run != nullptr) run->ComputeAlone();
    return;
  }
  if (run != nullptr) {
    run->Fail(how == WorkerFailure::kSilent ? texts::kWorkerSilent : texts::kWorkerFailed);
  }
}

}  // namespace heron
