// SPDX-License-Identifier: GPL-3.0-or-later
// The page when something fails or is slow: its worker missing, throwing or silent, a file
// or the module that cannot be had, no WebAssembly, no worker at all, and what is typed or
// pressed before the module is there or while a run is pending.
//
//   node faults_test.mjs chromium|firefox|webkit SITE_DIR SINGLE_FILE SCREENSHOT_DIR NATIVE_CASES
import {resolve} from "node:path";
import {pathToFileURL} from "node:url";
import {siteDir, singleFile, here, check, equal, serve, browser, can, open, value, focused, fill, key,
        settle, until, shows, focusOn, ends, step, site, server, variant, stop, boxText, closeBox,
        run} from "./harness.mjs";

// A worker that fails never locks the window: its run ends in a box, the
// fields stay, and the next press works; where no worker can be had, short
// runs compute without one.
step("faults", async () => {
  const failed = "Anwendungsfehler: Der Rechner der Seite ist ausgefallen. Die Eingaben sind " +
                 "erhalten; Berechnen versucht es noch einmal.";
  const noWorker = "Anwendungsfehler: Dieser Browser gibt der Seite keinen eigenen Rechner, und ohne " +
                   "ihn rechnet sie nur kurze Rechnungen. Ein anderer Browser, oder die Seite von einem " +
                   "Server statt als Datei, rechnet auch diese.";
  const computesAndFailsLong = async (page, what, longBox) => {
    await fill(page, "2", "2");
    await key(page, "Enter");
    await shows(page, "1,41", "3", `a short run ${what}`);
    await fill(page, "-2", "0");
    await key(page, "Enter");
    if (await until(page, () => document.querySelector("[role=alertdialog]"), `the box of a long run ${what}`,
                    20000)) {
      equal(await boxText(page), longBox, `the box of a long run ${what}`);
      await closeBox(page);
    }
    equal([await value(page, "Edit1"), await value(page, "Edit3")], ["-2", "1,41"], `the fields kept ${what}`);
    await key(page, "Escape");
    await until(page, () => document.getElementById("Edit1").value === "1", `Escape clears ${what}`);
  };

  // The worker's script missing: the page computes the short runs itself.
  let own = await variant({"worker.js": null});
  let page = await open(site(own), {missing: true});
  await computesAndFailsLong(page, "without the worker's script", noWorker);
  await page.close();
  await stop(own);

  // A worker that throws, and so never gets ready: the short runs compute
  // here as while a worker starts, every long run fails in a box, and every
  // press works.
  own = await variant({"worker.js": () => 'onmessage = () => { throw new Error("kaputt"); };\n'});
  page = await open(site(own));
  await fill(page, "2", "2");
  await key(page, "Enter");
  await shows(page, "1,41", "3", "a short run beside a throwing worker");
  for (const attempt of [1, 2]) {
    await fill(page, "-2", "0");
    await key(page, "Enter");
    if (await until(page, () => document.querySelector("[role=alertdialog]"), `the box of a throwing worker`)) {
      equal(await boxText(page), failed, `the box of a throwing worker, ${attempt}`);
      await closeBox(page);
    }
    equal(await value(page, "Edit1"), "-2", `the fields kept after a throwing worker, ${attempt}`);
  }
  await page.click("#BitBtn1");
  await until(page, () => document.getElementById("Edit1").value === "1", "Löschen after a throwing worker");
  await page.close();
  await stop(own);

  // A worker that falls silent after its first answer: the next run's
  // silence ends in a box, and the run after it gets a new worker. (It stops
  // listening rather than closing itself: WebKitGTK's web process has been
  // seen to crash, under load, ending a worker that closed itself.)
  own = await variant({"worker.js": (text) => text.replace(
      /postMessage\(\w+\.computeInWorker\(\w+\)\)/, "$&;onmessage = () => {}")});
  page = await open(site(own));
  await fill(page, "-2", "0");
  await key(page, "Enter");
  if (await until(page, () => document.getElementById("progress"), "a long run before the worker falls silent")) {
    await key(page, "Escape");
    await until(page, () => !document.getElementById("progress"), "its cancel");
  }
  // The worker that replaced the cancelled one, once ready, gives its first
  // answer; until then this page would compute the short run itself.
  await until(page, () => document.documentElement.dataset.worker === "ready", "the new worker ready");
  await fill(page, "2", "2");
  await key(page, "Enter");
  await shows(page, "1,41", "3", "the first answer of a worker that then falls silent");
  await fill(page, "9", "0");
  await key(page, "Enter");
  if (await until(page, () => document.querySelector("[role=alertdialog]"), "the box of a silent worker", 20000)) {
    check((await boxText(page)).startsWith("Anwendungsfehler: Der Rechner der Seite antwortet nicht."),
          `the box of a silent worker: ${await boxText(page)}`);
    await closeBox(page);
  }
  await key(page, "Enter");
  await shows(page, "3", "3", "a new worker after the silent one");
  await page.close();
  await stop(own);
});


