// SPDX-License-Identifier: GPL-3.0-or-later
// The page's worker, which the module's runs go to: made from the module's
// own text, handed the page's compiled WebAssembly, and sent each run as one
// message; what it says goes to the module as it comes. The page watches it:
// one that fails, or falls silent during a run for as long as the module
// says, is ended and the module told how. A cancel ends it and makes
// another, ready for the next run. Where the browser gives the page none, or
// the page has no text to make it of, the module computes the short runs
// itself.
"use strict";
const heronWorker = (state) => {
  const {root} = state;
  let worker = null;
  let none = false;  // no worker can be had
  let busy = false;  // a run is out
  let watchdog = 0;
  const listen = () => {
    clearTimeout(watchdog);
    if (busy) watchdog = setTimeout(() => fail("silent"), state.design.workerSilence);
  };
  const end = () => {
    clearTimeout(watchdog);
    worker?.terminate();
    worker = null;
    busy = false;
    delete root.dataset.worker;
  };
  // The module hears it, once it is there; what the page held meanwhile
  // follows.
  const tell = (how) => {
    if (!state.window) return;
    state.window.workerFailed(how);
    state.release();
  };
  const fail = (how) => {
    end();
    tell(how);
  };
  const make = () => {
    let made;
    try {
      made = state.workerUrl && new Worker(state.workerUrl);
    } catch {
      made = null;
    }
    if (!made) {
      none = true;
      return;
    }
    worker = made;
    made.onmessage = ({data}) => {
      if (made !== worker) return;
      const now = state.window.workerSaid(data);
      busy = now === "busy";
      if (now === "failed") end();
      else if (now === "ready") root.dataset.worker = "ready";
      listen();
      state.release();
    };
    made.onerror = (event) => {
      event.preventDefault();
      if (made !== worker) return;
      // A script that could not be loaded says nothing of itself.
      if (!(event instanceof ErrorEvent) || !event.message) {
        none = true;
        fail("none");
        return;
      }
      fail("error");
    };
    made.onmessageerror = () => {
      if (made === worker) fail("messageerror");
    };
    state.compiled.then((compiled) => made.postMessage(compiled), () => {});
  };
  // The module's run; false where there is no worker for it.
  const sendRun = (message) => {
    if (!worker && !none) make();
    if (!worker) return false;
    busy = true;
    worker.postMessage(message);
    listen();
    return true;
  };
  const cancelRun = () => {
    end();
    make();
  };
  // With the first frame, so that the window shows first, while the module
  // is still being made here; a run before then makes it at once.
  requestAnimationFrame(() => setTimeout(() => {
    if (!worker && !none) make();
  }, 0));
  return {sendRun, cancelRun};
};
