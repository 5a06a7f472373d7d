// SPDX-License-Identifier: GPL-3.0-or-later
// The page tests' harness: drives the page in Debian's Chromium or Firefox
// ESR (headless, through puppeteer) or WebKitGTK (under a display, through
// WebKitWebDriver) as a user would. Each test file (*_test.mjs) registers
// its steps with `step` and then calls `run`; the harness has launched the
// browser, serves the site from a server of its own, and gives the helpers
// the steps share. One suite for the three browsers: a step that needs what
// a driver cannot do says so and leaves that browser out.
//
//   node FILE_test.mjs chromium|firefox|webkit SITE_DIR SINGLE_FILE SCREENSHOT_DIR NATIVE_CASES
//
// HERON_STEPS=layout,keys runs only those steps of a file.
import {createServer} from "node:http";
import {cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync} from "node:fs";
import {networkInterfaces, tmpdir} from "node:os";
import {basename, dirname, extname, join, resolve} from "node:path";
import {fileURLToPath} from "node:url";
import puppeteer from "puppeteer-core";
import {launchWebKit} from "./webdriver_page.mjs";

export const [browserName, siteDir, singleFile, shots, nativeCases] = process.argv.slice(2);

// The site's files by their names in the sources: the build names the
// scripts and the WebAssembly by their content, as the page lists them.
export const filesOf = (dir) =>
  JSON.parse(readFileSync(join(dir, "heron.html"), "utf8").match(/id="heron-files">([^<]*)</)[1]);
const built = siteDir && filesOf(siteDir);
export const fileOf = (name) =>
  ({"heron-module.wasm": built.wasm, "heron-lesson.wasm": built.lesson, "heron-module.js": built.module,
    "page.js": built.page})[name] ?? name;
if (!nativeCases || !["chromium", "firefox", "webkit"].includes(browserName)) {
  console.log(`usage: node ${basename(process.argv[1])} chromium|firefox|webkit SITE_DIR SINGLE_FILE ` +
              "SCREENSHOT_DIR NATIVE_CASES");
  process.exit(2);
}
mkdirSync(shots, {recursive: true});
export const here = dirname(fileURLToPath(import.meta.url));

// The window's layout and its key scenarios, as every test of a real window
// reads them: tab-separated columns, "#" for a comment.
export const table = (name) => readFileSync(join(here, "..", name), "utf8").split("\n")
    .filter((line) => line !== "" && !line.startsWith("#"))
    .map((line) => line.split("\t").map((column) =>
      column.replace(/\\([tn\\])/g, (_, c) => (c === "t" ? "\t" : c === "n" ? "\n" : "\\"))));
export const layout = table("window_layout.tsv").map(([name, left, top, width, height, font, caption]) =>
  ({name, left: Number(left), top: Number(top), width: width === "" ? null : Number(width),
    height: height === "" ? null : Number(height), font: font === "" ? null : Number(font), caption}));
// On the page, Tab from the window's last control goes on into the lesson
// view, "rechenweg", and Shift+Tab from its first out of the page ("").
const pageFocus = {"Tab from Ende back to Edit1": "rechenweg", "Shift+Tab from Edit1 to Ende": ""};
export const scenarios = table("window_keys.tsv").map((row) => {
  const keys = row[6].split("+");
  return {what: row[0], before: {fields: row.slice(1, 5), focus: row[5]},
          modifiers: keys.slice(0, -1), key: keys.at(-1),
          after: {fields: row.slice(7, 11), focus: pageFocus[row[0]] ?? row[11]}};
});

let failures = 0;
export const check = (condition, what) => {
  if (!condition) {
    failures += 1;
    console.log(`FAILED: ${what}`);
  }
};
// Objects alike whatever the order of their keys, which WebDriver does not
// keep.
const sorted = (value) => JSON.stringify(value, (key, v) => (v && typeof v === "object" && !Array.isArray(v)
  ? Object.fromEntries(Object.entries(v).sort(([a], [b]) => (a < b ? -1 : 1))) : v));
export const equal = (actual, expected, what) =>
  check(sorted(actual) === sorted(expected),
        `${what}: ${JSON.stringify(actual)?.slice(0, 200)}, not ${JSON.stringify(expected)?.slice(0, 200)}`);

// The site on a server of the test's own, which it can take away.
const types = {".html": "text/html", ".js": "text/javascript", ".css": "text/css",
               ".svg": "image/svg+xml", ".woff2": "font/woff2", ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
               ".txt": "text/plain"};