// The page in a frame filling a page of its own server, which holds the
// module's WebAssembly back for `ms` (a frame, since some drivers would wait
// for the page's loading).
const openSlowly = async (ms, stall) => {
  const slow = await serve();
  slow.slow = {"heron-module.wasm": Date.now() + ms};
  slow.stall = stall;
  const page = await browser.newPage();
  await page.setViewport({width: 1024, height: 768});
  await page.goto(site(slow).replace("heron.html", "LICENSE.txt"));
  await page.evaluate((url) => {
    const frame = document.createElement("iframe");
    frame.style = "position: fixed; inset: 0; width: 100%; height: 100%; border: 0";
    frame.src = url;
    document.body.append(frame);
  }, site(slow));
  return {page, slow};
};


// A page whose module cannot be had or cannot start says so in its markup,
// with the cause and what to do; it is never blank. A slow module has a
// note that the page is loading until the window stands.
const loadFailed = "Wurzel nach Heron lässt sich nicht starten.";

const whatToDo = "Bitte die Seite neu laden.";

const causes = {
  module: "Ihr Rechenteil, das WebAssembly-Modul, ließ sich nicht laden oder starten",
  file: "Ein Teil der Seite kam nicht an",
  webassembly: "Dieser Browser führt kein WebAssembly aus",
};

const failsToLoad = async (url, cause, what, {before} = {}) => {
  const page = await browser.newPage();
  await page.setViewport({width: 1024, height: 768});
  if (before) await page.evaluateOnNewDocument(before);
  await page.goto(url);
  if (await until(page, () => document.documentElement.dataset.failed, `the page says it failed: ${what}`, 20000)) {
    const seen = await page.evaluate(() => [...document.querySelectorAll("#load-failed > :not([hidden])")]
      .map((e) => e.textContent).join("\n"));
    const shown = await page.evaluate(() => {
      const box = document.getElementById("load-failed");
      const rect = box.getBoundingClientRect();
      return !box.hidden && rect.width > 0 && rect.height > 0 && document.getElementById("loading").hidden;
    });
    check(shown, `the failure shown and the loading note gone: ${what}`);
    for (const part of [loadFailed, causes[cause], whatToDo]) {
      check(seen.includes(part), `"${part}" shown, ${what}: ${seen}`);
    }
    equal(await page.evaluate(() => [document.documentElement.dataset.failed,
                                     document.querySelectorAll("#load-failed [data-cause]:not([hidden])").length]),
          [cause, 1], `one cause, ${what}`);
  }
  await page.close();
};

// The lesson view's part of the module missing: the window computes as
// ever, its first result waiting for nothing, and the panel says that the
// Rechenweg cannot be had.
step("no lesson part", async () => {
  const own = await variant({"heron-lesson.wasm": null});
  const page = await open(site(own), {missing: true, faulty: true});
  await fill(page, "2", "2");
  await key(page, "Enter");
  await shows(page, "1,41", "3", "a compute without the lesson's part");
  await until(page, () => document.getElementById("lesson-empty").textContent.includes("Rechenweg lässt sich gerade nicht laden"),
              "the panel's word on the missing part");
  await fill(page, "abc", "2");
  await key(page, "Enter");
  await until(page, () => document.querySelector("[role=alertdialog]"), "the box of a refused text without the part");
  await closeBox(page);
  await fill(page, "9", "0");
  await key(page, "Enter");
  await shows(page, "3", "3", "the window after the box, without the part");
  await page.close();
  await stop(own);
});

