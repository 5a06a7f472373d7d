// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the page in Debian's Chromium or Firefox ESR (headless, through
// puppeteer) or WebKitGTK (under a display, through WebKitWebDriver) as a
// user would: the layout against the design, the keys, the boxes, a long
// run, a change of language, the end, the single file from file://, the
// page offline after one visit, the case tables through the fields against
// the native case runner, and axe-core's checks; it writes screenshots. One
// suite for the three browsers: a step that needs what a driver cannot do
// says so and leaves that browser out.
//
//   node page_test.mjs chromium|firefox|webkit SITE_DIR SINGLE_FILE SCREENSHOT_DIR NATIVE_CASES
import {createServer} from "node:http";
import {cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, utimesSync,
        writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {dirname, extname, join, resolve} from "node:path";
import {spawnSync} from "node:child_process";
import {fileURLToPath, pathToFileURL} from "node:url";
import puppeteer from "puppeteer-core";
import {launchWebKit} from "./webdriver_page.mjs";

const [browserName, siteDir, singleFile, shots, nativeCases] = process.argv.slice(2);
if (!nativeCases || !["chromium", "firefox", "webkit"].includes(browserName)) {
  console.log("usage: node page_test.mjs chromium|firefox|webkit SITE_DIR SINGLE_FILE SCREENSHOT_DIR " +
              "NATIVE_CASES");
  process.exit(2);
}
mkdirSync(shots, {recursive: true});
const here = dirname(fileURLToPath(import.meta.url));

// The window's layout and its key scenarios, as every test of a real window
// reads them: tab-separated columns, "#" for a comment.
const table = (name) => readFileSync(join(here, "..", name), "utf8").split("\n")
    .filter((line) => line !== "" && !line.startsWith("#"))
    .map((line) => line.split("\t").map((column) =>
      column.replace(/\\([tn\\])/g, (_, c) => (c === "t" ? "\t" : c === "n" ? "\n" : "\\"))));
const layout = table("window_layout.tsv").map(([name, left, top, width, height, font, caption]) =>
  ({name, left: Number(left), top: Number(top), width: width === "" ? null : Number(width),
    height: height === "" ? null : Number(height), font: font === "" ? null : Number(font), caption}));
const scenarios = table("window_keys.tsv").map((row) => {
  const keys = row[6].split("+");
  return {what: row[0], before: {fields: row.slice(1, 5), focus: row[5]},
          modifiers: keys.slice(0, -1), key: keys.at(-1), after: {fields: row.slice(7, 11), focus: row[11]}};
});

let failures = 0;
const check = (condition, what) => {
  if (!condition) {
    failures += 1;
    console.log(`FAILED: ${what}`);
  }
};
// Objects alike whatever the order of their keys, which WebDriver does not
// keep.
const sorted = (value) => JSON.stringify(value, (key, v) => (v && typeof v === "object" && !Array.isArray(v)
  ? Object.fromEntries(Object.entries(v).sort(([a], [b]) => (a < b ? -1 : 1))) : v));
const equal = (actual, expected, what) =>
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
// and a time (Date.now()'s), makes it answer for the file no sooner.
const serve = (dir = siteDir, {lastModified = false} = {}) => new Promise((done) => {
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const wait = (server.slow?.[path.slice(1)] ?? 0) - Date.now();
    if (wait > 0) {
      setTimeout(() => server.emit("request", request, response), wait);
      return;
    }
    if (server.fault === "portal") {
      response.writeHead(200, {"Content-Type": "text/html"});
      response.end("<!DOCTYPE html><html><body><form>Anmelden im Schulnetz</form></body></html>");
      return;
    }
    if (server.fault === `404 ${path.slice(1)}`) {
      response.writeHead(404, {"Content-Type": "text/html"});
      response.end("<!DOCTYPE html><html><body>Nicht gefunden</body></html>");
      return;
    }
    const file = resolve(dir, `.${path.endsWith("/") ? `${path}index.html` : path}`);
    try {
      const body = readFileSync(file);
      const headers = {"Content-Type": types[extname(file)] ?? "application/octet-stream"};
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
  server.listen(0, "127.0.0.1", () => done(server));
});

const profile = mkdtempSync(join(tmpdir(), `heron-${browserName}-`));
const root = process.getuid?.() === 0;
const launch = (language) => browserName === "webkit" ? launchWebKit(language) : browserName === "firefox"
  ? puppeteer.launch({browser: "firefox", executablePath: "/usr/bin/firefox-esr", headless: true,
                            userDataDir: profile,
                            extraPrefsFirefox: {"intl.accept_languages": "de-DE",
                                                "browser.shell.checkDefaultBrowser": false,
                                                "network.captive-portal-service.enabled": false}})
  : puppeteer.launch({executablePath: "/usr/bin/chromium", headless: true, userDataDir: profile,
                      args: [...(root ? ["--no-sandbox"] : []), "--disable-gpu", "--no-first-run",
                             "--disable-background-networking", "--disable-component-update",
                             "--disable-sync", "--lang=de-DE"]});
const browser = await launch("de-DE");
// What the driver can do besides driving keys, pointer and scripts.
const can = browser.can ?? {deviceScaleFactor: true, touch: true, forcedColors: browserName === "chromium",
                            scriptBeforePage: true, languageChange: true, requests: true};

// Every request any page makes to another origin than its own; the page
// makes none.
const offsite = new Set();
const ownOrigin = (url) => /^(data|blob|file):/.test(url) || new URL(url).hostname === "127.0.0.1";

// A page with the window up; its language is German until a test says
// otherwise. It notes what its Content-Security-Policy refused.
const open = async (url, {missing = false} = {}) => {
  const page = await browser.newPage();
  page.on("pageerror", (error) => {
    // Firefox reports a missing worker's script as the page's error.
    if (!(missing && /Loading Worker from/.test(error.message))) check(false, `the page raised: ${error.message}`);
  });
  page.on("request", (request) => {
    if (!ownOrigin(request.url())) offsite.add(request.url().slice(0, 100));
  });
  await page.setViewport({width: 1024, height: 768});
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(Navigator.prototype, "language",
                          {configurable: true, get: () => window.heronLanguage ?? "de-DE"});
    window.heronRefused = [];
    addEventListener("securitypolicyviolation",
                     (event) => window.heronRefused.push(`${event.violatedDirective} ${event.blockedURI}`));
  });
  await page.goto(url);
  await page.waitForSelector("html[data-ready]", {timeout: 20000});
  return page;
};
const value = (page, id) => page.$eval(`#${id}`, (e) => e.value);
const focused = (page) => page.evaluate(() => document.activeElement?.id ?? "");
const fill = async (page, radicand, places) => {
  await page.evaluate((r, p) => {
    document.getElementById("Edit1").value = r;
    document.getElementById("Edit2").value = p;
  }, radicand, places);
};
const key = async (page, name, ...held) => {
  for (const modifier of held) await page.keyboard.down(modifier);
  await page.keyboard.press(name);
  for (const modifier of held.reverse()) await page.keyboard.up(modifier);
};
const settle = (ms = 150) => new Promise((done) => setTimeout(done, ms));
const until = async (page, test, what, timeout = 5000) => {
  try {
    await page.waitForFunction(test, {timeout, polling: 20});
    return true;
  } catch {
    check(false, `waited in vain: ${what}`);
    return false;
  }
};
// What Ctrl+C in the open error box copies: its whole text.
const copiedFromBox = (page) => page.evaluate(() => {
  const copy = new ClipboardEvent("copy", {clipboardData: new DataTransfer(), bubbles: true, cancelable: true});
  document.querySelector("#error .ok").dispatchEvent(copy);
  return copy.clipboardData.getData("text/plain");
});

