// SPDX-License-Identifier: GPL-3.0-or-later
// The page's worker: the module's own instance (after the module's text, or
// loaded beside it from the server) computes one run at a time and reports
// its loops on the way. It says when it is ready.
"use strict";
// The page's compiled WebAssembly comes with the first message.
if (typeof createHeron === "undefined") importScripts("heron-module.js");
let heronReady = null;
const start = (compiled) => {
  heronReady = createHeron({
    instantiateWasm: (imports, receive) => {
      WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled));
      return {};
    },
  });
  heronReady.then(() => postMessage({ready: true}));
};
onmessage = async (event) => {
  if (event.data.start) {
    if (!heronReady) start(event.data.compiled);
    return;
  }
  const heron = await heronReady;
  postMessage({outcome: heron.computeInWorker(event.data.inputs)});
};