step("load faults", async () => {
  const wasm = "heron-module.wasm";
  for (const [changes, cause, what] of [
    [{[wasm]: null}, "module", "the WebAssembly missing"],
    [{[wasm]: {bytes: (bytes) => bytes.subarray(0, bytes.length >> 1)}}, "module", "the WebAssembly cut short"],
    [{[wasm]: () => "<!DOCTYPE html><html><body>Anmelden</body></html>"}, "module", "an HTML page for the WebAssembly"],
    [{"heron-module.js": null}, "file", "the module's script missing"],
    [{"page.js": null}, "file", "the page's script missing"],
  ]) {
    const own = await variant(changes);
    await failsToLoad(site(own), cause, what);
    await stop(own);
  }

  // A server that gives the WebAssembly no type of its own: the page
  // compiles it once it is there.
  const plain = await serve(siteDir, {types: {".wasm": "application/octet-stream"}});
  const untyped = await open(site(plain));
  await fill(untyped, "2", "2");
  await key(untyped, "Enter");
  await shows(untyped, "1,41", "3", "from a server that gives the WebAssembly no type");
  await untyped.close();
  await stop(plain);

  // A module that is slow to come: the page says it is loading, then the
  // window stands and works.
  const {page, slow} = await openSlowly(8000);
  await settle(1500);
  equal(await page.evaluate(() => {
    const inFrame = document.querySelector("iframe").contentDocument;
    const note = inFrame.getElementById("loading");
    return [note?.textContent, note && getComputedStyle(note).opacity,
            Boolean(inFrame.documentElement.dataset.ready)];
  }), ["Wurzel nach Heron wird geladen …", "1", false], "the note while the module is slow");
  await until(page, () => document.querySelector("iframe").contentDocument.documentElement.dataset.ready,
              "the window after a slow module", 20000);
  equal(await page.evaluate(() => {
    const inFrame = document.querySelector("iframe").contentDocument;
    return [inFrame.getElementById("loading"), Boolean(inFrame.getElementById("Edit1"))];
  }), [null, true], "no note once the window stands, and the window");
  await page.close();
  await stop(slow);
});

// The window stands before the module: its first field has the focus and
// takes what is typed and edited at once; keys the form may take, and all
// after them, wait for the module, and an Enter typed at once still
// computes, with nothing typed lost.
step("before the module", async () => {
  const {page, slow} = await openSlowly(12000);
  // The page in its frame, given the focus once its window stands, as a
  // user gives it: its first field takes it.
  await until(page, () => Boolean(document.querySelector("iframe").contentDocument?.getElementById("Edit1")),
              "the window");
  await page.evaluate(() => document.querySelector("iframe").contentWindow.focus());
  await until(page, () => document.querySelector("iframe").contentDocument?.activeElement?.id === "Edit1",
              "the first field focused before the module", 10000);
  await page.evaluate(() => document.querySelector("iframe").contentWindow.focus());
  await page.keyboard.type("23");
  await key(page, "Backspace");
  await until(page, () => document.querySelector("iframe").contentDocument.getElementById("Edit1").value === "2",
              "digits and Backspace taken at once");
  await key(page, "Tab");
  await page.keyboard.type("2");
  await key(page, "Enter");
  equal(await page.evaluate(() => {
    const frame = document.querySelector("iframe").contentDocument;
    return [frame.getElementById("Edit1").value, frame.getElementById("Edit2").value,
            Boolean(frame.documentElement.dataset.ready)];
  }), ["2", "", false], "what follows a Tab waits for the module");
  // (The frame's number format is the browser's own.)
  await until(page, () => /^1[,.]41$/.test(document.querySelector("iframe").contentDocument.getElementById("Edit3").value),
              "an Enter typed at once computes once the module is there", 20000);
  equal(await page.evaluate(() => {
    const frame = document.querySelector("iframe").contentDocument;
    return ["Edit1", "Edit2", "Edit4"].map((id) => frame.getElementById(id).value)
      .concat(frame.activeElement.id);
  }), ["2", "2", "3", "Edit2"], "nothing typed lost, the focus where the Tab put it");
  await page.close();
  await stop(slow);
});

