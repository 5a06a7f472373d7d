// SPDX-License-Identifier: GPL-3.0-or-later
// Stands inline before the page's other scripts: where one of them cannot be
// had, or the module cannot start, the page says so in its markup, with the
// cause, instead of staying blank. Until the module is there, keys and
// clicks wait for it.
"use strict";
(() => {
  const root = document.documentElement;
  const fail = (cause, detail) => {
    if (root.dataset.ready || root.dataset.failed) return;
    root.dataset.failed = cause;
    const show = () => {
      const box = document.getElementById("load-failed");
      box.querySelector(`[data-cause="${cause}"]`).hidden = false;
      if (detail) {
        const details = box.querySelector(".details");
        details.querySelector("code").textContent = detail;
        details.hidden = false;
      }
      document.getElementById("loading").hidden = true;
      box.hidden = false;
    };
    if (document.readyState === "loading") addEventListener("DOMContentLoaded", show);
    else show();
  };
  window.heronLoadFailed = fail;

  // Until the module has attached to the window and knows the number
  // format: what is typed into the field that has the focus goes in at once;
  // any other key, a click on a button and everything after them wait, in
  // order, for the module, which takes them (and so ends this).
  const early = [];
  let taken = false;
  const waits = () => !taken && !root.dataset.failed;
  addEventListener("keydown", (event) => {
    if (!waits() || event.isComposing || event.keyCode === 229) return;
    const typed = event.key.length === 1 && !event.ctrlKey && !event.altKey && !event.metaKey;
    if (early.length === 0 && typed && event.target instanceof HTMLInputElement) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    const {key, code, shiftKey, ctrlKey, altKey, metaKey, repeat} = event;
    early.push({key, code, shiftKey, ctrlKey, altKey, metaKey, repeat});
  }, true);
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
  window.heronEarly = () => {
    taken = true;
    return early.splice(0);
  };
  addEventListener("error", (event) => {
    if (event.target instanceof HTMLScriptElement) fail("file", event.target.src);
  }, true);
  addEventListener("load", () => {
    if (!root.dataset.starting) fail("file", "page.js");
  });
})();
