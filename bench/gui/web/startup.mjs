// SPDX-License-Identifier: GPL-3.0-or-later
// What a user waits for when the page opens, against a page with one input
// field, in headless Chromium and Firefox ESR, each visit a first one:
//   shown     from navigation start until the page has painted and its
//             focused field has taken a key, keys being sent all along;
//   computed  until "2", Tab, "2", Enter gives "1,41" in Edit3; the one
//             field's page is sent the same keys, and its Enter's arrival
//             is its figure, so that both wait for the same keys.
//   typed     in a visit of its own, a "7" typed every 5 ms from navigation
//             start, without waiting for the browser to take each, until
//             the focused field holds one.
// The site over http and the single file from file://, ROUNDS interleaved
// visits of each; the browser runs on the processors BROWSER_CPUS.
//
//   node startup.mjs SITE_DIR SINGLE_FILE ROUNDS BROWSER_CPUS
//   prints "BROWSER PAGE MEASURE MS" lines, PAGE heron|floor|heron-file|floor-file,
//   MEASURE painted|accepted|shown|ready|computed|typed (painted: the first
//   contentful paint; accepted: the first key taken; ready: the page's
//   data-ready, the module attached)
import {chmodSync, mkdtempSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {dirname, join, resolve} from "node:path";
import {fileURLToPath, pathToFileURL} from "node:url";
import {puppeteer, serveSite} from "./local_site.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const [siteDir, singleFile, rounds = "15", cpus = "1,2"] = process.argv.slice(2);
const {server, base} = await serveSite(siteDir, {"/one-field.html": join(here, "one-field.html")});
const pages = {
  heron: `${base}/heron.html`,
  floor: `${base}/one-field.html`,
  "heron-file": pathToFileURL(resolve(singleFile)).href,
  "floor-file": pathToFileURL(join(here, "one-field.html")).href,
};
const scratch = mkdtempSync(join(tmpdir(), "heron-startup-"));

// The browser on processors of its own, through a wrapper.
const pinned = (executable) => {
  const wrapper = join(scratch, `${executable.split("/").pop()}-pinned`);
  writeFileSync(wrapper, `#!/bin/sh\nexec taskset -c ${cpus} ${executable} "$@"\n`);
  chmodSync(wrapper, 0o755);
  return wrapper;
};

// Seen in the page: its first paint, when a field first took a key, when the
// page said it was ready, when the Enter after the first key arrived, and
// when Edit3 showed the root.
const watch = () => {
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      if (entry.name === "first-contentful-paint") window.paintedAt ??= entry.startTime;
    }
  }).observe({type: "paint", buffered: true});
  new MutationObserver(() => {
    if (document.documentElement?.dataset.ready) window.readyAt ??= performance.now();
  }).observe(document, {subtree: true, attributes: true, attributeFilter: ["data-ready"]});
  addEventListener("input", (event) => {
    if (event.target.value?.includes("2")) window.acceptedAt ??= performance.now();
  }, true);
  addEventListener("keydown", (event) => {
    if (event.key === "Enter" && window.acceptedAt !== undefined) window.enteredAt ??= performance.now();
  }, true);
  const look = () => {
    // (Either separator: from file:// the language this harness gives the
    // page has not taken on every visit, and the format is then the
    // browser's own.)
    if (/^1[,.]41$/.test(document.getElementById("Edit3")?.value ?? "")) window.computedAt ??= performance.now();
    else requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
  Object.defineProperty(Navigator.prototype, "language", {configurable: true, get: () => "de-DE"});
};

const visit = async (browser, url, floor) => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(watch);
  const arrived = page.goto(url).catch(() => {});
  // "2" until a field takes it, then the rest of the compute.
  for (let i = 0; i < 5000; ++i) {
    await page.keyboard.press("2").catch(() => {});
    if (await page.evaluate(() => window.acceptedAt !== undefined).catch(() => false)) break;
  }
  // Every "2" sent before the field took one may arrive: the field is set to
  // one "2", as a user would correct it.
  await page.keyboard.press("End");
  await page.keyboard.down("Shift");
  await page.keyboard.press("Home");
  await page.keyboard.up("Shift");
  await page.keyboard.press("2");
  await page.keyboard.press("Tab");
  await page.keyboard.press("2");
  await page.keyboard.press("Enter");
  const done = floor ? "enteredAt" : "computedAt";
  await page.waitForFunction((name) => window[name] !== undefined, {timeout: 20000, polling: 5}, done);
  await page.waitForFunction(() => window.readyAt !== undefined, {timeout: 20000, polling: 5});
  await page.waitForFunction(() => window.paintedAt !== undefined, {timeout: 2000, polling: 5}).catch(() => {});
  const [accepted, computed, painted, ready] = await page.evaluate(
    (name) => [window.acceptedAt, window[name], window.paintedAt, window.readyAt], done);
  await arrived;
  await context.close();
  // Firefox does not report a first paint on every visit: there the key taken
  // counts alone.
  const shown = Math.max(painted ?? accepted, accepted);
  return {...(painted === undefined ? {} : {painted}), accepted, shown, ready, computed};
};

// In the page: when its focused field first held a "7".
const watchTyped = () => {
  addEventListener("input", (event) => {
    if (event.target === document.activeElement && event.target.value?.includes("7")) {
      window.typedAt ??= performance.now();
    }
  }, true);
  Object.defineProperty(Navigator.prototype, "language", {configurable: true, get: () => "de-DE"});
};

const typedVisit = async (browser, url) => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(watchTyped);
  const typing = setInterval(() => page.keyboard.press("7").catch(() => {}), 5);
  const arrived = page.goto(url).catch(() => {});
  let typed;
  for (const end = Date.now() + 20000; typed === undefined && Date.now() < end;) {
    typed = await page.evaluate(() => window.typedAt).catch(() => undefined);
    if (typed === undefined) await new Promise((done) => setTimeout(done, 10));
  }
  clearInterval(typing);
  await arrived;
  await context.close();
  if (typed === undefined) throw new Error(`no key typed into ${url}`);
  return {typed};
};

for (const name of ["chromium", "firefox"]) {
  const profile = join(scratch, name);
  const browser = await puppeteer.launch(name === "firefox"
    ? {browser: "firefox", executablePath: pinned("/usr/bin/firefox-esr"), headless: true, userDataDir: profile,
       extraPrefsFirefox: {"intl.accept_languages": "de-DE"}}
    : {executablePath: pinned("/usr/bin/chromium"), headless: true, userDataDir: profile,
       args: [...(process.getuid?.() === 0 ? ["--no-sandbox"] : []), "--disable-gpu", "--no-first-run",
              "--disable-background-networking", "--disable-component-update", "--disable-sync",
              "--allow-file-access-from-files"]});
  await visit(browser, pages.heron, false);  // the browser's own start, once
  for (let round = 0; round < Number(rounds); ++round) {
    for (const [page, url] of Object.entries(pages)) {
      const times = {...await visit(browser, url, page.startsWith("floor")), ...await typedVisit(browser, url)};
      for (const [measure, ms] of Object.entries(times)) console.log(`${name} ${page} ${measure} ${ms.toFixed(3)}`);
    }
  }
  await browser.close();
}
server.close();
rmSync(scratch, {recursive: true, force: true});