// Waits for the results of a command to show.
const shows = async (page, root, count, what) => {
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
const focusOn = async (page, id) => {
  await page.focus(`#${id}`);
  await settle(30);
};
const shot = (page, name) => page.screenshot({path: join(shots, `${browserName}-${name}.png`)});

// Ends the program by `act`: "ended" when the page says so, "closed" when
// the browser let the page close its tab, else "still open".
// Whether the browser let the page close its window.
const isGone = async (page) => page.isClosed() ||
  (browserName === "webkit" && (await page.session.getAllWindowHandles().catch(() => [])).length === 0);
const ends = async (page, act) => {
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

// A step, and what it needs of the driver besides keys, pointer and scripts.
const steps = [];
const step = (name, run, needs = []) => steps.push([name, run, needs]);

const site = (server) => `http://127.0.0.1:${server.address().port}/heron.html`;
const server = await serve();

step("layout", async () => {
  const page = await open(site(server));
  const form1 = layout.find((placed) => placed.name === "Form1");
  const window = await page.$eval("#Form1", (e) => {
    const r = e.getBoundingClientRect();
    return [r.left, r.top, r.width, r.height];
  });
  equal(window, [form1.left, form1.top, form1.width, form1.height], "the window's outer place and size");
  equal(await page.title(), form1.caption, "the page's title");
  equal(await page.$eval("#Form1 .caption", (e) => e.textContent), form1.caption, "the caption");
  for (const placed of layout.filter((each) => each.name !== "Form1")) {
    const at = await page.evaluate((name) => {
      const extent = document.querySelector(".extent").getBoundingClientRect();
      const element = document.getElementById(name);
      const r = element.getBoundingClientRect();
      return {place: [r.left - extent.left, r.top - extent.top, r.width, r.height], right: r.right - extent.left,
              text: element.textContent, font: getComputedStyle(element).fontSize};
    }, placed.name);
    const place = placed.width === null ? at.place.slice(0, 2) : at.place;
    equal(place, [placed.left, placed.top, ...(placed.width === null ? [] : [placed.width, placed.height])],
          `${placed.name}'s place and size`);
    equal(at.font, `${placed.font}px`, `${placed.name}'s font`);
    equal(at.text, placed.caption.replace("&", ""), `${placed.name}'s caption`);
    check(at.right <= 361, `${placed.name} ends within the controls' extent`);
  }
  const clear = await page.evaluate(() => {
    const right = (id) => document.getElementById(id).getBoundingClientRect().right;
    const left = (id) => document.getElementById(id).getBoundingClientRect().left;
    return [right("Label3") < left("Edit2"), right("Label6") < left("Edit4")];
  });
  equal(clear, [true, true], "the labels clear of the fields to their right");
  const styles = await page.evaluate(() => ({
    client: getComputedStyle(document.querySelector(".client")).backgroundColor,
    button: getComputedStyle(document.getElementById("BitBtn2")).fontSize,
    edit: getComputedStyle(document.getElementById("Edit1")).fontSize,
    font: document.fonts.check('16px "Heron Sans"'),
    fields: ["Edit1", "Edit2", "Edit3", "Edit4"].map((id) => document.getElementById(id).value),
    mnemonics: ["BitBtn1", "BitBtn2", "BitBtn3"].map((id) => document.querySelector(`#${id} u`).textContent),
    scrolls: (() => {
      const c = document.querySelector(".client");
      return c.scrollWidth > c.clientWidth || c.scrollHeight > c.clientHeight;
    })(),
  }));
  equal(styles, {client: "rgb(192, 220, 192)", button: "11px", edit: "16px", font: true,
                 fields: ["", "", "", ""], mnemonics: ["L", "B", "E"], scrolls: false},
        "colours, fonts, mnemonics, empty fields");
  equal(await focused(page), "Edit1", "the focus on opening");
  equal(await page.$eval("#BitBtn2", (e) => e.classList.contains("default")), true,
        "Berechnen drawn as the default button");
  await shot(page, "window");
  // Smaller than the controls' extent: scroll bars; larger: nothing moves.
  const scrolled = await page.evaluate(() => {
    const form = document.getElementById("Form1");
    const client = document.querySelector(".client");
    const before = document.getElementById("Edit3").getBoundingClientRect().left -
                   client.getBoundingClientRect().left;
    form.style.width = "300px";
    form.style.height = "150px";
    const small = client.scrollWidth > client.clientWidth && client.scrollHeight > client.clientHeight;
    form.style.width = "800px";
    form.style.height = "600px";
    const large = client.scrollWidth > client.clientWidth || client.scrollHeight > client.clientHeight;
    const after = document.getElementById("Edit3").getBoundingClientRect().left -
                  client.getBoundingClientRect().left;
    const width = document.getElementById("Edit3").getBoundingClientRect().width;
    return [small, large, before === after, width];
  });
  equal(scrolled, [true, false, true, 329], "scroll bars below the extent, controls never moved");
  // Moved by its title bar, maximised to fill the page, minimised to a button.
  await page.evaluate(() => {
    const form = document.getElementById("Form1");
    form.style.width = "425px";
    form.style.height = "266px";
  });
  await page.mouse.move(300, 124);
  await page.mouse.down();
  await page.mouse.move(350, 154, {steps: 4});
  await page.mouse.up();
  equal(await page.$eval("#Form1", (e) => [e.offsetLeft, e.offsetTop]), [292, 144], "moved by its title bar");
  await page.click("#Form1 .maximise");
  equal(await page.$eval("#Form1", (e) => [e.offsetWidth, e.offsetHeight]), [1024, 768], "maximised");
  await page.click("#Form1 .maximise");
  await page.click("#Form1 .minimise");
  equal(await page.evaluate(() => [document.getElementById("Form1").hidden,
                                   document.querySelector("#taskbar .task").textContent]),
        [true, "heron"], "minimised to a button with the title");
  await page.click("#taskbar .task");
  equal(await page.$eval("#Form1", (e) => e.hidden), false, "restored from that button");
  await page.close();
});

const keyNames = {Enter: "Enter", Escape: "Escape", Space: " ", Tab: "Tab", Shift: "Shift", Ctrl: "Control",
                  Alt: "Alt"};
step("keys", async () => {
  const page = await open(site(server));
  const state = () => page.evaluate(() => ({
    fields: ["Edit1", "Edit2", "Edit3", "Edit4"].map((id) => document.getElementById(id).value),
    focus: document.activeElement?.id ?? ""}));
  for (const {what, before, modifiers, key: pressed, after} of scenarios) {
    await page.evaluate((fields) => fields.forEach((text, n) => {
      document.getElementById(`Edit${n + 1}`).value = text;
    }), before.fields);
    await focusOn(page, before.focus);
    await key(page, keyNames[pressed] ?? `Key${pressed}`, ...modifiers.map((name) => keyNames[name]));
    // Where nothing is to change, the time to change it all the same.
    if (JSON.stringify(after) === JSON.stringify(before)) await settle();
    const end = Date.now() + 5000;
    let seen = await state();
    while (JSON.stringify(seen) !== JSON.stringify(after) && Date.now() < end) {
      await settle(20);
      seen = await state();
    }
    equal(seen, after, what);
  }
  // Tabbing into a field selects its text; a click places the caret.
  await focusOn(page, "Edit1");
  await page.$eval("#Edit2", (e) => { e.value = "123"; });
  await key(page, "Tab");
  equal(await page.$eval("#Edit2", (e) => [e.selectionStart, e.selectionEnd]), [0, 3], "Tab selects all");
  await page.keyboard.type("7");
  equal(await value(page, "Edit2"), "7", "typing replaces the selection");
  await page.$eval("#Edit3", (e) => { e.value = "456"; });
  await page.click("#Edit3", {offset: {x: 5, y: 14}});
  await settle(50);
  equal(await page.$eval("#Edit3", (e) => e.selectionStart === e.selectionEnd), true, "a click selects nothing");
  // The default frame follows the focus.
  await focusOn(page, "BitBtn1");
  equal(await page.$$eval(".button.default", (e) => e.map((b) => b.id)), ["BitBtn1"], "Enter's target on Löschen");
  await focusOn(page, "Edit2");
  equal(await page.$$eval(".button.default", (e) => e.map((b) => b.id)), ["BitBtn2"], "Enter's target from a field");
  // B alone is typed.
  await page.$eval("#Edit2", (e) => { e.value = "1"; e.setSelectionRange(1, 1); });
  await page.keyboard.type("b");
  equal(await value(page, "Edit2"), "1b", "b alone is typed");
  // A click on Löschen leaves the focus there.
  await fill(page, "2", "2");
  await page.click("#BitBtn1");
  await until(page, () => document.getElementById("Edit1").value === "1", "a click on Löschen");
  equal(await focused(page), "BitBtn1", "the focus after a click on Löschen");
  // Enter on Ende ends the program: the window goes, or the tab with it.
  await focusOn(page, "BitBtn3");
  check(await ends(page, () => key(page, "Enter")) !== "still open", "Enter on Ende ends the program");
  if (!(await isGone(page))) await page.close();
});

step("errors", async () => {
  const page = await open(site(server));
  await fill(page, "2", "2");
  await key(page, "Enter");
  await shows(page, "1,41", "3", "before the errors");
  await fill(page, "abc", "2");
  await key(page, "Enter");
  await until(page, () => document.querySelector("[role=alertdialog]"), "the error box");
  const box = await page.evaluate(() => ({
    text: document.getElementById("error-text").textContent,
    caption: document.getElementById("error-caption").textContent,
    inert: document.getElementById("Form1").inert,
    buttons: [...document.querySelectorAll("#error button")].map((b) => b.textContent),
    focus: document.activeElement.textContent,
  }));
  equal(box, {text: "'abc' ist kein gültiger Gleitkommawert.", caption: "heron", inert: true,
              buttons: ["OK"], focus: "OK"}, "the error box");
  await shot(page, "error");
  // The window takes no input meanwhile; Enter closes the box.
  await page.click("#BitBtn1").catch(() => {});
  equal(await value(page, "Edit1"), "abc", "a click on the window while the box is open");
  await key(page, "Enter");
  await until(page, () => !document.querySelector("[role=alertdialog]"), "Enter closes the box");
  equal(await focused(page), "Edit1", "the focus back after the box");
  // Two failing commands give two boxes; Escape and Space close them too.
  for (const [radicand, places, message, closer] of
       [["2", "", "'' ist kein gültiger Integerwert.", "Escape"],
        ["-1", "2", "Gleitkommadivision durch Null.", " "]]) {
    await fill(page, radicand, places);
    await key(page, "Enter");
    await until(page, () => document.querySelector("[role=alertdialog]"), `the box of ${message}`);
    equal(await page.$eval("#error-text", (e) => e.textContent), message, "the box's message");
    await key(page, closer);
    await until(page, () => !document.querySelector("[role=alertdialog]"), `${closer} closes the box`);
  }
  equal([await value(page, "Edit3"), await value(page, "Edit4")], ["1,41", "3"], "a failing command writes nothing");
  // A lone surrogate is quoted as U+FFFD, and the characters around it stay.
  for (const [typed, quoted] of [["\uD800abc", "\uFFFDabc"], ["a\uDC00bc", "a\uFFFDbc"],
                                 ["abc\uD800", "abc\uFFFD"], ["\uDC00\uD800", "\uFFFD\uFFFD"],
                                 ["\uD83D\uDE00", "\uD83D\uDE00"]]) {
    await fill(page, typed, "2");
    await key(page, "Enter");
    await until(page, () => document.querySelector("[role=alertdialog]"), "the box of a lone surrogate");
    equal(await page.$eval("#error-text", (e) => e.textContent), `'${quoted}' ist kein gültiger Gleitkommawert.`,
          `the box of ${JSON.stringify(typed)}`);
    await key(page, "Enter");
    await until(page, () => !document.querySelector("[role=alertdialog]"), "the box closes");
  }
  // A megabyte: shortened in a box that fits the page, whole in its details.
  await page.$eval("#Edit1", (e) => { e.value = `${"7".repeat(1 << 20)}x`; });
  await key(page, "Enter");
  await until(page, () => document.querySelector("[role=alertdialog]"), "the box of a megabyte", 20000);
  const big = await page.evaluate(() => {
    const box = document.getElementById("error").getBoundingClientRect();
    const typed = document.getElementById("Edit1").value;
    return {fits: box.left >= 0 && box.top >= 0 && box.right <= innerWidth && box.bottom <= innerHeight,
            shown: document.getElementById("error").textContent.length < 1000,
            held: typed.length};
  });
  big.whole = await copiedFromBox(page) ===
              `'${await value(page, "Edit1")}' ist kein gültiger Gleitkommawert.`;
  // WebKit's fields hold 524288 characters at most, whatever the page says.
  equal(big, {fits: true, shown: true, whole: true, held: browserName === "webkit" ? 524288 : (1 << 20) + 1},
        "the box of a megabyte");
  await key(page, "Enter");
  await page.close();
});

step("long run", async () => {
  const page = await open(site(server));
  await fill(page, "2", "2");
  await key(page, "Enter");
  await shows(page, "1,41", "3", "before the long run");
  // A screen reader hears the result; the focus stays in the field.
  equal(await page.evaluate(() => {
    const region = document.getElementById("announcement");
    return [region.getAttribute("aria-live"), region.textContent, document.activeElement.id];
  }), ["polite", "Die Wurzel ist 1,41. Dazu brauchte das Programm 3 Schleifen.", "Edit1"],
        "the result in the live region");
  await fill(page, "-2", "0");  // wanders for some hundred million loops
  const asked = Date.now();
  await key(page, "Enter");
  if (await until(page, () => document.getElementById("progress"), "the progress box")) {
    check(Date.now() - asked >= 400, "the progress box opens after half a second");
    const count = () => page.$eval("#progress-text", (e) => Number(e.textContent.split("\n")[1].split(" ")[0].replace(/\D/g, "")));
    const text = await page.$eval("#progress-text", (e) => e.textContent);
    check(/^Die Wurzel wird berechnet …\n[0-9.]+ Schleifen bisher$/.test(text), `the progress text: ${text}`);
    const first = await count();
    await settle(400);
    check(await count() > first, "the count goes on");
    const valueText = await page.$eval("#progress progress", (e) => e.getAttribute("aria-valuetext"));
    check(/^[0-9.]+ Schleifen bisher$/.test(valueText ?? ""), `the progress bar's value: ${valueText}`);
    equal(await page.evaluate(() => [document.getElementById("Form1").inert,
                                     document.getElementById("progress-caption").textContent]),
          [true, "heron"], "the window takes no input meanwhile; the caption");
    await shot(page, "progress");
    // The page goes on answering meanwhile, well before the run could end.
    const before = Date.now();
    await page.evaluate(() => document.getElementById("Edit1").value);
    check(Date.now() - before < 3000, "the page answers during the run");
    await key(page, "Escape");
    await until(page, () => !document.getElementById("progress"), "Escape cancels");
    await settle();
    equal(await page.evaluate(() => !document.querySelector("[role=alertdialog]")), true, "a cancel shows no box");
    equal([await value(page, "Edit1"), await value(page, "Edit3"), await value(page, "Edit4")],
          ["-2", "1,41", "3"], "a cancel leaves every field");
  }
  // The button cancels too, and a new worker is ready for the next command.
  await focusOn(page, "Edit1");
  await key(page, "Enter");
  if (await until(page, () => document.getElementById("progress"), "the progress box again")) {
    equal(await page.$eval("#progress .cancel", (e) => e.textContent), "Abbrechen", "the cancel button");
    await page.click("#progress .cancel");
    await until(page, () => !document.getElementById("progress"), "Abbrechen cancels");
  }
  await fill(page, "0", "322");
  await key(page, "Enter");
  await shows(page, "0", "1072", "the next command after a cancel");
  await page.close();
});

step("language", async () => {
  const page = await open(site(server));
  await fill(page, "2,25", "1");
  await key(page, "Enter");
  await shows(page, "1,5", "2", "in German");
  await page.evaluate(() => {
    window.heronLanguage = "en-US";
    dispatchEvent(new Event("languagechange"));
  });
  await fill(page, "2.25", "1");
  await key(page, "Enter");
  await shows(page, "1.5", "2", "after the change to English");
  await page.close();
}, ["languageChange"]);

step("ending", async () => {
  for (const closer of ["#BitBtn3", "#Form1 .close"]) {
    const page = await open(site(server));
    const how = await ends(page, () => page.click(closer));
    check(how !== "still open", `${closer} ends the program`);
    if (how !== "ended") {
      console.log(`  ${closer}: ${how}`);
      continue;
    }
    equal(await page.$eval("#ended p", (e) => e.textContent), "Das Programm ist beendet.",
          `${closer}: the page says that the program has ended`);
    await page.click("#start-again");
    // The new page, not the ended one.
    await page.waitForFunction(() => document.getElementById("Form1") && document.documentElement.dataset.ready,
                               {timeout: 20000});
    equal(await focused(page), "Edit1", "started again");
    await page.close();
  }
});

step("accessibility", async () => {
  const page = await open(site(server));
  const run = () => axeOn(page);
  equal(await run(), [], "axe-core on the window");
  equal(await page.$eval("#Edit1", (e) => e.getAttribute("aria-label")), "Wurzel aus", "Edit1's name");
  equal(await page.$eval("#BitBtn2", (e) => e.getAttribute("aria-keyshortcuts")), "Alt+B", "Berechnen's mnemonic");
  // A touch keyboard with the minus sign and the "E", whose Enter says "go".
  equal(await page.$$eval(".edit", (fields) => fields.map((e) => [e.getAttribute("inputmode"),
                                                                   e.getAttribute("enterkeyhint")])),
        Array(4).fill(["text", "go"]), "the fields' touch keyboard");
  await fill(page, "abc", "2");
  await key(page, "Enter");
  await until(page, () => document.querySelector("[role=alertdialog]"), "the error box for axe-core");
  equal(await run(), [], "axe-core with the error box");
  await page.close();
});

// Waits until the page's service worker keeps it and answers for it.
const keptByItsWorker = (page) =>
  until(page, () => navigator.serviceWorker.controller !== null, "the page kept by its service worker", 20000);

step("offline", async () => {
  const own = await serve();
  const page = await open(site(own));
  await keptByItsWorker(page);
  await stop(own);
  await page.reload();
  await page.waitForSelector("html[data-ready]", {timeout: 20000});
  await fill(page, "2", "2");
  await key(page, "Enter");
  await shows(page, "1,41", "3", "offline after one visit");
  await page.close();
});

// After one visit, a captive portal or a file lost on the server leaves the
// kept release in use; a server that cannot give the release whole leaves
// the page working online and saying, once, that offline use is not there.
step("offline faults", async () => {
  const own = await serve();
  const page = await open(site(own));
  await keptByItsWorker(page);
  for (const fault of ["portal", "404 page.js", "404 heron-module.wasm", "portal"]) {
    own.fault = fault;
    await page.reload();
    await page.waitForSelector("html[data-ready]", {timeout: 20000});
    await fill(page, "2", "2");
    await key(page, "Enter");
    await shows(page, "1,41", "3", `the kept release behind "${fault}"`);
  }
  await page.close();
  await stop(own);

  const lacking = await variant({"LICENSE.txt": null});
  const online = await open(site(lacking));
  await until(online, () => document.getElementById("no-offline"), "the word that offline use is not there", 20000);
  equal(await online.evaluate(() => [document.querySelectorAll("#no-offline").length,
                                      document.getElementById("no-offline").textContent]),
        [1, "Ohne Netz lässt sich die Seite hier nicht öffnen: der Browser konnte sie nicht dafür speichern. " +
            "Mit Netz geht alles wie gewohnt."], "what the page says without offline use");
  await fill(online, "2", "2");
  await key(online, "Enter");
  await shows(online, "1,41", "3", "online without offline use");
  await online.close();
  await stop(lacking);
});

// A release on a server that lets the browser's cache keep files by their
// age: one reload after the next release is on it shows the next release.
step("update", async () => {
  const dir = mkdtempSync(join(tmpdir(), "heron-release-"));
  cpSync(siteDir, dir, {recursive: true});
  const age = (days) => {
    const when = new Date(Date.now() - days * 86400000);
    for (const name of readdirSync(dir)) utimesSync(join(dir, name), when, when);
  };
  age(30);
  const own = await serve(dir, {lastModified: true});
  const page = await open(site(own));
  await keptByItsWorker(page);
  const release = () => page.evaluate(() => [document.documentElement.dataset.release ?? "A",
                                              document.documentElement.dataset.script ?? "A"]);
  // The pupil comes back: the page and its files are in the browser's cache.
  await page.goto(site(own));
  await page.waitForSelector("html[data-ready]", {timeout: 20000});
  equal(await release(), ["A", "A"], "release A");
  // Release B: another page, script and service worker, copied with the
  // times of its own build.
  const edit = (name, change) => writeFileSync(join(dir, name), change(readFileSync(join(dir, name), "utf8")));
  edit("heron.html", (text) => text.replace('<html lang="de">', '<html lang="de" data-release="B">'));
  edit("page.js", (text) => `${text}\ndocument.documentElement.dataset.script = "B";\n`);
  edit("service-worker.js", (text) => text.replace(/const CACHE = "([^"]*)"/, 'const CACHE = "$1-B"'));
  age(20);
  // The pupil comes back again, and at most reloads once.
  await page.goto(site(own));
  await page.waitForSelector("html[data-ready]", {timeout: 20000});
  if ((await release()).join() !== "B,B") {
    await page.reload();
    await page.waitForSelector("html[data-ready]", {timeout: 20000});
  }
  equal(await release(), ["B", "B"], "release B, at the latest after one reload");
  await page.close();
  await stop(own);
  rmSync(dir, {recursive: true, force: true});
});

// What axe-core finds wrong with the page as it is, brought in as the
// browser's own tools do, past the page's Content-Security-Policy.
const axeSource = readFileSync(join(here, "node_modules", "axe-core", "axe.min.js"), "utf8");
const axeOn = async (page) => {
  if (!(await page.evaluate(() => typeof axe !== "undefined"))) await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const result = await axe.run(document);
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
  });
};

