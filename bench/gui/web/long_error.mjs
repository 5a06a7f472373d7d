// SPDX-License-Identifier: GPL-3.0-or-later
// How long a radicand of a megabyte takes from Enter to its error box
// shown and painted, in headless Chromium and Firefox ESR: the median of
// ROUNDS, from a local server.
//
//   node long_error.mjs SITE_DIR ROUNDS   prints "chromium MS" and "firefox MS"
import {createServer} from "node:http";
import {mkdtempSync, readFileSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {dirname, extname, join, resolve} from "node:path";
import {fileURLToPath} from "node:url";
import {createRequire} from "node:module";

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(join(here, "../../../tests/gui/web/package.json"));
const puppeteer = require("puppeteer-core");
const [siteDir, rounds = "5"] = process.argv.slice(2);
const types = {".html": "text/html", ".js": "text/javascript", ".css": "text/css",
               ".svg": "image/svg+xml", ".woff2": "font/woff2", ".wasm": "application/wasm"};
const server = createServer((request, response) => {
  const file = resolve(siteDir, `.${new URL(request.url, "http://x").pathname}`);
  try {
    const body = readFileSync(file);
    response.writeHead(200, {"Content-Type": types[extname(file)] ?? "application/octet-stream"});
    response.end(body);
  } catch {
    response.writeHead(404);
    response.end();
  }
});
await new Promise((done) => server.listen(0, "127.0.0.1", done));
const url = `http://127.0.0.1:${server.address().port}/heron.html`;

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
for (const name of ["chromium", "firefox"]) {
  const profile = mkdtempSync(join(tmpdir(), `heron-box-${name}-`));
  const browser = await puppeteer.launch(name === "firefox"
    ? {browser: "firefox", executablePath: "/usr/bin/firefox-esr", headless: true, userDataDir: profile}
    : {executablePath: "/usr/bin/chromium", headless: true, userDataDir: profile,
       args: [...(process.getuid?.() === 0 ? ["--no-sandbox"] : []), "--disable-gpu", "--no-first-run",
              "--disable-background-networking", "--disable-component-update", "--disable-sync"]});
  const times = [];
  for (let round = 0; round < Number(rounds); ++round) {
    const page = await browser.newPage();
    await page.setViewport({width: 1024, height: 768});
    await page.goto(url);
    await page.waitForSelector("html[data-ready]");
    // The megabyte as pasted: in the field at once, then Enter.
    await page.evaluate(() => {
      const field = document.getElementById("Edit1");
      field.value = "1".repeat(1 << 20) + "x";
      field.focus();
      addEventListener("keydown", () => { window.pressedAt = performance.now(); }, {capture: true, once: true});
      new MutationObserver((changes, observer) => {
        if (!document.querySelector("[role=alertdialog]")) return;
        observer.disconnect();
        requestAnimationFrame(() => setTimeout(() => { window.shownAt = performance.now(); }, 0));
      }).observe(document.body, {childList: true, subtree: true});
    });
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => window.shownAt !== undefined, {timeout: 60000});
    times.push(await page.evaluate(() => window.shownAt - window.pressedAt));
    await page.close();
  }
  console.log(`${name} ${median(times).toFixed(3)}`);
  await browser.close();
  rmSync(profile, {recursive: true, force: true});
}
server.close();
