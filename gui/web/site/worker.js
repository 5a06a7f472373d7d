// SPDX-License-Identifier: GPL-3.0-or-later
// The page's worker: the module's own instance (made of the module's text
// and this, which the page holds) computes one run at a time. The page's
// compiled WebAssembly comes first; every other message is text, which the
// module reads and answers (core/run/worker_messages.h). It says when it is
// ready.
"use strict";
let receive;
const heronReady = new Promise((resolve) => { receive = resolve; }).then((compiled) => createHeron({
  instantiateWasm: (imports, done) => {
    // The lesson's part of the WebAssembly is never needed here.
    const placeholder = new Proxy({}, {get: (_, name) => () => {
      throw new Error(`heron-lesson.wasm: ${String(name)}`);
    }});
    WebAssembly.instantiate(compiled, {...imports, placeholder}).then((instance) => done(instance, compiled));
    return {};
  },
}));
heronReady.then((heron) => postMessage(heron.readyMessage()));
onmessage = async ({data}) => {
  if (typeof data !== "string") {
    receive(data);
    return;
  }
  const heron = await heronReady;
  postMessage(heron.computeInWorker(data));
};
