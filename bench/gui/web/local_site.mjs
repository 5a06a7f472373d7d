// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's benchmarks share: puppeteer from the page tests' modules,
// the site on a local server (nothing cached), and a headless browser.
import {createServer} from "node:http";
import {readFileSync} from "node:fs";
import {dirname, extname, join, resolve} from "node:path";
import {fileURLToPath} from "node:url";
import {createRequire} from "node:module";

const here = dirname(fileURLToPath(import.meta.url));
export const puppeteer = createRequire(join(here, "../../../tests/gui/web/package.json"))("puppeteer-core");

const types = {".html": "text/html", ".js": "text/javascript", ".css": "text/css",
               ".svg": "image/svg+xml", ".woff2": "font/woff2", ".wasm": "application/wasm"};

// The files of `siteDir`, and the benchmarks' own pages by their names.
export const serveSite = async (siteDir, own = {}) => {
  const server = createServer((request, response) => {
    const path = new URL(request.url, "http://x").pathname;
    const file = own[path] ?? resolve(siteDir, `.${path}`);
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
  return {server, base: `http://127.0.0.1:${server.address().port}`};
};

export const launch = (name, profile) => puppeteer.launch(name === "firefox"
  ? {browser: "firefox", executablePath: "/usr/bin/firefox-esr", headless: true, userDataDir: profile}
  : {executablePath: "/usr/bin/chromium", headless: true, userDataDir: profile,
     args: [...(process.getuid?.() === 0 ? ["--no-sandbox"] : []), "--disable-gpu", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync"]});
