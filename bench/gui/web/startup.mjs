// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start-up in headless Chromium: from opening it to its window
// shown and ready for input, against a page with one input field; the
// median of ROUNDS alternating openings of each, from a local server.
//
//   node startup.mjs SITE_DIR ROUNDS   prints "heron MS" and "floor MS" lines
import {createServer} from "node:http";
import {mkdtempSync, readFileSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {dirname, extname, join, resolve} from "node:path";
import {fileURLToPath} from "node:url";
import {createRequire} from "node:module";

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(join(here, "../../../tests/gui/web/package.json"));
const puppeteer = require("puppeteer-core");
const [siteDir, rounds = "15"] = process.argv.slice(2);
const types = {".html": "text/html", ".js": "text/javascript", ".css": "text/css",
               ".svg": "image/svg+xml", ".woff2": "font/woff2", ".wasm": "application/wasm"};
const server = createServer((request, response) => {
  const path = new URL(request.url, "http://x").pathname;
  const file = path === "/one-field.html" ? join(here, "one-field.html") : resolve(siteDir, `.${path}`);
  try {
    const body = readFileSync(file);
    response.writeHead(200, {"Content-Type": types[extname(file)] ?? "application/octet-stream",
                             "Cache-Control": "no-store"});
    response.end(body);
  } catch {
    response.writeHead(404);
    response.end();
  }
});
await new Promise((done) => server.listen(0, "127.0.0.1", done));
const base = `http://127.0.0.1:${server.address().port}`;
const profile = mkdtempSync(join(tmpdir(), "heron-startup-"));
const browser = await puppeteer.launch({
  executablePath: "/usr/bin/chromium", headless: true, userDataDir: profile,
  args: [...(process.getuid?.() === 0 ? ["--no-sandbox"] : []), "--disable-gpu", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync"]});
// Each opening in a context of its own, as a first visit: nothing cached, no
// service worker yet.
const time = async (url) => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector("html[data-ready]");
  const ms = await page.evaluate(() => Number(document.documentElement.dataset.readyAt));
  await context.close();
  return ms;
};
await time(`${base}/heron.html`);  // the browser's own start, once
for (let round = 0; round < Number(rounds); ++round) {
  console.log(`heron ${(await time(`${base}/heron.html`)).toFixed(3)}`);
  console.log(`floor ${(await time(`${base}/one-field.html`)).toFixed(3)}`);
}
await browser.close();
server.close();
rmSync(profile, {recursive: true, force: true});
