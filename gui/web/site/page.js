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
  // The module and the worker's script: inlined in the single file, whose
  // worker is made of their texts, or loaded beside the page from a server.
  const moduleText = document.getElementById("heron-module")?.textContent;
  const workerText = document.getElementById("heron-worker")?.textContent;
  if (typeof WebAssembly !== "object") return loadFailed("webassembly");
  if (typeof window.createHeron !== "function") return loadFailed("file", "heron-module.js");
  // From a server the page compiles the WebAssembly once, while it arrives,
  // and hands the compiled module to its worker too; the single file's
  // module brings its own.
  let compiled = null;
  let heron;
  try {
    if (moduleText === undefined) {
      const response = await fetch("heron-module.wasm");
      if (!response.ok) throw new Error(`heron-module.wasm: ${response.status} ${response.statusText}`);
      const copy = response.clone();  // for a server that gives it another type
      compiled = await WebAssembly.compileStreaming(response)
        .catch(async () => WebAssembly.compile(await copy.arrayBuffer()));
    }
    let failStart;
    const startFails = new Promise((_, reject) => { failStart = reject; });
    const instantiateWasm = (imports, receive) => {
      WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled), failStart);
      return {};
    };
    heron = await Promise.race([window.createHeron(compiled ? {instantiateWasm} : {}), startFails]);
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
  // the module attaches to it.
  const byId = (id) => document.getElementById(id);
  const form = byId("Form1");
  const titleBar = form.querySelector(".title-bar");
  const [minimise, maximise, closeBox] = ["minimise", "maximise", "close"].map(
      (kind) => titleBar.querySelector(`.box.${kind}`));
  const controls = new Map(design.controls.map((control) => [control.name, byId(control.name)]));
  const taskbar = byId("taskbar");
  const restoreButton = taskbar.querySelector(".task");
  restoreButton.querySelector("span").textContent = design.title;
  const ended = byId("ended");
  const announcement = byId("announcement");

  // The window's place: the design's, when the page is large enough; on a
  // smaller one, such as a phone's, the window and its boxes scaled down to
  // fit, so far as the module says.
  const stage = document.querySelector("main");
  const place = () => {
    const placed = heron.placement(document.documentElement.clientWidth,
                                   document.documentElement.clientHeight);
    stage.style.setProperty("--scale", String(placed.scale));
    return placed;
  };
  const placed = place();
  form.style.left = px(placed.left);
  form.style.top = px(placed.top);
  form.style.width = px(design.width);
  form.style.height = px(design.height);

  // The lesson view: beside the window or below it, as the module places it.
  const lessonWords = heron.lessonWords();
  const lessonPanel = byId("rechenweg");
  const lessonBody = lessonPanel.querySelector("tbody");
  const [pictureTitle, rectangle, square, cutMark, pictureNote, explanation, explanationBox, bound,
         steps, lessonSaid, copyButton, csvLink, printButton, linkButton, emptyNote, lessonFilled] = [
    "lesson-picture-title", "lesson-rect", "lesson-square", "lesson-cut", "lesson-picture-note",
    "lesson-explanation", "lesson-why", "lesson-bound", "lesson-steps", "lesson-said", "lesson-copy",
    "lesson-csv", "lesson-print", "lesson-link", "lesson-empty", "lesson-filled"].map(byId);
  const placePanel = (scale) => {
    const at = heron.panelPlacement(document.documentElement.clientWidth,
                                    document.documentElement.clientHeight,
                                    parseFloat(form.style.left), parseFloat(form.style.top), scale);
    lessonPanel.style.setProperty("--panel-left", px(at.left));
    lessonPanel.style.left = px(at.left);
    lessonPanel.style.top = px(at.top);
    lessonPanel.classList.toggle("below", !at.beside);
  };
  placePanel(placed.scale);
  addEventListener("resize", () => {
    const now = place();
    if (now.scale < 1) {
      form.style.left = px(0);
      form.style.top = px(0);
    }
    placePanel(now.scale);
  });

  // A row's rectangle, to scale, the square of the true root dashed; a side
  // more than a thousand times the other is drawn cut, with a mark.
  let lessonRows = [];
  let lessonRoot = null;
  let selectedRow = -1;
  const drawRow = (index) => {
    const row = lessonRows[index];
    const across = Math.abs(row.xValue);
    const down = Math.abs(row.yValue);
    const longest = Math.max(across, down, lessonRoot ?? 0) || 1;
    const full = 240;
    const cut = Math.min(across, down) > 0 && Math.max(across, down) / Math.min(across, down) > 1000;
    const scale = cut ? full / Math.max(across, down) : full / longest;
    let width = across * scale;
    let height = down * scale;
    if (cut) {
      // The long side at full length, the short one at a thousandth of it.
      width = across >= down ? full : full / 1000;
      height = across >= down ? full / 1000 : full;
    }
    rectangle.setAttribute("width", String(Math.max(width, 0.5)));
    rectangle.setAttribute("height", String(Math.max(height, 0.5)));
    rectangle.dataset.ratio = String(down === 0 ? 0 : across / down);
    cutMark.setAttribute("d", cut ? (across >= down ? "M 118 0 l 6 12 M 126 0 l 6 12"
                                                    : "M 0 118 l 12 6 M 0 126 l 12 6") : "");
    const side = lessonRoot !== null && !cut ? lessonRoot * scale : 0;
    square.setAttribute("width", String(side));
    square.setAttribute("height", String(side));
    square.hidden = side === 0;
    pictureTitle.textContent = row.picture;
    pictureNote.textContent = cut ? lessonWords.cut : "";
  };
  const selectRow = (index, focus) => {
    const rows = [...lessonBody.querySelectorAll("tr[data-row]")];
    if (index < 0 || index >= rows.length) return;
    for (const [each, tr] of rows.entries()) {
      tr.tabIndex = each === index ? 0 : -1;
      if (each === index) tr.setAttribute("aria-current", "true");
      else tr.removeAttribute("aria-current");
    }
    selectedRow = index;
    drawRow(index);
    if (focus) rows[index].focus();
  };
  lessonBody.addEventListener("click", (event) => {
    const tr = event.target.closest("tr[data-row]");
    if (tr) selectRow(Number(tr.dataset.row), true);
  });
  lessonBody.addEventListener("keydown", (event) => {
    const moves = {ArrowDown: 1, ArrowUp: -1, Home: -Infinity, End: Infinity, PageDown: 10, PageUp: -10};
    if (!(event.key in moves)) return;
    event.preventDefault();
    const last = lessonRows.length - 1;
    selectRow(Math.max(0, Math.min(last, selectedRow + moves[event.key])), true);
  });
  const showLesson = (lesson) => {
    lessonRows = lesson.rows;
    lessonRoot = lesson.root;
    const made = [];
    for (const [index, row] of lesson.rows.entries()) {
      const tr = element("tr", {"data-row": String(index), tabindex: "-1"},
                         element("th", {scope: "row", text: String(row.loop)}),
                         ...[row.x, row.y, row.difference, row.digits].map((text) => element("td", {text})),
                         element("td", {class: "own"}));
      made.push(tr);
      if (lesson.leftOut && index + 1 === lesson.leftOutAfter) {
        made.push(element("tr", {class: "left-out"}, element("td", {colspan: "6", text: lesson.leftOut})));
      }
    }
    lessonBody.replaceChildren(...made);
    bound.textContent = lesson.bound;
    steps.replaceChildren(...lesson.steps.map((step) => element("li", {text: step})));
    emptyNote.hidden = lesson.rows.length > 0;
    lessonFilled.hidden = lesson.rows.length === 0;
    explanation.textContent = lesson.explanation;
    explanationBox.hidden = lesson.explanation === "";
    csvLink.href = window_.lessonCsvLink();
    if (lesson.rows.length > 0) selectRow(lesson.rows.length - 1, false);
  };
  const copyText = async (text) => {
    try {
      await navigator.clipboard.writeText(text);
      lessonSaid.textContent = lessonWords.copied;
    } catch {
      lessonSaid.textContent = "";
    }
  };
  copyButton.addEventListener("click", () => copyText(window_.lessonText()));
  printButton.addEventListener("click", () => print());
  linkButton.addEventListener("click", () => copyText(location.href.split("#")[0] + window_.presetFragment()));

  // Which control has the focus, and the last one that had it.
  const nameOf = (target) => target?.dataset?.control ?? "";
  const isButton = (name) => controls.get(name)?.tagName === "BUTTON";
  let lastFocused = "";
  const focusControl = (name, reason) => {
    const target = controls.get(name);
    if (!target) return;
    target.focus({preventScroll: false});
    if (target.tagName === "INPUT" && heron.selectsAll(reason)) target.select();
  };

  const wellFormed = (text) => (text.toWellFormed ? text.toWellFormed()
    : text.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, "\uFFFD"));

  // The view the form draws through.
  const page = {
    // Into the module as UTF-8, which has no lone surrogate: each becomes
    // U+FFFD, as Qt's conversion makes it, and no other character is lost.
    text: (name) => wellFormed(controls.get(name).value),
    setText: (name, text) => { controls.get(name).value = text; },
    close: () => endProgram(),
    showError: (text, shown) => showError(text, shown),
    openProgress: (text, value) => openProgress(text, value),
    updateProgress: (text, value) => {
      if (!progressBox) return;
      progressText.textContent = text;
      progressBar.setAttribute("aria-valuetext", value);
    },
    announce: (sentence) => { announcement.textContent = sentence; },
    showLesson: (lesson) => showLesson(lesson),
    closeProgress: () => closeProgress(),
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

  // The worker: the module's own instance, from the same text, ready for the
  // next run; a cancel ends it and starts another. A worker that fails, or
  // that falls silent, ends its run in an error box, and the next run gets a
  // new one. Where the browser gives the page none, or its script cannot be
  // loaded, short runs compute here.
  const workerUrl = moduleText === undefined ? "worker.js" : URL.createObjectURL(
      new Blob([moduleText, "\n", workerText], {type: "text/javascript"}));
  const silence = 8000;  // a worker that says nothing this long during a run has stopped
  const formatWait = 1000;  // after which the page reads the number format itself
  let formatKnown = false;
  let worker = null;
  let workerRun = 0;
  let workerInputs = "";
  let watchdog = 0;
  let noWorker = false;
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
    knowFormat();
    if (number) report(() => heron.workerFailed(number, how));
  };
  const makeWorker = () => {
    try {
      worker = new Worker(workerUrl);
    } catch {
      worker = null;
      noWorker = true;
      knowFormat();
      return;
    }
    worker.onmessage = (event) => {
      if (event.data.samples !== undefined) {
        knowFormat(event.data.samples);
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
        knowFormat();
        const [number, inputs] = [workerRun, workerInputs];
        clearTimeout(watchdog);
        worker = null;
        workerRun = 0;
        if (number) computeWithout(number, inputs);
        return;
      }
      failWorker("error");
    };
    worker.onmessageerror = () => failWorker("messageerror");
    worker.postMessage({start: true, compiled, language: navigator.language});
    // A worker slow to start does not hold up the format for long.
    setTimeout(() => knowFormat(), formatWait);
  };
  // After the first frame, so that the window shows first; a run before
  // then makes it at once.
  requestAnimationFrame(() => setTimeout(() => {
    if (!worker && !noWorker) makeWorker();
  }, 0));
  // Where there is no worker: after the press, as a worker's answer would
  // come.
  const computeWithout = (number, inputs) => setTimeout(() => {
    const outcome = heron.computeHere(inputs);
    report(() => (outcome ? heron.deliver(number, outcome) : heron.workerFailed(number, "unavailable")));
  }, 0);
  const startRun = (number, inputs) => {
    if (!worker && !noWorker) makeWorker();
    if (!worker) {
      computeWithout(number, inputs);
      return;
    }
    workerRun = number;
    workerInputs = inputs;
    worker.postMessage({inputs});
    listen();
  };
  const cancelWorkerRun = (number) => {
    if (number !== workerRun) return;
    clearTimeout(watchdog);
    worker.terminate();
    workerRun = 0;
    makeWorker();
  };

  // Modal boxes: while one is open the window takes no input, and the
  // focus comes back afterwards.
  let modal = null;
  const openModal = (box, focus) => {
    modal = {box, before: document.activeElement};
    form.inert = true;
    taskbar.inert = true;
    stage.append(box);
    focus.focus();
  };
  const closeModal = () => {
    if (!modal) return;
    const {box, before} = modal;
    modal = null;
    box.remove();
    form.inert = false;
    taskbar.inert = false;
    if (before && before !== document.body) before.focus();
  };

  // The error box: captioned with the title, the stop icon, the message as
  // it fits the box, one OK button. It lays out only that; Ctrl+C copies the
  // whole text, also of a shortened one, as the desktop's boxes do.
  const showError = (text, shown) => {
    const ok = element("button", {class: "ok", text: words.ok});
    const message = element("p", {id: "error-text", class: "message", text: shown});
    const body = element("div", {class: "body"},
                         element("div", {class: "stop", "aria-hidden": "true"}), message);
    const box = element("div", {id: "error", class: "dialog", role: "alertdialog",
                                "aria-modal": "true", "aria-labelledby": "error-caption",
                                "aria-describedby": "error-text"},
                        element("div", {class: "dialog-title"},
                                element("span", {id: "error-caption", text: design.title})),
                        body);
    box.addEventListener("copy", (event) => {
      if (String(getSelection()) !== "") return;  // what is selected, as selected
      event.clipboardData.setData("text/plain", text);
      event.preventDefault();
    });
    box.append(element("div", {class: "buttons"}, ok));
    ok.addEventListener("click", closeModal);
    openModal(box, ok);
  };

  let progressBox = null;
  let progressText = null;
  let progressBar = null;
  const openProgress = (text, value) => {
    progressText = element("p", {id: "progress-text", class: "message", text});
    progressBar = element("progress", {"aria-label": design.title, "aria-valuetext": value});
    const cancel = element("button", {class: "cancel", text: words.cancel});
    const closer = element("button", {class: "box close", title: words.close,
                                      "aria-label": words.close, tabindex: "-1"});
    progressBox = element("div", {id: "progress", class: "dialog", role: "dialog",
                                  "aria-modal": "true", "aria-labelledby": "progress-caption",
                                  "aria-describedby": "progress-text"},
                          element("div", {class: "dialog-title"},
                                  element("span", {id: "progress-caption", text: design.title}),
                                  closer),
                          progressText, progressBar,
                          element("div", {class: "buttons"}, cancel));
    for (const control of [cancel, closer]) {
      control.addEventListener("click", () => window_.cancelRun());
    }
    openModal(progressBox, cancel);
  };
  const closeProgress = () => {
    if (!progressBox) return;
    progressBox = null;
    progressText = null;
    progressBar = null;
    closeModal();
  };

  // The end: the window goes, and the page says so and offers a new start.
  const endProgram = () => {
    closeModal();
    form.remove();
    taskbar.remove();
    ended.hidden = false;
    document.getElementById("start-again").focus();
    window.close();
  };
  document.getElementById("start-again").addEventListener("click", () => location.reload());

  const window_ = new heron.Window(page);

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
  closeBox.addEventListener("click", () => endProgram());

  // Keys: the module's rules decide, in the window and in its boxes.
  let swallowKeyUp = "";
  const taken = (event) => {
    event.preventDefault();
    event.stopPropagation();
    swallowKeyUp = event.key;
  };
  const boxKey = (event) => {
    const {box} = modal;
    const onButton = event.target.matches("button, summary");
    const does = heron.boxKey(box === progressBox ? "progress" : "error", event, onButton);
    if (does === "passOn") return;
    taken(event);
    const button = box.querySelector(box === progressBox ? ".cancel" : ".ok");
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
    if (modal) {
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
        if (!modal) input.element.click();
        continue;
      }
      if (input.click) {
        if (!modal) controls.get(input.click).click();
        continue;
      }
      const target = document.activeElement ?? document.body;
      const event = {...input, target, preventDefault() {}, stopPropagation() {}};
      if (onKey(event) || modal) continue;
      const typed = input.key.length === 1 && !input.ctrlKey && !input.altKey && !input.metaKey;
      if (typed && target.tagName === "INPUT") {
        target.setRangeText(input.key, target.selectionStart, target.selectionEnd, "end");
        target.dispatchEvent(new Event("input", {bubbles: true}));
      }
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
    lastFocused = name;
    window_.focusChanged(isButton(name) ? name : "");
  });
  addEventListener("focusout", (event) => {
    if (!event.relatedTarget || !controls.has(nameOf(event.relatedTarget))) {
      window_.focusChanged("");
    }
  });
  const activate = () => {
    if (modal || !form.isConnected || form.hidden) return;
    if (!controls.has(nameOf(document.activeElement))) {
      focusControl(heron.focusOnOpening(lastFocused), "activation");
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

  // Moving by the title bar, resizing by the frame, maximising and
  // minimising.
  let maximised = false;
  const drag = (event, move) => {
    event.preventDefault();
    const start = {x: event.clientX, y: event.clientY, left: form.offsetLeft, top: form.offsetTop,
                   width: form.offsetWidth, height: form.offsetHeight};
    // The window moves with the pointer, also where it is scaled.
    const scale = Number(stage.style.getPropertyValue("--scale")) || 1;
    const moving = (e) => move((e.clientX - start.x) / scale, (e.clientY - start.y) / scale, start);
    const done = () => {
      removeEventListener("pointermove", moving);
      removeEventListener("pointerup", done);
    };
    addEventListener("pointermove", moving);
    addEventListener("pointerup", done);
  };
  titleBar.addEventListener("pointerdown", (event) => {
    if (maximised || event.target.closest("button") || event.button !== 0) return;
    drag(event, (dx, dy, start) => {
      form.style.left = px(start.left + dx);
      form.style.top = px(Math.max(0, start.top + dy));
    });
  });
  const smallest = {width: 120, height: 60};
  form.addEventListener("pointerdown", (event) => {
    const edge = event.target.dataset?.edge;
    if (!edge || maximised || event.button !== 0) return;
    drag(event, (dx, dy, start) => {
      if (edge.includes("e")) form.style.width = px(Math.max(smallest.width, start.width + dx));
      if (edge.includes("s")) form.style.height = px(Math.max(smallest.height, start.height + dy));
      if (edge.includes("w")) {
        const width = Math.max(smallest.width, start.width - dx);
        form.style.left = px(start.left + start.width - width);
        form.style.width = px(width);
      }
      if (edge.includes("n")) {
        const height = Math.max(smallest.height, start.height - dy);
        form.style.top = px(start.top + start.height - height);
        form.style.height = px(height);
      }
    });
  });
  const toggleMaximised = () => {
    maximised = !maximised;
    form.classList.toggle("maximised", maximised);
    maximise.title = maximised ? words.restore : words.maximise;
    maximise.setAttribute("aria-label", maximise.title);
  };
  maximise.addEventListener("click", toggleMaximised);
  titleBar.addEventListener("dblclick", (event) => {
    if (!event.target.closest("button")) toggleMaximised();
  });
  minimise.addEventListener("click", () => {
    form.hidden = true;
    taskbar.hidden = false;
    restoreButton.focus();
  });
  restoreButton.addEventListener("click", () => {
    taskbar.hidden = true;
    form.hidden = false;
    focusControl(heron.focusOnOpening(lastFocused), "activation");
  });

  // Attached: the focus stays where the page's markup put it, or the first
  // activation focuses the first control in tab order.
  const focusedFirst = nameOf(document.activeElement);
  if (controls.has(focusedFirst)) {
    lastFocused = focusedFirst;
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
  // Ready once the number format is known, from the worker or read here:
  // what was pressed meanwhile follows, in order, and a link's example.
  function knowFormat(samples) {
    if (formatKnown) return;
    formatKnown = true;
    window_.useNumberSamples(samples ?? heron.numberSamples(""));
    held.push(...(window.heronEarly?.() ?? []));
    release();
    presetFromLink();
    document.documentElement.dataset.ready = "true";
    document.documentElement.dataset.readyAt = String(performance.now());
  }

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