// As a plain static server does with `lastModified`: a Last-Modified from
// the file's time, 304 for an unchanged file, and no Cache-Control. Its
// `fault`, once set, makes it a captive portal ("portal": a login page for
// every request) or lose a file ("404 NAME"); its `slow`, a file's name
// and a time (Date.now()'s), makes it answer for the file no sooner. Its
// `types` give other files' types, by their extension.
export const serve = (dir = siteDir, {lastModified = false, types: own = {}, host = "127.0.0.1"} = {}) =>
  new Promise((done) => {
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const slow = Object.entries(server.slow ?? {}).find(([name]) => fileOf(name) === path.slice(1));
    const wait = (slow?.[1] ?? 0) - Date.now();
    if (wait > 0) {
      setTimeout(() => server.emit("request", request, response), wait);
      return;
    }
    server.asked ??= {};
    server.asked[path.slice(1)] = (server.asked[path.slice(1)] ?? 0) + 1;
    // No network: the connection drops.
    if (server.fault === "down") {
      request.socket.destroy();
      return;
    }
    if (server.fault === "portal") {
      response.writeHead(200, {"Content-Type": "text/html"});
      response.end("<!DOCTYPE html><html><body><form>Anmelden im Schulnetz</form></body></html>");
      return;
    }
    if (server.fault?.startsWith("404 ") && fileOf(server.fault.slice(4)) === path.slice(1)) {
      response.writeHead(404, {"Content-Type": "text/html"});
      response.end("<!DOCTYPE html><html><body>Nicht gefunden</body></html>");
      return;
    }
    const file = resolve(dir, `.${path.endsWith("/") ? `${path}index.html` : path}`);
    try {
      const body = readFileSync(file);
      const headers = {"Content-Type": own[extname(file)] ?? types[extname(file)] ?? "application/octet-stream"};
      if (lastModified) {
        const modified = new Date(Math.floor(statSync(file).mtimeMs / 1000) * 1000);
        headers["Last-Modified"] = modified.toUTCString();
        const since = request.headers["if-modified-since"];
        if (since && new Date(since) >= modified) {
          response.writeHead(304, headers);
          response.end();
          return;
        }
      }
      response.writeHead(200, headers);
      // A file cut short, as while it is being uploaded: its first half,
      // for as many answers as `cut` says.
      if (server.cut?.[path.slice(1)] > 0) {
        server.cut[path.slice(1)] -= 1;
        response.end(body.subarray(0, body.length >> 1));
        return;
      }
      // A file that stops before a text of its own for a while, as over a
      // slow network.
      const [before, ms] = server.stall?.[path.slice(1)] ?? [];
      if (before) {
        const at = body.indexOf(before);
        response.write(body.subarray(0, at));
        setTimeout(() => response.end(body.subarray(at)), ms);
        return;
      }
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  server.listen(0, host, () => done(server));
});

const profile = mkdtempSync(join(tmpdir(), `heron-${browserName}-`));
const root = process.getuid?.() === 0;
export const launch = (language) => browserName === "webkit" ? launchWebKit(language) : browserName === "firefox"
  ? puppeteer.launch({browser: "firefox", executablePath: "/usr/bin/firefox-esr", headless: true,
                            userDataDir: profile,
                            extraPrefsFirefox: {"intl.accept_languages": "de-DE",
                                                "browser.shell.checkDefaultBrowser": false,
                                                "network.captive-portal-service.enabled": false}})
  : puppeteer.launch({executablePath: "/usr/bin/chromium", headless: true, userDataDir: profile,
                      args: [...(root ? ["--no-sandbox"] : []), "--disable-gpu", "--no-first-run",
                             "--disable-background-networking", "--disable-component-update",
                             "--disable-sync", "--lang=de-DE"]});
export const browser = await launch("de-DE");
// What the driver can do besides driving keys, pointer and scripts.
export const can = browser.can ?? {deviceScaleFactor: true, touch: true, forcedColors: browserName === "chromium",
                            scriptBeforePage: true, languageChange: true, requests: true, frames: true,
                            pdf: browserName === "chromium", accessibilityTree: browserName === "chromium",
                            clipboard: true};

// Every request any page makes to another origin than its own; the page
// makes none.
export const offsite = new Set();
// This machine as a school's server is: an address of its own other than
// the loopback's, as another computer would reach it, if it has one.
export const otherHost = Object.values(networkInterfaces()).flat()
  .find((address) => address.family === "IPv4" && !address.internal)?.address;
can.otherHost = otherHost !== undefined;
const ownOrigin = (url) => /^(data|blob|file):/.test(url) || ["127.0.0.1", otherHost].includes(new URL(url).hostname);

// A new tab whose pages speak German until a test says otherwise, noting
// what their Content-Security-Policy refused and every request to another
// origin; what a page raises fails the test (as it does for the pages it
// frames, where `raised` names them so).
// Firefox reports as the page's errors what the browser did for it where a
// test makes the server fail on purpose (`faulty`): a part refused for its
// hash, a load its service worker could not answer, a missing worker, a
// part refused to a frame without an origin.
const browserReports = /Loading Worker from|integrity attribute match|FetchEvent\.respondWith\(\) that rejected|Cross-Origin Request Blocked|not eligible for integrity checks/;
export const newPage = async ({missing = false, faulty = false, width = 1024, height = 768,
                               raised = "the page"} = {}) => {
  const page = await browser.newPage();
  page.on("pageerror", (error) => {
    const reported = (missing && /Loading Worker from/.test(error.message)) ||
                     (faulty && browserReports.test(error.message));
    if (!reported) check(false, `${raised} raised: ${error.message}`);
  });
  page.on("request", (request) => {
    if (!ownOrigin(request.url())) offsite.add(request.url().slice(0, 100));
  });
  await page.setViewport({width, height});
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(Navigator.prototype, "language",
                          {configurable: true, get: () => window.heronLanguage ?? "de-DE"});
    window.heronRefused = [];
    addEventListener("securitypolicyviolation",
                     (event) => window.heronRefused.push(`${event.violatedDirective} ${event.blockedURI}`));
  });
  return page;
};
// Such a page with the window up.
export const open = async (url, {missing = false, faulty = false} = {}) => {
  const page = await newPage({missing, faulty});
  await page.goto(url);
  await page.waitForSelector("html[data-ready]", {timeout: 20000});
  return page;
};
export const value = (page, id) => page.$eval(`#${id}`, (e) => e.value);
export const focused = (page) => page.evaluate(() => document.activeElement?.id ?? "");
export const fill = async (page, radicand, places) => {
  await page.evaluate((r, p) => {
    document.getElementById("Edit1").value = r;
    document.getElementById("Edit2").value = p;
  }, radicand, places);
};
export const key = async (page, name, ...held) => {
  for (const modifier of held) await page.keyboard.down(modifier);
  await page.keyboard.press(name);
  for (const modifier of held.reverse()) await page.keyboard.up(modifier);
};
export const settle = (ms = 150) => new Promise((done) => setTimeout(done, ms));
export const until = async (page, test, what, timeout = 5000) => {
  try {
    await page.waitForFunction(test, {timeout, polling: 20});
    return true;
  } catch {
    check(false, `waited in vain: ${what}`);
    return false;
  }
};
// What Ctrl+C in the open error box copies: its whole text.
export const copiedFromBox = (page) => page.evaluate(() => {
  const copy = new ClipboardEvent("copy", {clipboardData: new DataTransfer(), bubbles: true, cancelable: true});
  document.querySelector("#error .ok").dispatchEvent(copy);
  return copy.clipboardData.getData("text/plain");
});