// What is typed before the window is there goes into its first field once
// it has come, before the module.
step("typed before the window", async () => {
  const {page, slow} = await openSlowly(15000, {"heron.html": ["<main>", 3000]});
  await until(page, () => {
    const inFrame = document.querySelector("iframe").contentDocument;
    return inFrame?.getElementById("loading") && !inFrame.getElementById("Form1");
  }, "the page's note, before its window");
  await page.evaluate(() => document.querySelector("iframe").contentWindow.focus());
  await page.keyboard.type("23");
  await until(page, () => document.querySelector("iframe").contentDocument.getElementById("Edit1")?.value === "23",
              "what was typed before the window, in its first field", 10000);
  equal(await page.evaluate(() => {
    const inFrame = document.querySelector("iframe").contentDocument;
    return [inFrame.activeElement.id, Boolean(inFrame.documentElement.dataset.ready)];
  }), ["Edit1", false], "the first field focused, before the module");
  await page.close();
  await stop(slow);
});

step("no WebAssembly", async () => {
  for (const url of [site(server), pathToFileURL(resolve(singleFile)).href]) {
    await failsToLoad(url, "webassembly", `WebAssembly taken away at ${url}`,
                      {before: () => { delete window.WebAssembly; }});
  }
}, ["scriptBeforePage"]);


// What is typed while a run is pending is held, and goes to its box once it
// opens: there the held Enter cancels the run, and the fields stay as they
// were; a press right after a cancel works at once.
step("pending presses", async () => {
  const page = await open(site(server));
  await fill(page, "2", "2");
  await key(page, "Enter");
  await shows(page, "1,41", "3", "before the pending run");
  await fill(page, "-2", "2");
  await focusOn(page, "Edit1");
  await key(page, "Enter");
  await page.keyboard.type("2");
  await key(page, "Enter");
  // The box opens after half a second, and the held Enter closes it at once.
  await settle(1500);
  equal(await page.evaluate(() => [document.getElementById("Edit1").value, document.getElementById("Edit3").value,
                                   document.querySelector("[role=alertdialog]") === null,
                                   document.getElementById("progress") === null]),
        ["-2", "1,41", true, true], "the fields as they were, and no box");
  await fill(page, "9", "0");
  await key(page, "Enter");
  await shows(page, "3", "3", "a press right after the cancel");
  await page.close();
});


// Where the browser gives the page no worker at all, the window still works.
step("no worker", async () => {
  const noWorker = "Anwendungsfehler: Dieser Browser gibt der Seite keinen eigenen Rechner";
  for (const url of [site(server), pathToFileURL(resolve(singleFile)).href]) {
    const page = await browser.newPage();
    page.on("pageerror", (error) => check(false, `the page raised: ${error.message}`));
    await page.setViewport({width: 1024, height: 768});
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(Navigator.prototype, "language", {configurable: true, get: () => "de-DE"});
      window.Worker = class {
        constructor() {
          throw new DOMException("no workers here", "SecurityError");
        }
      };
    });
    await page.goto(url);
    await page.waitForSelector("html[data-ready]", {timeout: 20000});
    await fill(page, "2", "2");
    await key(page, "Enter");
    await shows(page, "1,41", "3", `a short run without a worker at ${url}`);
    await fill(page, "-2", "0");
    await key(page, "Enter");
    if (await until(page, () => document.querySelector("[role=alertdialog]"), "the box of a long run without a worker")) {
      check((await boxText(page)).startsWith(noWorker), `the box without a worker: ${await boxText(page)}`);
      await closeBox(page);
    }
    await page.click("#BitBtn1");
    await until(page, () => document.getElementById("Edit1").value === "1", "Löschen without a worker");
    await page.close();
  }
}, ["scriptBeforePage"]);

await run();
