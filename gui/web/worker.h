// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The worker's side: the module's own instance in the page's Web Worker
// computes one run at a time, traced, and answers in the messages of
// core/run/worker_messages.h.

#include <string>

namespace heron {

// The run of a run message, computed: its outcome message, after progress
// messages posted to the page on the way. Nothing (which the page refuses)
// for a text that is no run.
std::string ComputeInWorker(const std::string& message);

}  // namespace heron