// A tap at the middle of an element, as a finger gives it.
const tap = async (page, selector) => {
  const [x, y] = await page.$eval(selector, (e) => {
    e.scrollIntoView({block: "nearest", inline: "nearest"});
    const r = e.getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  });
  await page.touchscreen.tap(x, y);
};
const inView = (page, selector) => page.$eval(selector, (e) => {
  const r = e.getBoundingClientRect();
  return r.left >= 0 && r.top >= 0 && r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5;
});

// How many pixels across a picture of the window is drawn with: the width
// of the PNG the browser chose for the device's pixels.
const drawnWidth = (page, selector) => page.$eval(selector, (image) => {
  const png = atob(image.currentSrc.split(",")[1].slice(0, 32));
  return [16, 17, 18, 19].reduce((width, at) => width * 256 + png.charCodeAt(at), 0);
});
// Waits, a few seconds at most, for a test in node to hold.
const waitFor = async (test, timeout = 5000) => {
  const end = Date.now() + timeout;
  while (Date.now() < end && !(await test())) await settle(20);
};

// On a phone the whole window fits the width, and taps work on it.
step("phone", async () => {
  const page = await open(site(server));
  await page.setViewport({width: 360, height: 740, hasTouch: true, isMobile: true, deviceScaleFactor: 3});
  await page.reload();
  await page.waitForSelector("html[data-ready]", {timeout: 20000});
  equal(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), true,
        "no scrolling across at 360 by 740");
  equal(await inView(page, "#Form1"), true, "the whole window in view");
  // Its pictures drawn for the device's pixels.
  equal([await drawnWidth(page, "#BitBtn2 .glyph"), await drawnWidth(page, "#Form1 .icon")], [54, 48],
        "the pictures' backing at a device pixel ratio of 3");
  await fill(page, "2", "2");
  await tap(page, "#BitBtn2");
  await shows(page, "1,41", "3", "a tap on Berechnen");
  await tap(page, "#BitBtn1");
  await until(page, () => document.getElementById("Edit1").value === "1", "a tap on Löschen");
  await fill(page, "abc", "2");
  await tap(page, "#BitBtn2");
  if (await until(page, () => document.querySelector("[role=alertdialog]"), "the error box on a phone")) {
    equal(await inView(page, "#error"), true, "the error box in view");
    await tap(page, "#error .ok");
    await until(page, () => !document.querySelector("[role=alertdialog]"), "a tap on OK");
  }
  await shot(page, "phone");
  equal(await axeOn(page), [], "axe-core at the phone's size");
  check(await ends(page, () => tap(page, "#BitBtn3")) !== "still open", "a tap on Ende ends the program");
  if (!(await isGone(page))) await page.close();
}, ["touch", "deviceScaleFactor"]);

