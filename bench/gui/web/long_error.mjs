// SPDX-License-Identifier: GPL-3.0-or-later
// How long a radicand of a megabyte takes from Enter to its error box
// shown and painted, in headless Chromium and Firefox ESR: the median of
// ROUNDS, from a local server.
//
//   node long_error.mjs SITE_DIR ROUNDS   prints "chromium MS" and "firefox MS"
import {mkdtempSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {launch, serveSite} from "./local_site.mjs";

const [siteDir, rounds = "5"] = process.argv.slice(2);
const {server, base} = await serveSite(siteDir);
const url = `${base}/heron.html`;

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
for (const name of ["chromium", "firefox"]) {
  const profile = mkdtempSync(join(tmpdir(), `heron-box-${name}-`));
  const browser = await launch(name, profile);
  const times = [];
  for (let round = 0; round < Number(rounds); ++round) {
    const page = await browser.newPage();
    await page.setViewport({width: 1024, height: 768});
    await page.goto(url);
    await page.waitForSelector("html[data-ready]");
    // The megabyte as pasted: in the field and shown there, then Enter,
    // from the moment the key was pressed.
    await page.evaluate(() => {
      const field = document.getElementById("Edit1");
      field.value = "1".repeat(1 << 20) + "x";
      field.focus();
      addEventListener("keydown", (event) => { window.pressedAt = event.timeStamp; }, {capture: true, once: true});
      new MutationObserver((changes, observer) => {
        if (!document.querySelector("[role=alertdialog]")) return;
        observer.disconnect();
        requestAnimationFrame(() => setTimeout(() => { window.shownAt = performance.now(); }, 0));
      }).observe(document.body, {childList: true, subtree: true});
    });
    await page.evaluate(() => new Promise((shown) => requestAnimationFrame(() => setTimeout(shown, 0))));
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
