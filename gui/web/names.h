// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the page and the module name to each other beyond the window's
// controls: each set one enum here (or in core), which bindings.cpp exports
// to the page by name, so that no such name is spelled on both sides.

namespace heron {

// Where a key arrives on the page: in the window, in the lesson view (at
// its first stop, or after it), or elsewhere.
enum class PagePlace { kWindow, kPanel, kPanelFirst, kElsewhere };

// The page's boxes.
enum class BoxKind { kError, kProgress };

// What the worker's message left the page's worker as: a run still out, or
// none, or a message it should not have sent, which ended it.
enum class WorkerState { kBusy, kReady, kFailed };

// What the page saw go wrong with its worker: none to be had at all, an
// error or an undeliverable message from it, or silence during a run.
enum class WorkerFailure { kNone, kError, kMessageError, kSilent };

}  // namespace heron
