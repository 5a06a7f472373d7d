// SPDX-License-Identifier: GPL-3.0-or-later
// The page's worker, a transport only: it makes a worker from the module's
// own text, hands it the page's compiled WebAssembly, posts it the module's
// messages, watches it for as long as the module says, and ends it; what the
// worker says and what goes wrong with it go to the module as they come,
// which decides everything else (see gui/web/page_worker.h).
"use strict";
const heronWorker = (state) => {
  const {root} = state;
  let worker = null;
  let watchdog = 0;
  // The module hears of it; what the page held meanwhile follows.
  const failed = (how) => {
    state.window.workerFailed(how);
    state.release();
  };
  // False where the browser gives the page no worker, or the page has no
  // text to make it of.
  const make = () => {
    let made = null;
    try {
      made = state.workerUrl ? new Worker(state.workerUrl) : null;
    } catch {
      made = null;
    }
    if (!made) return false;
    worker = made;
    const {WorkerFailure, WorkerState} = state.heron;
    made.onmessage = ({data}) => {
      if (made !== worker) return;
      if (state.window.workerSaid(data) === WorkerState.ready) root.dataset.worker = "ready";
      state.release();
    };
    made.onerror = (event) => {
      event.preventDefault();
      if (made !== worker) return;
      // A script that could not be loaded says nothing of itself.
      failed(!(event instanceof ErrorEvent) || !event.message ? WorkerFailure.none : WorkerFailure.error);
    };
    made.onmessageerror = () => {
      if (made === worker) failed(WorkerFailure.messageError);
    };
    state.compiled.then((compiled) => made.postMessage(compiled), () => {});
    return true;
  };
  const unwatch = () => clearTimeout(watchdog);
  const end = () => {
    unwatch();
    worker?.terminate();
    worker = null;
    delete root.dataset.worker;
  };
  const watch = (milliseconds) => {
    unwatch();
    watchdog = setTimeout(() => failed(state.heron.WorkerFailure.silent), milliseconds);
  };
  return {make, post: (message) => worker?.postMessage(message), end, watch, unwatch};
};