// At 320 by 256 (1280 by 1024 at 400%) every control and box can be
// scrolled into view and used, by keys too.
step("reflow", async () => {
  const page = await open(site(server));
  // As the browser's zoom makes it, with the page open.
  await page.setViewport({width: 320, height: 256, deviceScaleFactor: 4});
  await until(page, () => devicePixelRatio === 4, "a device pixel ratio of 4");
  await waitFor(async () => (await drawnWidth(page, "#BitBtn2 .glyph")) === 72);
  equal(await drawnWidth(page, "#BitBtn2 .glyph"), 72, "the glyphs drawn for a device pixel ratio of 4");
  for (const placed of layout) {
    const selector = `#${placed.name}`;
    await page.$eval(selector, (e) => e.scrollIntoView({block: "nearest", inline: "nearest"}));
    equal(await inView(page, selector), true, `${placed.name} in view at 320 by 256`);
  }
  await fill(page, "2", "2");
  await page.click("#BitBtn2");
  await shows(page, "1,41", "3", "a click on Berechnen at 320 by 256");
  await focusOn(page, "Edit1");
  await fill(page, "abc", "2");
  await key(page, "Enter");
  if (await until(page, () => document.querySelector("[role=alertdialog]"), "the error box at 320 by 256")) {
    await page.$eval("#error .ok", (e) => e.scrollIntoView({block: "nearest"}));
    equal(await inView(page, "#error .ok"), true, "its OK in view");
    await page.click("#error .ok");
    await until(page, () => !document.querySelector("[role=alertdialog]"), "a click on OK");
  }
  await page.close();
}, ["deviceScaleFactor"]);

