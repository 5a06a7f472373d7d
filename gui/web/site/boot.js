// SPDX-License-Identifier: GPL-3.0-or-later
// Stands inline before the page's other scripts: where one of them cannot be
// had, or the module cannot start, the page says so in its markup, with the
// cause, instead of staying blank. Until the module is there, keys and
// clicks wait for it.
"use strict";
(() => {
  const root = document.documentElement;
  const fail = (given, detail) => {
    if (root.dataset.ready || root.dataset.failed) return;
    // In a sandboxed frame, which gives the page no origin of its own, the
    // browser lets it load none of its parts from the server: that is what
    // failed, not the part.
    const sandboxed = self.origin === "null" && document.getElementById("heron-files") !== null &&
                      given !== "webassembly";
    const cause = sandboxed ? "sandbox" : given;
    root.dataset.failed = cause;
    // Whatever of the page is left (its note while loading may be gone):
    // saying why never fails in turn.
    const show = () => {
      const box = document.getElementById("load-failed");
      if (!box) return;
      const said = box.querySelector(`[data-cause="${cause}"]`);
      if (said) said.hidden = false;
      const details = box.querySelector(".details");
      if (detail && details) {
        details.querySelector("code").textContent = detail;
        details.hidden = false;
      }
      const loading = document.getElementById("loading");
      if (loading) loading.hidden = true;
      box.hidden = false;
    };
    if (document.readyState === "loading") addEventListener("DOMContentLoaded", show);
    else show();
  };
  window.heronLoadFailed = fail;

  // Once the page has drawn its next frame: its turn after that, or a tenth
  // of a second from now where no frame comes (a page not shown); once.
  const afterPaint = (then) => {
    let done = false;
    const once = () => {
      if (done) return;
      done = true;
      then();
    };
    requestAnimationFrame(() => setTimeout(once, 0));
    setTimeout(once, 100);
  };
  window.heronAfterPaint = afterPaint;

  // A part of the page fetched with its content checked against the hash
  // its release gives it (none for the single file's inline parts): where
  // it does not match (a file cut short on its way and kept so by a cache),
  // or does not come, once more past every cache, which keeps the whole
  // file from then on; only then does the page give up.
  let integrity = {};
  const fetchChecked = (url) => {
    const checked = integrity[url];
    if (!checked) return fetch(url);
    return fetch(url, {integrity: checked}).catch(() => fetch(url, {integrity: checked, cache: "reload"}));
  };
  // The WebAssembly, compiled while it arrives where the server gives it its
  // type, else once it is there.
  const compile = (url) => {
    const compiled = (async () => {
      const response = await fetchChecked(url);
      if (!response.ok) throw new Error(`heron-module.wasm: ${response.status} ${response.statusText}`);
      if (response.headers.get("Content-Type")?.split(";")[0].trim() === "application/wasm") {
        return WebAssembly.compileStreaming(response);
      }
      return WebAssembly.compile(await response.arrayBuffer());
    })();
    compiled.catch(() => {});
    return compiled;
  };
  // From a server, the page's files (the WebAssembly, the module's script
  // and the page's, each named by its content, so that no cache and no
  // server hands this page another release's) are fetched once the window
  // has been drawn, with its first field focused, or a tenth of a second
  // after that focus where no frame comes: until then their fetches and
  // compiles would take the processors and the page's thread from what
  // brings the window and its first key. The scripts run in their order,
  // the page's once the page is there. The module's text is also kept as
  // text, of which the page makes its workers: every worker of this page
  // is of its release, whatever the server holds by then.
  let loaded = false;
  // The lesson view's part of the WebAssembly, which the page asks for once
  // its window works, so that it never stands in the way of a first result.
  let lessonSource = null;
  window.heronLessonCompiled = () => (lessonSource ? compile(lessonSource)
    : Promise.reject(new Error("heron-lesson.wasm")));
  const load = () => {
    const files = document.getElementById("heron-files");
    if (loaded || !files) return;
    loaded = true;
    const parts = JSON.parse(files.textContent);
    const {wasm, lesson, module, page} = parts;
    integrity = parts.integrity ?? {};
    lessonSource = lesson;
    if (typeof WebAssembly === "object") window.heronModuleCompiled = compile(wasm);
    const moduleText = fetchChecked(module).then((response) => response.ok ? response.text() : null);
    window.heronModuleText = moduleText.catch(() => null);
    // The scripts in their order, each checked against its hash; the
    // page's, fetched meanwhile into the browser's cache, waits for the
    // module's. One that does not match is run once more after its fetch
    // past every cache.
    const pageFetched = fetchChecked(page);
    const run = (src) => new Promise((ran, failed) => {
      const script = document.createElement("script");
      script.src = src;
      script.integrity = integrity[src] ?? "";
      script.dataset.checked = "";
      script.addEventListener("load", ran);
      script.addEventListener("error", failed);
      document.head.append(script);
    });
    const runChecked = (src) => run(src).catch(() =>
      fetch(src, {integrity: integrity[src], cache: "reload"}).then(() => run(src)));
    pageFetched.catch(() => {});
    (async () => {
      for (const src of [module, page]) {
        try {
          await runChecked(src);
        } catch {
          return fail("file", src);
        }
      }
      started(page);
    })();
  };
  // The single file's, as soon as its text has been read (the script after
  // it says so), while the module's script follows.
  window.heronCompileInline = () => {
    const text = document.getElementById("heron-wasm")?.textContent;
    if (text !== undefined && typeof WebAssembly === "object") {
      window.heronModuleCompiled = compile(`data:application/wasm;base64,${text.trim()}`);
    }
    const lesson = document.getElementById("heron-lesson")?.textContent;
    if (lesson !== undefined) lessonSource = `data:application/wasm;base64,${lesson.trim()}`;
  };

  // Until the module has attached to the window and knows the number
  // format: what is typed or edited in the field that has the focus goes in
  // at once; a key that the form may take (the window's markup names them),
  // a click on a button and everything after them wait, in order, for the
  // module, which takes them (and so ends this). What is typed before the
  // window's first field is there waits for it, and goes in once it has the
  // focus.
  const early = [];
  let taken = false;
  let fieldThere = false;
  const waits = () => !taken && !root.dataset.failed;
  const typed = (key) => key.key.length === 1 && !key.ctrlKey && !key.altKey && !key.metaKey;
  // A held key typed into a field as the browser would have: a character,
  // at the caret. False for any other key or element (the page's binding
  // types what it holds so too).
  const typeInto = (element, key) => {
    if (!typed(key) || element.tagName !== "INPUT") return false;
    element.setRangeText(key.key, element.selectionStart, element.selectionEnd, "end");
    element.dispatchEvent(new Event("input", {bubbles: true}));
    return true;
  };
  window.heronTypeInto = typeInto;
  // What a key was, kept to be given on later.
  const snapshot = ({key, code, shiftKey, ctrlKey, altKey, metaKey, repeat}) =>
    ({key, code, shiftKey, ctrlKey, altKey, metaKey, repeat});
  window.heronKeySnapshot = snapshot;
  const formMayTake = (event) => {
    const names = document.getElementById("Form1")?.dataset.formKeys?.split(" ");
    if (!names) return false;
    const name = event.key === " " ? "Space" : event.code === "Tab" ? "Tab" : event.key;
    const letter = /^Key[A-Z]$/.test(event.code);
    return names.includes(name) || (letter && names.includes("Letter")) ||
           (letter && event.altKey && names.includes("Alt+Letter"));
  };
  addEventListener("keydown", (event) => {
    if (!waits() || event.isComposing || event.keyCode === 229) return;
    if (early.length === 0 && !(fieldThere ? formMayTake(event) : typed(event))) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    early.push(snapshot(event));
  }, true);
  // The first field, focused as soon as it is parsed, with what was typed
  // before it was there.
  // In a frame the page takes the focus only once the user has given it
  // the frame (Tab into it, a click), not as it loads.
  window.heronMayTakeFocus = () => window.top === window || document.hasFocus();
  window.heronFirstField = (field) => {
    if (window.heronMayTakeFocus()) field.focus();
    // Given the frame later, with nothing in it focused: the first field.
    else addEventListener("focus", () => {
      if (document.activeElement === document.body) field.focus();
    }, {once: true});
    fieldThere = true;
    while (early.length > 0 && document.activeElement === field && typeInto(field, early[0])) early.shift();
    afterPaint(load);
  };
  addEventListener("keyup", (event) => {
    if (waits() && early.length > 0) event.preventDefault();
  }, true);
  addEventListener("click", (event) => {
    const button = event.target instanceof Element && event.target.closest("main button, #rechenweg button");
    if (!waits() || !button) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    early.push({element: button});
  }, true);
  // The page's keys take over the queue, as their own: what waits in it
  // then waits for the form.
  window.heronEarly = () => {
    taken = true;
    return early;
  };
  addEventListener("error", (event) => {
    if (event.target instanceof HTMLScriptElement && !("checked" in event.target.dataset)) {
      fail("file", event.target.src);
    }
  }, true);
  // Whatever else fails before the window works (a script that does not
  // fit the page, say) says so too, rather than leave a window that does
  // nothing.
  addEventListener("error", (event) => {
    if (event instanceof ErrorEvent && !root.dataset.ready) fail("module", event.message);
  });
  addEventListener("unhandledrejection", (event) => {
    if (!root.dataset.ready) fail("module", String(event.reason?.message ?? event.reason));
  });
  // A page's script that arrives but is not the page's (a login page, say)
  // does not start it: once it has run, or, in the single file, once the
  // page has loaded.
  const started = (what) => {
    if (!root.dataset.starting) fail("file", what);
  };
  addEventListener("load", () => {
    if (!document.getElementById("heron-files")) started("page.js");
  });
})();
