// SPDX-License-Identifier: GPL-3.0-or-later
// The page's worker: the module's own instance (after the module's text, or
// loaded beside it from the server) computes one run at a time and reports
// its loops on the way.
"use strict";
if (typeof createHeron === "undefined") importScripts("heron-module.js");
const heronReady = createHeron();
onmessage = async (event) => {
  const heron = await heronReady;
  postMessage({outcome: heron.computeInWorker(event.data.inputs)});
};