// The colours of a picture, read in a page of its own.
const coloursOf = async (png) => {
  const reader = await browser.newPage();
  const colours = await reader.evaluate(async (data) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = Object.assign(document.createElement("canvas"), {width: image.width, height: image.height});
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4) seen.add(`${pixels[i]},${pixels[i + 1]},${pixels[i + 2]}`);
    return [...seen];
  }, png);
  await reader.close();
  return colours;
};
const pictureOf = async (page, selector, inset = 0) => {
  const r = await page.$eval(selector, (e) => {
    const box = e.getBoundingClientRect();
    return {x: box.left, y: box.top, width: box.width, height: box.height};
  });
  return page.screenshot({encoding: "base64", clip: {x: r.x + inset, y: r.y + inset,
                                                     width: r.width - 2 * inset, height: r.height - 2 * inset}});
};

// With forced colours (Windows' high contrast) every drawing stays visible:
// the caption boxes' glyphs, the stop icon, the default frame, the focus.
step("high contrast", async () => {
  const page = await open(site(server));
  const session = await page.createCDPSession();
  await session.send("Emulation.setEmulatedMedia", {features: [{name: "forced-colors", value: "active"}]});
  equal(await page.evaluate(() => matchMedia("(forced-colors: active)").matches), true, "forced colours");
  for (const box of ["minimise", "maximise", "close"]) {
    // Inside its frame, the glyph against the face.
    check((await coloursOf(await pictureOf(page, `#Form1 .box.${box}`, 2))).length >= 2,
          `the ${box} box's glyph shows`);
  }
  // One pixel inside each button's left edge, both taken while the page is
  // in front (reading a picture opens another page) and drawn as it stands.
  const edges = async (...ids) => {
    await page.bringToFront();
    await page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))));
    const shots = [];
    for (const id of ids) {
      shots.push(await page.screenshot({encoding: "base64", clip: await page.$eval(`#${id}`, (e) => {
        const r = e.getBoundingClientRect();
        return {x: r.left + 2, y: r.top + r.height / 2, width: 1, height: 1};
      })}));
    }
    return Promise.all(shots.map(async (shot) => (await coloursOf(shot))[0]));
  };
  await focusOn(page, "Edit1");
  await until(page, () => document.getElementById("BitBtn2").classList.contains("default"), "the default button");
  const [onDefault, onOther] = await edges("BitBtn2", "BitBtn1");
  check(onDefault !== onOther, `the default button's frame shows: ${onDefault} against ${onOther}`);
  await focusOn(page, "BitBtn1");
  const focusRing = await coloursOf(await pictureOf(page, "#BitBtn1", 4));
  check(focusRing.length >= 2, "the focus shows on a button");
  await fill(page, "abc", "2");
  await focusOn(page, "Edit1");
  await key(page, "Enter");
  if (await until(page, () => document.querySelector("[role=alertdialog]"), "the error box")) {
    check((await coloursOf(await pictureOf(page, "#error .stop"))).length >= 2, "the stop icon shows");
    await shot(page, "high-contrast");
    equal(await axeOn(page), [], "axe-core with forced colours");
    await key(page, "Enter");
  }
  await page.close();
}, ["forcedColors"]);

