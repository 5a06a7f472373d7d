// SPDX-License-Identifier: GPL-3.0-or-later
// The page's worker: the module's own instance (after the module's text, or
// loaded beside it from the server) computes one run at a time and reports
// its loops on the way.
"use strict";
// The page's compiled module comes first where it has one; else the worker
// compiles its own.
if (typeof createHeron === "undefined") importScripts("heron-module.js");
let heronReady = null;
const start = (compiled) => createHeron(compiled ? {
  instantiateWasm: (imports, receive) => {
    WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled));
    return {};
  },
} : {});
onmessage = async (event) => {
  if (event.data.compiled) {
    heronReady ??= start(event.data.compiled);
    return;
  }
  heronReady ??= start(null);
  const heron = await heronReady;
  postMessage({outcome: heron.computeInWorker(event.data.inputs)});
};
