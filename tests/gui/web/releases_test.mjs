// SPDX-License-Identifier: GPL-3.0-or-later
// Releases on a server that sends only Last-Modified, as a school's server
// does: an open tab keeps working after the next release replaced its own,
// a half upload says so and heals on the first reload after it is
// complete, no page runs another release's module, and the page's worker
// keeps to the page's policy.
//
//   node releases_test.mjs chromium|firefox|webkit SITE_DIR SINGLE_FILE SCREENSHOT_DIR NATIVE_CASES
import {spawnSync} from "node:child_process";
import {cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, utimesSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {dirname, join, resolve} from "node:path";
import {fileURLToPath} from "node:url";
import {siteDir, browser, can, check, equal, serve, open, newPage, fill, key, until, shows, step, site, stop, filesOf, settle,
        run} from "./harness.mjs";

const source = resolve(dirname(fileURLToPath(import.meta.url)), "../../..");
const build = dirname(resolve(siteDir));
const cached = (name) => readFileSync(join(build, "CMakeCache.txt"), "utf8").match(new RegExp(`^${name}:[A-Z]+=(.*)$`, "m"))[1];

// Release B: the page assembled as the build does, from a module changed
// as a new build changes it (its script and its WebAssembly, the latter by
// a custom section, which changes no code).
const nextRelease = () => {
  const dir = mkdtempSync(join(tmpdir(), "heron-next-"));
  const module = join(dir, "heron-module.js");
  writeFileSync(module, `${readFileSync(join(build, "bin/heron-module.js"), "utf8")}\n// release B\n`);
  const name = Buffer.from("release-B");
  writeFileSync(join(dir, "heron-module.wasm"), Buffer.concat([readFileSync(join(build, "heron-module-window.wasm")),
                                                                Buffer.from([0, name.length + 1, name.length]), name]));
  const made = spawnSync("/usr/bin/python3", [
    join(source, "gui/web/assemble.py"), "--module", module, "--wasm", join(dir, "heron-module.wasm"),
    "--lesson", join(build, "heron-lesson.wasm"), "--pages", join(source, "gui/web/site"),
    "--markup", join(build, "page-markup.html"), "--style", join(build, "page-markup.css"),
    "--icon", join(source, "packaging/heron.svg"), "--font", cached("HERON_WEB_FONT"),
    "--version", cached("CMAKE_PROJECT_VERSION"), "--out", dir], {encoding: "utf8"});
  check(made.status === 0, `release B assembled: ${made.stderr}`);
  return join(dir, "site");
};
const releaseB = nextRelease();
const releaseOf = (dir) => filesOf(dir).module;
check(releaseOf(releaseB) !== releaseOf(siteDir), "release B's module is named apart from A's");

// A server's directory, its files as old as a release put there weeks ago.
const serverDir = (from) => {
  const dir = mkdtempSync(join(tmpdir(), "heron-server-"));
  cpSync(from, dir, {recursive: true});
  return dir;
};
const age = (dir, days) => {
  const when = new Date(Date.now() - days * 86400000);
  for (const name of readdirSync(dir)) utimesSync(join(dir, name), when, when);
};
// The next release put on the server, its page first or last, the
// release before deleted.
const upload = (dir, from, {only} = {}) => {
  for (const name of readdirSync(from)) {
    if (!only || only.includes(name)) cpSync(join(from, name), join(dir, name));
  }
  age(dir, 1);
};
const replace = (dir, from) => {
  for (const name of readdirSync(dir)) rmSync(join(dir, name), {recursive: true});
  upload(dir, from);
};

// Which release's module and page script the page runs.
const runs = (page) => page.evaluate(() => [window.createHeron?.heronRelease, self.heronPageRelease]);
const idOf = (dir) => readFileSync(join(dir, filesOf(dir).module), "utf8").match(/heronRelease\s*=\s*"([0-9a-f]+)"/)[1];

const longRunCancelled = async (page, what) => {
  await fill(page, "-2", "0");  // wanders for some hundred million loops
  await key(page, "Enter");
  if (await until(page, () => document.getElementById("progress"), `the long run's progress ${what}`, 10000)) {
    await settle(300);
    await key(page, "Escape");
    await until(page, () => !document.getElementById("progress"), `its cancel ${what}`);
  }
  check(!(await page.evaluate(() => document.querySelector("[role=alertdialog]"))), `no error box ${what}`);
};

step("a new release under an open tab", async () => {
  const dir = serverDir(siteDir);
  age(dir, 30);
  const own = await serve(dir, {lastModified: true});
  const page = await open(site(own));
  await until(page, () => document.documentElement.dataset.worker === "ready", "the worker ready");
  await longRunCancelled(page, "on release A");
  replace(dir, releaseB);
  // After the cancel and after the next one the page makes a new worker:
  // each of the page's own release, which the server no longer has.
  for (const attempt of [1, 2]) {
    await until(page, () => document.documentElement.dataset.worker === "ready", `a new worker, ${attempt}`, 10000);
    await longRunCancelled(page, `after release B replaced A, ${attempt}`);
  }
  await until(page, () => document.documentElement.dataset.worker === "ready", "the worker after the cancels", 10000);
  await fill(page, "9", "0");
  await key(page, "Enter");
  await shows(page, "3", "3", "the worker's answer after release B replaced A");
  equal(await runs(page), [idOf(siteDir), idOf(siteDir)], "the open tab runs release A");
  await page.reload();
  await page.waitForSelector("html[data-ready]", {timeout: 20000});
  equal(await runs(page), [idOf(releaseB), idOf(releaseB)], "the tab reloaded runs release B");
  await page.close();
  await stop(own);
  rmSync(dir, {recursive: true, force: true});
});

// A page that cannot start says so; the first reload after the upload is
// complete computes, for a first visitor (a server of a new origin, which
// the browser has never seen) as for one who was here before.
const failsThenHeals = async (page, dir, what) => {
  if (await until(page, () => document.documentElement.dataset.failed, `the page says it cannot start ${what}`, 20000)) {
    check(await page.evaluate(() => !document.getElementById("load-failed").hidden), `the message shown ${what}`);
  }
  upload(dir, releaseB);
  await page.reload();
  await page.waitForSelector("html[data-ready]", {timeout: 20000});
  await fill(page, "2", "2");
  await key(page, "Enter");
  await shows(page, "1,41", "3", `the first reload after the upload ${what}`);
  equal(await runs(page), [idOf(releaseB), idOf(releaseB)], `release B after the upload ${what}`);
};

step("a half upload", async () => {
  const first = serverDir(siteDir);
  age(first, 30);
  upload(first, releaseB, {only: ["heron.html"]});
  const fresh = await serve(first, {lastModified: true});
  const visitor = await browserPage(site(fresh));
  await failsThenHeals(visitor, first, "for a first visitor");
  await visitor.close();
  await stop(fresh);
  rmSync(first, {recursive: true, force: true});

  const again = serverDir(siteDir);
  age(again, 30);
  const own = await serve(again, {lastModified: true});
  const page = await open(site(own), {faulty: true});
  await until(page, () => navigator.serviceWorker?.controller, "the page kept by its service worker", 20000);
  upload(again, releaseB, {only: ["heron.html"]});
  await page.reload();
  await failsThenHeals(page, again, "for a returning visitor");
  await page.close();
  await stop(own);
  rmSync(again, {recursive: true, force: true});

  // A server that hands another release's module under this release's
  // name (a proxy's, say): the page says so rather than run it.
  const mixed = serverDir(siteDir);
  cpSync(join(releaseB, filesOf(releaseB).module), join(mixed, filesOf(siteDir).module));
  const proxy = await serve(mixed);
  const wrong = await browserPage(site(proxy));
  if (await until(wrong, () => document.documentElement.dataset.failed, "the page says its parts differ", 20000)) {
    equal(await wrong.evaluate(() => document.documentElement.dataset.failed), "file", "the cause of parts that differ");
  }
  await wrong.close();
  await stop(proxy);
  rmSync(mixed, {recursive: true, force: true});
});

// A part cut short during an upload, with the build's date weeks ago, which
// the browser's cache would keep as it is by that age: the page finds it
// does not match its hash, fetches it once more past every cache and
// computes, and goes on doing so; a part that never comes whole makes it say
// so after that second try.
step("a part cut short and kept by its age", async () => {
  const dir = serverDir(siteDir);
  age(dir, 30);
  const own = await serve(dir, {lastModified: true});
  const {wasm, module, page: script} = filesOf(dir);
  own.cut = {[wasm]: 1, [module]: 1, [script]: 1};
  const page = await browserPage(site(own));
  await page.waitForSelector("html[data-ready]", {timeout: 20000});
  for (const visit of ["first", "next"]) {
    await fill(page, "2", "2");
    await key(page, "Enter");
    await shows(page, "1,41", "3", `the ${visit} visit after parts came cut short`);
    await page.reload();
    await page.waitForSelector("html[data-ready]", {timeout: 20000});
  }
  await page.close();
  await stop(own);

  const broken = await serve(dir, {lastModified: true});
  broken.cut = {[wasm]: Infinity};
  const never = await browserPage(site(broken));
  if (await until(never, () => document.documentElement.dataset.failed, "the page says a part never came whole", 20000)) {
    equal(broken.asked[wasm] >= 2, true, `the part asked for once more: ${broken.asked[wasm]} times`);
  }
  await never.close();
  await stop(broken);
  rmSync(dir, {recursive: true, force: true});
});

// The name of the cache a release's service worker keeps it in; whether a
// page's origin keeps only that one, within some seconds.
const cacheOf = (dir) => JSON.parse(readFileSync(join(dir, "service-worker.js"), "utf8")
  .match(/self\.heronRelease = (.*);\n/)[1]).cache;
const keepsOnly = async (page, name) => {
  const end = Date.now() + 20000;
  let names = [];
  while (Date.now() < end) {
    names = await page.evaluate(() => caches.keys());
    if (names.length === 1 && names[0] === name) return true;
    await settle(200);
  }
  console.log(`kept: ${names}, not ${name}`);
  return false;
};

// The next release uploaded its parts and service worker first, its page
// last: the new service worker, finding the old page, keeps nothing of
// the new release and leaves the old one kept, so that the page still
// opens without a network; once the page is there too, the next visit
// keeps the new release.
step("a release uploaded page last", async () => {
  const dir = serverDir(siteDir);
  age(dir, 30);
  const own = await serve(dir, {lastModified: true});
  // (One tab, visited again: a driver's tabs need not share an origin's
  // storage, as WebKit's sessions do not.)
  const tab = await open(site(own), {faulty: true});
  await until(tab, () => Boolean(navigator.serviceWorker?.controller), "release A kept by its service worker",
              20000);
  upload(dir, releaseB, {only: readdirSync(releaseB).filter((name) => !["heron.html", "index.html"].includes(name))});
  await tab.reload();
  await tab.waitForSelector("html[data-ready]", {timeout: 20000});
  // Release B's service worker tries, and finds A's page on the server.
  await settle(4000);
  check(await keepsOnly(tab, cacheOf(siteDir)), "release A kept, nothing of B");
  own.fault = "down";
  await tab.reload();
  await tab.waitForSelector("html[data-ready]", {timeout: 20000});
  equal(await runs(tab), [idOf(siteDir), idOf(siteDir)], "without a network, the release kept: A");
  await fill(tab, "2", "2");
  await key(tab, "Enter");
  await shows(tab, "1,41", "3", "release A without a network");
  own.fault = undefined;
  upload(dir, releaseB, {only: ["heron.html", "index.html"]});
  await tab.reload();
  await tab.waitForSelector("html[data-ready]", {timeout: 20000});
  check(await keepsOnly(tab, cacheOf(releaseB)), "release B kept whole, and A's copy gone");
  own.fault = "down";
  await tab.reload();
  await tab.waitForSelector("html[data-ready]", {timeout: 20000});
  equal(await runs(tab), [idOf(releaseB), idOf(releaseB)], "without a network, the release kept once whole: B");
  await tab.close();
  await stop(own);
  rmSync(dir, {recursive: true, force: true});
});

// A page that may not start: opened without waiting for its window.
const browserPage = async (url) => {
  const page = await newPage({faulty: true});
  await page.goto(url);
  return page;
};

// The page's worker is made of the page's own text, and so keeps to its
// policy: a worker so made can neither evaluate a text as code nor reach
// another origin.
step("the worker under the page's policy", async () => {
  const other = await serve();
  let requests = 0;
  other.on("request", () => { requests += 1; });
  const own = await serve();
  // (A page of its own: the refusals it provokes are the point, not faults.)
  const page = await browser.newPage();
  // Which workers the page makes, where the driver can look before the
  // page's scripts.
  if (can.scriptBeforePage) await page.evaluateOnNewDocument(() => {
    window.heronWorkers = [];
    const Made = window.Worker;
    window.Worker = function Worker(url, options) {
      window.heronWorkers.push(String(url));
      return new Made(url, options);
    };
    window.Worker.prototype = Made.prototype;
  });
  await page.goto(site(own));
  await page.waitForSelector("html[data-ready]", {timeout: 20000});
  await until(page, () => document.documentElement.dataset.worker === "ready", "the worker ready");
  if (can.scriptBeforePage) {
    const urls = await page.evaluate(() => window.heronWorkers);
    check(urls.length > 0 && urls.every((url) => url.startsWith("blob:")), `the page's workers made of its text: ${urls}`);
  }
  const tries = (on) => on.evaluate((elsewhere) => new Promise((done) => {
    const text = `
      const said = [];
      self.addEventListener("securitypolicyviolation", (event) => said.push(event.violatedDirective));
      setTimeout("said.push('evaluated')", 0);
      fetch(${JSON.stringify(elsewhere)}, {mode: "no-cors"}).then(() => said.push("fetched"), () => {});
      setTimeout(() => postMessage(said), 1000);`;
    const worker = new Worker(URL.createObjectURL(new Blob([text], {type: "text/javascript"})));
    worker.onmessage = ({data}) => done(data);
    worker.onerror = (event) => done([`error ${event.message}`]);
  }), `http://127.0.0.1:${other.address().port}/heron.html`);
  const said = await tries(page);
  check(!said.includes("evaluated"), `a text evaluated in the worker: ${said}`);
  check(!said.includes("fetched"), `another origin fetched from the worker: ${said}`);
  equal(requests, 0, "requests that reached another origin from the worker");
  // The same worker made by a page without a policy does both.
  const plain = await browser.newPage();
  await plain.goto(site(own).replace("heron.html", "LICENSE.txt"));
  equal((await tries(plain)).sort(), ["evaluated", "fetched"], "what a worker does without the page's policy");
  await plain.close();
  await page.close();
  await stop(own);
  await stop(other);
});

await run();