// Waits for the results of a command to show.
export const shows = async (page, root, count, what) => {
  const end = Date.now() + 5000;
  let seen = [];
  while (Date.now() < end) {
    seen = [await value(page, "Edit3"), await value(page, "Edit4")];
    if (seen[0] === root && seen[1] === count) return true;
    await settle(20);
  }
  check(false, `${what}: Edit3 "${seen[0]}", Edit4 "${seen[1]}", not "${root}", "${count}"`);
  return false;
};
export const focusOn = async (page, id) => {
  await page.focus(`#${id}`);
  await settle(30);
};
export const shot = (page, name) => page.screenshot({path: join(shots, `${browserName}-${name}.png`)});

// Ends the program by `act`: "ended" when the page says so, "closed" when
// the browser let the page close its tab, else "still open".
// Whether the browser let the page close its window.
export const isGone = async (page) => page.isClosed() ||
  (browserName === "webkit" && (await page.session.getAllWindowHandles().catch(() => [])).length === 0);
export const ends = async (page, act) => {
  try {
    await act();
    await page.waitForFunction(
        () => !document.getElementById("Form1") && !document.getElementById("ended").hidden,
        {timeout: 5000, polling: 20});
    return "ended";
  } catch {
    await settle(200);
    return (await isGone(page)) ? "closed" : "still open";
  }
};

// The lesson view's rows as shown, once it has followed the last result: each
// cell's own text, and the fractions under the sides.
export const lessonRows = (page) => page.$$eval("#lesson-table tbody tr[data-row]",
                                                (rows) => rows.map((row) => [...row.cells].map((cell) => cell.firstChild?.textContent ?? "")));
