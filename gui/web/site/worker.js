// SPDX-License-Identifier: GPL-3.0-or-later
// The page's worker: the module's own instance (after the module's text, or
// loaded beside it from the server) computes one run at a time and reports
// its loops on the way. Once started it reads the browser's number format
// for the page, whose window its first use would hold up.
"use strict";
// The page's compiled WebAssembly comes with the first message.
if (typeof createHeron === "undefined") importScripts("heron-module.js");
let heronReady = null;
const start = (compiled, language) => {
  heronReady = createHeron({
    instantiateWasm: (imports, receive) => {
      WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled));
      return {};
    },
  });
  heronReady.then((heron) => postMessage({samples: heron.numberSamples(language)}));
};
onmessage = async (event) => {
  if (event.data.start) {
    if (!heronReady) start(event.data.compiled, event.data.language);
    return;
  }
  const heron = await heronReady;
  postMessage({outcome: heron.computeInWorker(event.data.inputs)});
};
