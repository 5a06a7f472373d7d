// SPDX-License-Identifier: GPL-3.0-or-later
// Stands inline before the page's other scripts: where one of them cannot be
// had, or the module cannot start, the page says so in its markup, with the
// cause, instead of staying blank.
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
  addEventListener("error", (event) => {
    if (event.target instanceof HTMLScriptElement) fail("file", event.target.src);
  }, true);
  addEventListener("load", () => {
    if (!root.dataset.starting) fail("file", "page.js");
  });
})();
