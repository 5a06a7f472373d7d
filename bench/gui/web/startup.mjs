// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start-up in headless Chromium: from opening it to its window
// shown and ready for input, against a page with one input field; the
// median of ROUNDS alternating openings of each, from a local server.
//
//   node startup.mjs SITE_DIR ROUNDS   prints "heron MS" and "floor MS" lines
import {mkdtempSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {dirname, join} from "node:path";
import {fileURLToPath} from "node:url";
import {launch, serveSite} from "./local_site.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const [siteDir, rounds = "15"] = process.argv.slice(2);
const {server, base} = await serveSite(siteDir, {"/one-field.html": join(here, "one-field.html")});
const profile = mkdtempSync(join(tmpdir(), "heron-startup-"));
const browser = await launch("chromium", profile);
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