// On a projector, and at the browser's zoom of 200% and 300%, the window
// stays whole in view and its pictures sharp.
step("projector", async () => {
  for (const [width, height, ratio] of [[1920, 1080, 2], [960, 540, 4], [640, 360, 6]]) {
    const page = await open(site(server));
    await page.setViewport({width, height, deviceScaleFactor: ratio});
    await page.reload();
    await page.waitForSelector("html[data-ready]", {timeout: 20000});
    equal([await inView(page, "#Form1"),
           await drawnWidth(page, "#BitBtn2 .glyph")], [true, 18 * ratio],
          `the window whole and sharp at ${width} by ${height}, ${ratio} pixels to the CSS pixel`);
    await page.close();
  }
}, ["deviceScaleFactor"]);

// The caption boxes' targets are 24 pixels wide, and the close box stands
// apart from maximise, so that no finger ends the program by mistake.
step("targets", async () => {
  const page = await open(site(server));
  const seen = await page.evaluate(() => {
    const boxes = ["minimise", "maximise", "close"].map((name) => document.querySelector(`#Form1 .box.${name}`));
    const hit = (x, y) => boxes.find((box) => box.contains(document.elementFromPoint(x, y)))?.classList[1] ?? "";
    return boxes.map((box) => {
      const r = box.getBoundingClientRect();
      const middle = Math.floor(r.top + r.height / 2);
      return [Math.round(r.width), hit(r.left, middle), hit(r.right - 1, middle)];
    }).concat([[hit(Math.floor((boxes[1].getBoundingClientRect().right +
                                boxes[2].getBoundingClientRect().left) / 2),
                    boxes[2].getBoundingClientRect().top + 8)]]);
  });
  equal(seen, [[24, "minimise", "minimise"], [24, "maximise", "maximise"], [24, "close", "close"], [""]],
        "24 pixels across each caption box, and a gap before the close box");
  await page.close();
});

// The site with some of its files changed, on a server of its own: a text
// in place of each file named (or its bytes, from {bytes}), or no such file
// for null.
const variant = async (changes) => {
  const dir = mkdtempSync(join(tmpdir(), "heron-variant-"));
  cpSync(siteDir, dir, {recursive: true});
  for (const [name, text] of Object.entries(changes)) {
    if (text === null) rmSync(join(dir, name));
    else if (text.bytes) writeFileSync(join(dir, name), text.bytes(readFileSync(join(dir, name))));
    else writeFileSync(join(dir, name), text(readFileSync(join(dir, name), "utf8")));
  }
  const own = await serve(dir);
  own.on("close", () => rmSync(dir, {recursive: true, force: true}));
  return own;
};
// A server stopped without waiting for the browser to let go of its
// connections.
const stop = (server) => {
  server.closeAllConnections();
  return new Promise((done) => server.close(done));
};
const boxText = (page) => page.$eval("#error-text", (e) => e.textContent);
const closeBox = async (page) => {
  await key(page, "Enter");
  await until(page, () => !document.querySelector("[role=alertdialog]"), "the box closes");
};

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
      "postMessage(heron.computeInWorker(data));",
      "postMessage(heron.computeInWorker(data));\n  onmessage = () => {};")});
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

