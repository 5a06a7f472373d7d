// SPDX-License-Identifier: GPL-3.0-or-later
// The page draws the window that the module's design describes and binds it
// to the module's form: it passes clicks, keys, focus and the browser's
// announcements on, shows what the form asks, and hosts the worker that
// computes the long runs. Every rule of the program is in the module.
"use strict";

// Where the module cannot start, the page's markup says why (see boot.js).
const loadFailed = (cause, detail) => window.heronLoadFailed?.(cause, detail);
document.documentElement.dataset.starting = "true";
(async () => {
  // The module, its WebAssembly and the worker's script: inlined in the
  // single file, whose worker is made of their texts, or loaded beside the
  // page from a server.
  const moduleText = document.getElementById("heron-module")?.textContent;
  const workerText = document.getElementById("heron-worker")?.textContent;
  if (typeof WebAssembly !== "object") return loadFailed("webassembly");
  if (typeof window.createHeron !== "function") return loadFailed("file", "heron-module.js");
  const root = document.documentElement;
  // The page compiles the WebAssembly once, and hands the compiled module to
  // its worker too; the compile began as the page arrived (see boot.js).
  const moduleCompiled = window.heronModuleCompiled;
  let compiled = null;  // once it is
  let heron;
  // The worker: the module's own instance, from the same text, ready for the
  // next run; a cancel ends it and starts another. A worker that fails, or
  // that falls silent, ends its run in an error box, and the next run gets a
  // new one. Where the browser gives the page none, or its script cannot be
  // loaded, short runs compute here; so do they while it is starting.
  const workerUrl = moduleText === undefined ? "worker.js" : URL.createObjectURL(
      new Blob([moduleText, "\n", workerText], {type: "text/javascript"}));
  const silence = 8000;  // a worker that says nothing this long during a run has stopped
  let worker = null;
  let workerRun = 0;
  let workerInputs = "";
  let watchdog = 0;
  let noWorker = false;
  let workerReady = false;
  const alone = 250;     // how long a run may hold the page where there is no worker
  const starting = 50;   // and while the worker starts, before it goes there
  const listen = () => {
    clearTimeout(watchdog);
    if (workerRun) watchdog = setTimeout(() => failWorker("silent"), silence);
  };
  let delivering = false;
  let posted = false;
  const runPosted = () => {
    window_.runPosted();
    release();
  };
  const report = (deliver) => {
    delivering = true;
    try {
      deliver();
    } finally {
      delivering = false;
    }
    if (posted) {
      posted = false;
      runPosted();
    }
  };
  const failWorker = (how) => {
    const number = workerRun;
    clearTimeout(watchdog);
    worker?.terminate();
    worker = null;
    workerRun = 0;
    if (number) report(() => heron.workerFailed(number, how));
  };
  const makeWorker = () => {
    workerReady = false;
    delete root.dataset.worker;
    try {
      worker = new Worker(workerUrl);
    } catch {
      worker = null;
      noWorker = true;
      return;
    }
    worker.onmessage = (event) => {
      if (event.data.ready) {
        workerReady = true;
        root.dataset.worker = "ready";
        return;
      }
      const number = workerRun;
      if (!number) return;
      if (event.data.progress !== undefined) {
        listen();
        report(() => heron.deliverProgress(number, event.data.progress));
      } else {
        workerRun = 0;
        clearTimeout(watchdog);
        report(() => heron.deliver(number, event.data.outcome));
      }
    };
    worker.onerror = (event) => {
      event.preventDefault();
      // A script that could not be loaded says nothing of itself: then the
      // page has no worker, and a run already sent computes here.
      if (!(event instanceof ErrorEvent) || !event.message) {
        noWorker = true;
        const [number, inputs] = [workerRun, workerInputs];
        clearTimeout(watchdog);
        worker = null;
        workerRun = 0;
        if (number) computeHere(number, inputs, alone);
        return;
      }
      failWorker("error");
    };
    worker.onmessageerror = () => failWorker("messageerror");
    // The compiled module first, before any run.
    const made = worker;
    if (compiled) made.postMessage({start: true, compiled});
    else moduleCompiled.then((module) => made.postMessage({start: true, compiled: module}), () => {});
  };
  // With the first frame, so that the window shows first, while the module
  // is still being made here; a run before then makes it at once.
  requestAnimationFrame(() => setTimeout(() => {
    if (!worker && !noWorker) makeWorker();
  }, 0));
  const sendRun = (number, inputs) => {
    workerRun = number;
    workerInputs = inputs;
    worker.postMessage({inputs});
    listen();
  };
  // Here: once the press has been handled, as a worker's answer would come,
  // but before anything else. A run that takes longer goes to the worker, or
  // where there is none, fails.
  const computeHere = (number, inputs, milliseconds) => queueMicrotask(() => {
    const outcome = heron.computeHere(inputs, milliseconds);
    if (outcome) {
      report(() => heron.deliver(number, outcome));
      return;
    }
    if (!worker && !noWorker) makeWorker();
    if (worker) sendRun(number, inputs);
    else report(() => heron.workerFailed(number, "unavailable"));
  });
  const startRun = (number, inputs) => {
    if (!worker && !noWorker) makeWorker();
    if (!worker) computeHere(number, inputs, alone);
    else if (!workerReady) computeHere(number, inputs, starting);
    else sendRun(number, inputs);
  };
  const cancelWorkerRun = (number) => {
    if (number !== workerRun) return;
    clearTimeout(watchdog);
    worker.terminate();
    workerRun = 0;
    makeWorker();
  };

  try {
    compiled = await moduleCompiled;
    let failStart;
    const startFails = new Promise((_, reject) => { failStart = reject; });
    const instantiateWasm = (imports, receive) => {
      WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled), failStart);
      return {};
    };
    heron = await Promise.race([window.createHeron({instantiateWasm}), startFails]);
  } catch (error) {
    return loadFailed("module", String(error?.message ?? error));
  }
  const design = heron.design();
  const words = design.texts;

  const element = (tag, attributes = {}, ...children) => {
    const made = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) {
      if (name === "style") Object.assign(made.style, value);
      else if (name === "text") made.textContent = value;
      else made.setAttribute(name, value);
    }
    made.append(...children);
    return made;
  };
  const px = (value) => `${value}px`;

  // The window stands in the page's markup, written from the same design:
  // the module attaches to it. What the page's rooms (the frame, the boxes,
  // the lesson view and this binding) share, they share here.
  const byId = (id) => document.getElementById(id);
  const form = byId("Form1");
  const controls = new Map(design.controls.map((control) => [control.name, byId(control.name)]));
  const state = {
    heron, design, words, form, controls, element, px, byId,
    stage: document.querySelector("main"),
    taskbar: byId("taskbar"),
    scale: 1,            // the window's, as the frame placed it
    window: null,        // the module's form, once made
    modal: null,         // the open box: {box, before}
    lastFocused: "",     // the control that last had the focus
    focusControl: (name, reason) => {
      const target = controls.get(name);
      if (!target) return;
      target.focus({preventScroll: false});
      if (target.tagName === "INPUT" && heron.selectsAll(reason)) target.select();
    },
  };
  const {focusControl} = state;
  const announcement = byId("announcement");
  heronFrame(state);
  const lesson = heronLesson(state);
  state.placePanel = lesson.placePanel;
  const boxes = heronBoxes(state);
  state.endProgram = boxes.endProgram;

  // Which control has the focus.
  const nameOf = (target) => target?.dataset?.control ?? "";
  const isButton = (name) => controls.get(name)?.tagName === "BUTTON";

  const wellFormed = (text) => (text.toWellFormed ? text.toWellFormed()
    : text.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, "\uFFFD"));

  // The view the form draws through.
  const page = {
    // Into the module as UTF-8, which has no lone surrogate: each becomes
    // U+FFFD, as Qt's conversion makes it, and no other character is lost.
    text: (name) => wellFormed(controls.get(name).value),
    setText: (name, text) => { controls.get(name).value = text; },
    close: () => boxes.endProgram(),
    showError: (text, shown) => boxes.showError(text, shown),
    openProgress: (text, value) => boxes.openProgress(text, value),
    updateProgress: (text, value) => boxes.updateProgress(text, value),
    announce: (sentence) => { announcement.textContent = sentence; },
    // The lesson view follows a compute once its result is on the screen
    // (or soon, where the page is not drawn), a long one's rows after it.
    lessonDue: () => {
      if (root.dataset.lessonDue) return;
      root.dataset.lessonDue = "true";
      const draw = () => {
        if (!root.dataset.lessonDue) return;
        delete root.dataset.lessonDue;
        window_.drawLesson();
      };
      requestAnimationFrame(() => setTimeout(draw, 0));
      setTimeout(draw, 100);
    },
    showLesson: (shown) => lesson.showLesson(shown),
    closeProgress: () => boxes.closeProgress(),
    showDefaultButton: (name) => {
      for (const [each, control] of controls) {
        if (control.tagName === "BUTTON") control.classList.toggle("default", each === name);
      }
    },
    // What the form does after a worker's report, once the report has
    // returned from the module; from anywhere else, on the page's next turn.
    post: () => {
      if (delivering) posted = true;
      else setTimeout(runPosted, 0);
    },
    startRun: (number, inputs) => startRun(number, inputs),
    cancelRun: (number) => cancelWorkerRun(number),
  };

  let formatKnown = false;
  const window_ = new heron.Window(page);
  state.window = window_;

  // Clicks: a button is pressed and keeps the focus.
  for (const [name, control] of controls) {
    if (control.tagName !== "BUTTON") continue;
    control.addEventListener("click", () => {
      if (window_.holdsInput()) {
        held.push({click: name});
        return;
      }
      control.focus();
      window_.press(name);
    });
  }

  // Keys: the module's rules decide, in the window and in its boxes.
  let swallowKeyUp = "";
  const taken = (event) => {
    event.preventDefault();
    event.stopPropagation();
    swallowKeyUp = event.key;
  };
  const boxKey = (event) => {
    const {box} = state.modal;
    const onButton = event.target.matches("button, summary");
    const does = heron.boxKey(boxes.isProgress(box) ? "progress" : "error", event, onButton);
    if (does === "passOn") return;
    taken(event);
    const button = box.querySelector(boxes.isProgress(box) ? ".cancel" : ".ok");
    if (does === "pressFocused") {
      event.target.click();
    } else if (does === "pressDefault" || does === "pressCancel") {
      button.click();
    } else if (does === "focusNext" || does === "focusPrevious") {
      const stops = [...box.querySelectorAll("button, summary, textarea")]
          .filter((stop) => stop.tabIndex >= 0 && stop.getClientRects().length > 0);
      const at = stops.indexOf(document.activeElement);
      const step = does === "focusNext" ? 1 : stops.length - 1;
      stops[at < 0 ? 0 : (at + step) % stops.length]?.focus();
    }
  };
  const onKey = (event) => {
    if (state.modal) {
      boxKey(event);
      return true;
    }
    if (!form.contains(event.target) && event.target !== document.body) return false;
    const action = window_.key(event, nameOf(document.activeElement));
    if (action.focus) focusControl(action.focus, "keyboard");
    if (action.consumed) taken(event);
    return action.consumed;
  };
  // What is typed or pressed while a run is pending waits, and is given in
  // order once the run's box is open or the run has ended; a character for
  // a field goes into the field that then has the focus.
  const held = [];
  const release = () => {
    while (held.length > 0 && !window_.holdsInput() && form.isConnected) {
      const input = held.shift();
      if (input.element) {
        if (!state.modal) input.element.click();
        continue;
      }
      if (input.click) {
        if (!state.modal) controls.get(input.click).click();
        continue;
      }
      const target = document.activeElement ?? document.body;
      const event = {...input, target, preventDefault() {}, stopPropagation() {}};
      if (onKey(event) || state.modal) continue;
      window.heronTypeInto(target, input);
    }
  };
  addEventListener("keydown", (event) => {
    if (!form.isConnected) return;
    if (window_.holdsInput()) {
      event.preventDefault();
      event.stopPropagation();
      const {key, code, shiftKey, ctrlKey, altKey, metaKey, repeat} = event;
      held.push({key, code, shiftKey, ctrlKey, altKey, metaKey, repeat});
      return;
    }
    onKey(event);
  }, true);
  addEventListener("beforeinput", (event) => {
    if (window_.holdsInput()) event.preventDefault();
  }, true);
  // A button would click on the key's release.
  addEventListener("keyup", (event) => {
    if (event.key === swallowKeyUp) {
      event.preventDefault();
      swallowKeyUp = "";
    }
  }, true);

  // The focus: the default frame follows it, and it comes back to the
  // control that last had it.
  addEventListener("focusin", (event) => {
    const name = nameOf(event.target);
    if (!controls.has(name)) return;
    state.lastFocused = name;
    window_.focusChanged(isButton(name) ? name : "");
  });
  addEventListener("focusout", (event) => {
    if (!event.relatedTarget || !controls.has(nameOf(event.relatedTarget))) {
      window_.focusChanged("");
    }
  });
  const activate = () => {
    if (state.modal || !form.isConnected || form.hidden) return;
    if (!controls.has(nameOf(document.activeElement))) {
      focusControl(heron.focusOnOpening(state.lastFocused), "activation");
    }
  };
  addEventListener("focus", activate);
  form.addEventListener("pointerdown", (event) => {
    if (!event.target.closest(".extent")) setTimeout(activate, 0);
  });

  // The browser's language may change: the form reads its format again.
  addEventListener("languagechange", () => {
    knowFormat();
    window_.settingsChanged();
  });

  // Attached: the focus stays where the page's markup put it, or the first
  // activation focuses the first control in tab order.
  const focusedFirst = nameOf(document.activeElement);
  if (controls.has(focusedFirst)) {
    state.lastFocused = focusedFirst;
    window_.focusChanged(isButton(focusedFirst) ? focusedFirst : "");
  } else {
    focusControl(heron.focusOnOpening(""), "activation");
  }
  document.getElementById("loading")?.remove();
  // A link's example: its texts into the fields, computed.
  const presetFromLink = () => {
    if (location.hash && formatKnown) window_.preset(location.hash);
  };
  addEventListener("hashchange", presetFromLink);
  // Ready once the number format is known, read once the window has been
  // drawn (here, or in the page's markup before the module came): what
  // was pressed meanwhile follows, in order, and a link's example.
  const knowFormat = () => {
    if (formatKnown) return;
    formatKnown = true;
    window_.readNumberFormat();
    held.push(...(window.heronEarly?.() ?? []));
    release();
    presetFromLink();
    root.dataset.ready = "true";
    root.dataset.readyAt = String(performance.now());
  };
  if (performance.getEntriesByType?.("paint").length > 0) setTimeout(knowFormat, 0);
  else requestAnimationFrame(() => setTimeout(knowFormat, 0));

  // Once the page has been here, it opens without a network too.
  if ("serviceWorker" in navigator && location.protocol.startsWith("http")) {
    // Where it cannot keep the release (a server that does not give its
    // files, no room for them), the page works on and says so, once.
    let said = false;
    const sayNoOffline = () => {
      if (said || navigator.serviceWorker.controller) return;
      said = true;
      document.querySelector("main").append(element("p", {id: "no-offline", role: "status",
                                                         text: words.noOffline}));
    };
    navigator.serviceWorker.register("service-worker.js", {updateViaCache: "none"}).then((registration) => {
      const installing = registration.installing;
      installing?.addEventListener("statechange", () => {
        if (installing.state === "redundant") sayNoOffline();
      });
    }, sayNoOffline);
  }
})().catch((error) => loadFailed("module", String(error?.message ?? error)));
