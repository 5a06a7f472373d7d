// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/web/worker.h"

#include <emscripten.h>

#include <optional>
#include <variant>

#include "core/run/traced_compute.h"
#include "core/run/worker_messages.h"

namespace heron {
namespace {

// clang-format off: the body is JavaScript.
EM_JS(void, PostToPage, (const char* message), { postMessage(UTF8ToString(message)); });
// clang-format on

}  // namespace

std::string ComputeInWorker(const std::string& message) {
  const std::optional<WorkerMessage> run = ReadWorkerMessage(message);
  // An unreadable text, or a readable message of another kind, ends here before anything is
  // computed.
  if (!run || !std::holds_alternative<ComputeInputs>(*run)) return {};
  HeronOptions options;
  // Always true, so progress never stops a run here; the page cancels one by ending the whole
  // worker. Only progress is posted, while the outcome is the return value.
  options.progress = [](std::int32_t loops) {
    PostToPage(ProgressMessage(loops).c_str());
    return true;
  };
  return OutcomeMessage(TraceCompute(std::get<ComputeInputs>(*run), options));
}

}  // namespace heron