// The lesson view: every loop as the native runner traces it, a row's
// rectangle, the table copied and as CSV, the explanation of each message,
// the links that set up an example, and the print on one A4 page.
const lessonRows = (page) => page.$$eval("#lesson-table tbody tr[data-row]",
                                         (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
// The lesson view follows a result once it shows.
const lessonDrawn = (page) => until(page, () => !document.documentElement.dataset.lessonDue, "the lesson view drawn");
const computed = async (page, radicand, places) => {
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
step("rechenweg", async () => {
  const examples = [["2", "10"], ["3", "5"], ["0", "2"], ["1E30", "10"], ["0,5", "17"]];
  for (const [language, separator] of [["de-DE", ","], ["en-US", "."]]) {
    if (language !== "de-DE" && !can.languageChange) continue;
    const page = await open(site(server));
    if (language !== "de-DE") {
      await page.evaluate((name) => {
        Object.defineProperty(Navigator.prototype, "language", {configurable: true, get: () => name});
        dispatchEvent(new Event("languagechange"));
      }, language);
    }
    const native = spawnSync(nativeCases, ["--trace"], {
      input: examples.map(([r, p]) => [r.replace(",", separator), p, separator].join("\t")).join("\n"),
      encoding: "utf8"}).stdout;
    const shown = (text) => text.replace(/e([+-])0*(\d+)$/, (_, sign, digits) => `E${sign === "-" ? "-" : ""}${digits}`)
      .replace(".", separator);
    let traced = [];
    const expected = [];
    for (const line of native.trimEnd().split("\n")) {
      const [kind, loop, x, y, digits] = line.split("\t");
      if (kind === "loop") {
        traced.push([loop, shown(x), shown(y), digits === "-" ? "\u2013" : digits]);
      } else {
        expected.push(traced);
        traced = [];
      }
    }
    for (const [n, [radicand, places]] of examples.entries()) {
      await computed(page, radicand.replace(",", separator), places);
      equal((await lessonRows(page)).map(([loop, x, y, , digits]) => [loop, x, y, digits]), expected[n],
            `the rows of ${radicand} at ${places} places in ${language}`);
    }
    await page.close();
  }

  const page = await open(site(server));
  await computed(page, "2", "10");
  equal((await lessonRows(page)).map((row) => row[4]), ["1", "3", "6", "12"], "the digits double");
  // A row's rectangle: its sides in the ratio of x to y; the arrows move on.
  await page.click("#lesson-table tbody tr[data-row='0'] th");
  equal(await page.evaluate(() => {
    const rect = document.getElementById("lesson-rect");
    return [Number((rect.getAttribute("width") / rect.getAttribute("height")).toFixed(9)),
            document.activeElement?.dataset.row];
  }), [Number((1.5 / (2 / 1.5)).toFixed(9)), "0"], "the first loop's rectangle");
  await key(page, "ArrowDown");
  equal(await page.$eval("#lesson-table tbody tr[aria-current]", (row) => row.dataset.row), "1",
        "ArrowDown selects the next loop");
  // Copied for a spreadsheet, and as CSV.
  await page.evaluate(() => {
    window.copied = [];
    navigator.clipboard.writeText = async (text) => { window.copied.push(text); };
  });
  await page.click("#lesson-copy");
  await page.click("#lesson-link");
  await settle(100);
  const [table, link] = await page.evaluate(() => window.copied);
  equal(table?.split("\n").slice(0, 2),
        ["Schleife\tSeite x\tSeite y\tUnterschied |x \u2212 y|\trichtige Stellen",
         "1\t1,5\t1,3333333333333333\t0,16666666666666674\t1"], "the table copied");
  check(link?.endsWith("/heron.html#radikand=2&stellen=10"), `the link copied: ${link}`);
  const csv = decodeURIComponent((await page.$eval("#lesson-csv", (a) => a.href)).split(",").slice(1).join(","));
  check((await page.$eval("#lesson-csv", (a) => a.href)).startsWith("data:text/csv;charset=utf-8,%EF%BB%BF"),
        "the CSV's byte order mark");
  equal(csv.split("\r\n").slice(0, 2),
        ["\uFEFFSchleife;Seite x;Seite y;Unterschied |x \u2212 y|;richtige Stellen",
         "1;1,5;1,3333333333333333;0,16666666666666674;1"], "the CSV");
  equal(await page.$eval("#lesson-csv", (a) => a.getAttribute("download")), "rechenweg.csv", "the CSV's name");
  equal(await axeOn(page), [], "axe-core's findings with the lesson view filled");
  // Beside the window, or below it on a narrow page; never over it.
  for (const [width, height] of [[1024, 768], [600, 800], [360, 740]]) {
    await page.setViewport({width, height});
    await settle(100);
    const [panel, frame] = await page.evaluate(() => ["rechenweg", "Form1"].map((id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return [r.left + scrollX, r.top + scrollY, r.right + scrollX, r.bottom + scrollY];
    }));
    check(panel[0] >= frame[2] || panel[1] >= frame[3], `the panel clear of the window at ${width} by ${height}: ` +
          `${panel} and ${frame}`);
  }
  await page.setViewport({width: 1024, height: 768});
  if (browserName === "chromium") {
    const pdf = Buffer.from(await page.pdf({format: "A4", preferCSSPageSize: true})).toString("latin1");
    equal(pdf.match(/\/Type\s*\/Page[^s]/g)?.length, 1, "the print of 2 at 10 places on one A4 page");
  }

  // Each message explained, the rows of the last run kept.
  for (const [radicand, places, part] of [
    ["2", "16", "unter der Schranke 4E-17"],
    ["-3", "0", "keine reelle Wurzel"],
    ["-1", "0", "Mittelwert von -1 und 1, also 0"],
    ["1E30", "10", "2^63 = 9223372036854775808"],
    ["1", "309", "etwa 1,8E308"],
    ["abc", "1", "„abc“"],
    ["2", "x", "Nachkommastellen steht „x“"],
  ]) {
    const box = await computed(page, radicand, places);
    check(box !== "", `a message for ${radicand} at ${places}`);
    const why = await page.$eval("#lesson-explanation", (e) => e.textContent);
    check(why.includes(part), `the explanation of ${radicand} at ${places}: ${why}`);
  }
  check((await lessonRows(page)).length > 0, "the rows kept after a refused text");
  await page.close();

  // A link that sets up an example, from the server and from file://, and one
  // with a text the field refuses.
  for (const url of [site(server), pathToFileURL(resolve(singleFile)).href]) {
    const linked = await open(`${url}#radikand=2&stellen=10`);
    await until(linked, () => document.getElementById("Edit3").value === "1,4142135624", `the link's example at ${url}`);
    await lessonDrawn(linked);
    equal((await lessonRows(linked)).length, 4, `the link's loops at ${url}`);
    await linked.close();
  }
  const refused = await open(`${site(server)}#radikand=2%2C5x&stellen=1`);
  if (await until(refused, () => document.querySelector("[role=alertdialog]"), "the box of a link's refused text")) {
    equal(await boxText(refused), "'2,5x' ist kein gültiger Gleitkommawert.", "a link's refused text");
  }
  await refused.close();
});

// Every case of the tables through the fields and the keys, in a language
// whose decimal separator is the comma and in one whose is the point: the
// same texts as the native case runner gives.
step("cases", async () => {
  const cases = ["commands", "heron"].flatMap((name) =>
    readFileSync(join(here, "..", "..", "data", `${name}.tsv`), "utf8").split("\n")
        .filter((line) => line !== "" && !line.startsWith("#")).map((line) => line.split("\t").slice(0, 2)))
      // A field of one line holds no line break.
      .filter((texts) => !texts.some((text) => text.includes("\\n")));
  for (const [language, separator] of [["de-DE", ","], ["en-US", "."]]) {
    const native = spawnSync(nativeCases, {input: cases.map((c) => [...c, separator].join("\t")).join("\n"),
                                           encoding: "utf8"});
    const expected = native.stdout.trimEnd().split("\n");
    equal(expected.length, cases.length, "the native runner's answers");
    // WebKit takes its language from its driver's; the others change theirs.
    const own = browserName === "webkit" && language !== "de-DE" ? await launch(language) : browser;
    let page;
    if (own === browser) {
      page = await open(site(server));
    } else {
      page = await own.newPage();
      await page.setViewport({width: 1024, height: 768});
      await page.goto(site(server));
      await page.waitForSelector("html[data-ready]", {timeout: 20000});
    }
    if (browserName !== "webkit" && language !== "de-DE") {
      await page.evaluate((name) => {
        Object.defineProperty(Navigator.prototype, "language", {configurable: true, get: () => name});
        dispatchEvent(new Event("languagechange"));
      }, language);
    }
    const unescape = (text) => text.replace(/\\([tn\\])/g, (_, c) => (c === "t" ? "\t" : c === "n" ? "\n" : "\\"));
    let wrong = 0;
    for (const [n, [radicand, places]] of cases.entries()) {
      await page.evaluate((r, p) => {
        for (const [id, text] of [["Edit1", r], ["Edit2", p], ["Edit3", "\u2013"], ["Edit4", "\u2013"]]) {
          document.getElementById(id).value = text;
        }
        document.getElementById("Edit1").focus();
      }, unescape(radicand), unescape(places));
      await key(page, "Enter");
      await page.waitForFunction(() => document.querySelector("[role=alertdialog]") ||
                                       document.getElementById("Edit4").value !== "\u2013",
                                 {timeout: 30000, polling: 10});
      const boxOpen = await page.evaluate(() => document.querySelector("[role=alertdialog]") !== null);
      const answer = boxOpen ? ["error", await copiedFromBox(page)]
        : await page.evaluate(() => ["ok", document.getElementById("Edit3").value,
                                     document.getElementById("Edit4").value]);
      const escaped = answer.map((text) => text.replace(/\\/g, "\\\\").replace(/\t/g, "\\t").replace(/\n/g, "\\n"));
      if (escaped.join("\t") !== expected[n] && wrong++ < 5) {
        check(false, `${language}: "${radicand}", "${places}" gives ${escaped.join(" | ")}, not ${expected[n]}`);
      }
      if (answer[0] === "error") {
        await key(page, "Enter");
        await page.waitForFunction(() => !document.querySelector("[role=alertdialog]"), {timeout: 5000});
      }
    }
    equal(wrong, 0, `the cases that differ from the native runner's in ${language}`);
    await page.close();
    if (own !== browser) await own.close();
  }
});

// Nothing leaves the page, nothing is refused, nothing is stored but the
// service worker's cache: from the server and from file://.
step("privacy", async () => {
  for (const url of [site(server), pathToFileURL(resolve(singleFile)).href]) {
    const page = await open(url);
    await fill(page, "2", "2");
    await key(page, "Enter");
    await shows(page, "1,41", "3", `a compute at ${url}`);
    await fill(page, "-2", "0");
    await key(page, "Enter");
    if (await until(page, () => document.getElementById("progress"), `a long run at ${url}`)) {
      await key(page, "Escape");
      await until(page, () => !document.getElementById("progress"), "its cancel");
    }
    await fill(page, "abc", "2");
    await key(page, "Enter");
    await until(page, () => document.querySelector("[role=alertdialog]"), `an error at ${url}`);
    await key(page, "Enter");
    const kept = await page.evaluate(async () => ({
      refused: window.heronRefused ?? [],
      elsewhere: performance.getEntriesByType("resource").map((entry) => entry.name)
          .filter((name) => !/^(data|blob|file):/.test(name) && new URL(name).origin !== location.origin),
      local: localStorage.length, session: sessionStorage.length, cookies: document.cookie,
      databases: indexedDB.databases ? (await indexedDB.databases()).length : 0,
    }));
    equal(kept, {refused: [], elsewhere: [], local: 0, session: 0, cookies: "", databases: 0},
          `what ${url} refuses, fetches from elsewhere and stores`);
    await page.close();
  }
});

step("single file", async () => {
  const page = await open(pathToFileURL(resolve(singleFile)).href);
  await fill(page, "2", "2");
  await key(page, "Enter");
  await shows(page, "1,41", "3", "from file://");
  await fill(page, "-2", "0");
  await key(page, "Enter");
  if (await until(page, () => document.getElementById("progress"), "a long run from file://")) {
    await key(page, "Escape");
    await until(page, () => !document.getElementById("progress"), "its cancel");
  }
  await page.$eval("#Edit1", (e) => { e.value = "abc"; });
  await key(page, "Enter");
  await until(page, () => document.querySelector("[role=alertdialog]"), "an error from file://");
  equal(await page.$eval("#error-caption", (e) => e.textContent), "heron", "the title from the file's name");
  await page.close();
});

// HERON_STEPS=layout,keys runs only those.
const only = process.env.HERON_STEPS?.split(",");
for (const [name, run, needs] of steps.filter(([name]) => !only || only.includes(name))) {
  const missing = needs.filter((need) => !can[need]);
  if (missing.length > 0) {
    console.log(`${browserName} ${name}: not here, the driver lacks ${missing.join(", ")}`);
    continue;
  }
  const before = failures;
  const start = Date.now();
  try {
    await run();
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