export const lessonFractions = (page) => page.$$eval("#lesson-table tbody tr[data-row]",
  (rows) => rows.map((row) => [...row.querySelectorAll(".fraction")].map((span) => span.textContent)));
// The lesson part comes after the window's: on a busy machine its compile may
// take a while, which is no fault of the page.
export const lessonDrawn = (page) => until(page, () => !document.documentElement.dataset.lessonDue,
                                           "the lesson view drawn", 20000);

// Computes by Enter in Edit1, and gives the text of the box the compute
// opened (then closed), or "".
export const computed = async (page, radicand, places) => {
  await fill(page, radicand, places);
  await page.evaluate(() => { document.getElementById("Edit4").value = "\u2013"; });
  await focusOn(page, "Edit1");
  await key(page, "Enter");
  await page.waitForFunction(() => document.querySelector("[role=alertdialog]") ||
                                   document.getElementById("Edit4").value !== "\u2013",
                             {timeout: 20000, polling: 10});
  await lessonDrawn(page);
  if (await page.evaluate(() => document.querySelector("[role=alertdialog]") !== null)) {
    const text = await boxText(page);
    await closeBox(page);
    return text;
  }
  return "";
};

// A step, and what it needs of the driver besides keys, pointer and scripts.
const steps = [];
export const step = (name, run, needs = []) => steps.push([name, run, needs]);

export const site = (server) => `http://${server.address().address}:${server.address().port}/heron.html`;
export const server = await serve();


// What axe-core finds wrong with the page as it is, brought in as the
// browser's own tools do, past the page's Content-Security-Policy.
export const axeSource = readFileSync(join(here, "node_modules", "axe-core", "axe.min.js"), "utf8");

export const axeOn = async (page) => {
  if (!(await page.evaluate(() => typeof axe !== "undefined"))) await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const result = await axe.run(document);
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
  });
};


// The site with some of its files changed, on a server of its own: a text
// in place of each file named (or its bytes, from {bytes}), or no such file
// for null. The worker's script "worker.js" stands in the page.
const workerScript = /(<script type="text\/plain" id="heron-worker">\n)([^]*?)(<\/script>\n)/;
export const variant = async (changes) => {
  const dir = mkdtempSync(join(tmpdir(), "heron-variant-"));
  cpSync(siteDir, dir, {recursive: true});
  for (const [source, text] of Object.entries(changes)) {
    const name = fileOf(source);
    if (name === "worker.js") {
      const page = readFileSync(join(dir, "heron.html"), "utf8");
      writeFileSync(join(dir, "heron.html"), page.replace(workerScript, (_, open, script, close) =>
        text === null ? "" : open + text(script) + close));
    } else if (text === null) rmSync(join(dir, name));
    else if (text.bytes) writeFileSync(join(dir, name), text.bytes(readFileSync(join(dir, name))));
    else writeFileSync(join(dir, name), text(readFileSync(join(dir, name), "utf8")));
  }
  const own = await serve(dir);
  own.on("close", () => rmSync(dir, {recursive: true, force: true}));
  return own;
};

// A server stopped without waiting for the browser to let go of its
// connections.
export const stop = (server) => {
  server.closeAllConnections();
  return new Promise((done) => server.close(done));
};

// The box's message as read, without the marks that isolate its quoted
// field text (shown whole by their own test).
export const boxText = (page) => page.$eval("#error-text", (e) => e.textContent);

export const closeBox = async (page) => {
  await key(page, "Enter");
  await until(page, () => !document.querySelector("[role=alertdialog]"), "the box closes");
};

// Runs the steps the file registered, then ends: every request any page
// made went to its own origin, and the exit code is the verdict.
export const run = async () => {
  const only = process.env.HERON_STEPS?.split(",");
  for (const [name, test, needs] of steps.filter(([name]) => !only || only.includes(name))) {
    const missing = needs.filter((need) => !can[need]);
    if (missing.length > 0) {
      console.log(`${browserName} ${name}: not here, the driver lacks ${missing.join(", ")}`);
      continue;
    }
    const before = failures;
    const start = Date.now();
    try {
      await test();
    } catch (error) {
      check(false, `${name}: ${error.stack}`);
    }
    console.log(`${browserName} ${name}: ${failures === before ? "ok" : "FAILED"} (${Date.now() - start} ms)`);
  }
  equal([...offsite], [], "requests to other origins");
  server.close();
  await browser.close();
  rmSync(profile, {recursive: true, force: true});
  console.log(failures === 0 ? "all passed" : `${failures} failed`);
  process.exit(failures === 0 ? 0 : 1);
};
