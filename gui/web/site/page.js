// SPDX-License-Identifier: GPL-3.0-or-later
// The page draws the window that the module's design describes and binds it
// to the module's form: its rooms (the frame, the boxes, the lesson view,
// the keys and the worker) pass clicks, keys, focus and the browser's
// announcements on and show what the form asks. Every rule of the program
// is in the module.
"use strict";

// Where the module cannot start, the page's markup says why (see boot.js).
const loadFailed = (cause, detail) => window.heronLoadFailed?.(cause, detail);
// What the window's part of the WebAssembly imports for each function it
// left to the lesson's part: never called, for the lesson's part takes their
// places in the table before the page calls on the lesson view.
const heronPlaceholders = new Proxy({}, {get: (_, name) => () => {
  throw new Error(`heron-lesson.wasm: ${String(name)}`);
}});
document.documentElement.dataset.starting = "true";
(async () => {
  // The module and its WebAssembly: inlined in the single file, or loaded
  // beside the page from a server. The worker is made of the module's text
  // and the worker's script, which the page holds: under the page's own
  // policy, and of this release for as long as the page lives.
  const moduleText = document.getElementById("heron-module")?.textContent ??
                     await window.heronModuleText;
  const workerText = document.getElementById("heron-worker")?.textContent;
  if (typeof WebAssembly !== "object") return loadFailed("webassembly");
  if (typeof window.createHeron !== "function") return loadFailed("file", "heron-module.js");
  // A module of another release than this script's does not start it.
  if (window.createHeron.heronRelease !== self.heronPageRelease) {
    return loadFailed("file", `heron-module.js ${window.createHeron.heronRelease ?? ""}`.trim());
  }
  const root = document.documentElement;
  // What the page's rooms share, they share here; the binding fills it in
  // once the module is there.
  const state = {
    root,
    // The page compiles the WebAssembly once, and hands the compiled module
    // to its worker too; the compile began as the page arrived (see boot.js).
    compiled: window.heronModuleCompiled,
    workerUrl: moduleText && workerText ? URL.createObjectURL(
        new Blob([moduleText, "\n", workerText], {type: "text/javascript"})) : null,
    window: null,        // the module's form, once made
    release: () => {},   // what the keys held, given on
  };
  const worker = heronWorker(state);

  let heron;
  let primary = null;  // the window's part, whose exports the lesson's part takes
  try {
    const compiled = await state.compiled;
    let failStart;
    const startFails = new Promise((_, reject) => { failStart = reject; });
    const instantiateWasm = (imports, receive) => {
      WebAssembly.instantiate(compiled, {...imports, placeholder: heronPlaceholders}).then((instance) => {
        primary = instance;
        receive(instance, compiled);
      }, failStart);
      return {};
    };
    heron = await Promise.race([window.createHeron({instantiateWasm}), startFails]);
  } catch (error) {
    return loadFailed("module", String(error?.message ?? error));
  }
  // The page's scripts may come before the page has been read to its end.
  if (document.readyState === "loading") {
    await new Promise((done) => addEventListener("DOMContentLoaded", done, {once: true}));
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
  const controls = new Map(design.controls.map((control) => [control.name, byId(control.name)]));
  Object.assign(state, {
    heron, design, words, form, controls, element, px, byId,
    stage: document.querySelector("main"),
    taskbar: byId("taskbar"),
    scale: 1,            // the window's, as the frame placed it
    modal: null,         // the open box: {box, before}
    lastFocused: "",     // the control that last had the focus
    focusControl: (name, reason) => {
      const target = controls.get(name);
      if (!target) return;
      target.focus({preventScroll: false});
      if (target.tagName === "INPUT" && heron.selectsAll(reason)) target.select();
    },
  });
  const announcement = byId("announcement");
  heronFrame(state);
  const lesson = heronLesson(state);
  state.placePanel = lesson.placePanel;
  state.lesson = lesson;
  const boxes = heronBoxes(state);
  state.boxes = boxes;
  state.endProgram = boxes.endProgram;

  const wellFormed = (text) => (text.toWellFormed ? text.toWellFormed()
    : text.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, "\uFFFD"));

  // A field lays out as much as the design says (browsers take seconds and
  // hundreds of megabytes for a paste of ten): a longer text shows as its
  // first and last characters around the ellipsis, as the box shows it, and
  // is held whole, pasted, dropped or set, until the field is changed
  // otherwise; from then on it holds what it shows. Copying all of it
  // copies it whole. In UTF-16 units, a surrogate pair never cut.
  const {laidOut, head, tail, ellipsis} = design.fieldShown;
  const held = new Map();  // a field's name: {whole, shown, head, tail}
  const wholeOf = (name) => {
    const kept = held.get(name);
    return kept && controls.get(name).value === kept.shown ? kept.whole : controls.get(name).value;
  };
  const setWhole = (name, text) => {
    const field = controls.get(name);
    if (text.length <= laidOut) {
      held.delete(name);
      field.value = text;
      return;
    }
    const start = /[\uD800-\uDBFF]/.test(text[head - 1]) ? head + 1 : head;
    const end = /[\uDC00-\uDFFF]/.test(text[text.length - tail]) ? tail + 1 : tail;
    const shown = text.slice(0, start) + ellipsis + text.slice(text.length - end);
    held.set(name, {whole: text, shown, head: start, tail: end});
    field.value = shown;
  };
  // A place in what shows as a place in the whole text.
  const wholePlace = (name, at) => {
    const kept = held.get(name);
    if (!kept || controls.get(name).value !== kept.shown || at <= kept.head) return at;
    const fromEnd = kept.shown.length - at;
    return fromEnd <= kept.tail ? kept.whole.length - fromEnd : kept.head;
  };
  for (const name of design.fields) {
    const field = controls.get(name);
    // What is pasted or dropped in place of the selection: held
    // where the result is longer than the field lays out, else the
    // browser's to insert.
    const insertLong = (event, inserted) => {
      if (typeof inserted !== "string" || field.readOnly) return;
      const whole = wholeOf(name);
      const start = wholePlace(name, field.selectionStart);
      const end = wholePlace(name, field.selectionEnd);
      if (whole.length - (end - start) + inserted.length <= laidOut) return;
      event.preventDefault();
      setWhole(name, whole.slice(0, start) + inserted + whole.slice(end));
      field.setSelectionRange(field.value.length, field.value.length);
    };
    field.addEventListener("paste", (event) => insertLong(event, event.clipboardData?.getData("text/plain")));
    // A drop, and a paste the paste event did not see; typing edits what
    // shows.
    field.addEventListener("beforeinput", (event) => {
      if (event.inputType === "insertFromDrop" || event.inputType === "insertFromPaste") {
        insertLong(event, event.data ?? event.dataTransfer?.getData("text/plain"));
      }
    });
    field.addEventListener("input", () => {
      if (held.get(name)?.shown !== field.value) held.delete(name);
    });
    field.addEventListener("copy", (event) => {
      const kept = held.get(name);
      if (!kept || field.value !== kept.shown || field.selectionStart !== 0 ||
          field.selectionEnd !== field.value.length) return;
      event.clipboardData.setData("text/plain", kept.whole);
      event.preventDefault();
    });
  }

  // The view the form draws through.
  const page = {
    // Into the module as UTF-8, which has no lone surrogate: each becomes
    // U+FFFD, as Qt's conversion makes it, and no other character is lost.
    texts: () => design.fields.map((name) => wellFormed(wholeOf(name))),
    setText: setWhole,
    showResults: (texts, sentence) => {
      for (const [name, text] of Object.entries(texts)) controls.get(name).value = text;
      announcement.textContent = sentence;
    },
    close: () => boxes.endProgram(),
    showError: (text, shown) => boxes.showError(text, shown),
    openProgress: (text, value) => boxes.openProgress(text, value),
    updateProgress: (text, value) => boxes.updateProgress(text, value),
    closeProgress: () => boxes.closeProgress(),
    // The module's turn once the page has drawn what this turn showed: a
    // lesson is due (the mark says so until it is drawn).
    afterPaint: () => {
      root.dataset.lessonDue = "true";
      window.heronAfterPaint(() => {
        window_.painted();
        state.release();
      });
    },
    showLesson: (value) => {
      delete root.dataset.lessonDue;
      lesson.showLesson(value);
    },
    linkSaid: (text) => lesson.linkSaid(text),
    showDefaultButton: (name) => {
      for (const [each, control] of controls) {
        if (control.tagName === "BUTTON") control.classList.toggle("default", each === name);
      }
    },
    // What the form does later, outside a call of the page's, on the page's
    // next turn.
    post: () => setTimeout(() => {
      window_.runPosted();
      state.release();
    }, 0),
    makeWorker: () => worker.make(),
    postToWorker: (message) => worker.post(message),
    endWorker: () => worker.end(),
    watchWorker: (milliseconds) => worker.watch(milliseconds),
    unwatchWorker: () => worker.unwatch(),
  };

  let formatKnown = false;
  const window_ = new heron.Window(page);
  state.window = window_;
  const keys = heronKeys(state);
  state.release = keys.release;

  // The browser's language may change: the form reads its format again.
  addEventListener("languagechange", () => {
    knowFormat();
    window_.settingsChanged();
  });

  document.getElementById("loading")?.remove();
  // A link's example: its texts into the fields, computed.
  const presetFromLink = () => {
    if (location.hash && formatKnown) lesson.linkSaid(window_.preset(location.hash));
  };
  addEventListener("hashchange", presetFromLink);
  // Ready once the number format is known, read once the window has been
  // drawn (here, or in the page's markup before the module came): what
  // was pressed meanwhile follows, in order, and a link's example.
  const knowFormat = () => {
    if (formatKnown) return;
    formatKnown = true;
    window_.readNumberFormat();
    keys.release();
    presetFromLink();
    root.dataset.ready = "true";
    root.dataset.readyAt = String(performance.now());
    // The lesson view's part, off the first compute's way: once there, it
    // fills in the module's functions that the window's part left out.
    setTimeout(() => {
      state.lessonReady(window.heronLessonCompiled().then((module) =>
        WebAssembly.instantiate(module, {primary: primary.exports})));
    }, 0);
  };
  if (performance.getEntriesByType?.("paint").length > 0) setTimeout(knowFormat, 0);
  else window.heronAfterPaint(knowFormat);
  // The first worker once the window shows.
  window.heronAfterPaint(() => window_.painted());

  // Once the page has been here, it opens without a network too. Where it
  // cannot keep the release (a server that does not give its files, no
  // room for them, plain http from another host, where the browser gives it
  // no service worker), the page works on and says so, once. In another
  // site's frame (a learning platform's), offline use is that site's
  // matter, and the page says nothing of it.
  // A sandboxed frame's page has no origin of its own and no service
  // worker: the browser refuses even the question.
  let workers = null;
  try {
    if ("serviceWorker" in navigator && location.protocol.startsWith("http")) workers = navigator.serviceWorker;
  } catch {
    workers = null;
  }
  let said = false;
  const sayNoOffline = (text) => {
    if (said || window.top !== window || workers?.controller) return;
    said = true;
    document.querySelector("main").append(element("p", {id: "no-offline", role: "status", text}));
  };
  if (workers) {
    workers.register("service-worker.js", {updateViaCache: "none"}).then((registration) => {
      const installing = registration.installing;
      installing?.addEventListener("statechange", () => {
        if (installing.state === "redundant") sayNoOffline(words.noOffline);
      });
    }, () => sayNoOffline(words.noOffline));
  } else if (location.protocol === "http:" && !window.isSecureContext && self.origin !== "null") {
    sayNoOffline(words.noOfflineOverHttp);
  }
})().catch((error) => loadFailed("module", String(error?.message ?? error)));
