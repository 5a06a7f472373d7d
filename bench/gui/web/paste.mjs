// SPDX-License-Identifier: GPL-3.0-or-later
// Ten megabytes pasted with Ctrl+V into the radicand's field on the page,
// computed with Enter and refused, in headless Chromium and Firefox ESR: the
// milliseconds from the paste's key until the error box is painted, and the
// memory of the browser's processes that show pages (their resident sets,
// in megabytes) before the paste and once the box is closed and the field
// emptied again.
//
//   node paste.mjs SITE_DIR   prints "BROWSER paste_to_box_ms MS", "BROWSER paste_start_mb MB"
//                             and "BROWSER paste_after_mb MB"
import {readFileSync, readdirSync, mkdtempSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {launch, serveSite} from "./local_site.mjs";

const [siteDir] = process.argv.slice(2);
const {server, base} = await serveSite(siteDir);

// The processes under the browser's that show pages: Chromium's renderers,
// Firefox's content processes; their resident sets together.
const childrenOf = (pid) => readdirSync("/proc").filter((name) => /^\d+$/.test(name)).filter((name) => {
  try {
    return readFileSync(`/proc/${name}/stat`, "utf8").split(") ")[1].split(" ")[1] === String(pid);
  } catch {
    return false;
  }
});
const descendants = (pid) => childrenOf(pid).flatMap((child) => [child, ...descendants(child)]);
const pageMegabytes = (browser) => descendants(browser.process().pid).filter((pid) => {
  try {
    const command = readFileSync(`/proc/${pid}/cmdline`, "utf8");
    return command.includes("--type=renderer") || command.includes("-isForBrowser") || command.includes(" tab");
  } catch {
    return false;
  }
}).reduce((sum, pid) => {
  try {
    const rss = /VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${pid}/status`, "utf8"));
    return sum + (rss ? Number(rss[1]) / 1024 : 0);
  } catch {
    return sum;
  }
}, 0);

for (const name of ["chromium", "firefox"]) {
  const profile = mkdtempSync(join(tmpdir(), `heron-paste-${name}-`));
  const browser = await launch(name, profile);
  if (name === "chromium") {
    await browser.defaultBrowserContext().overridePermissions(base, ["clipboard-read", "clipboard-write",
                                                                     "clipboard-sanitized-write"]);
  }
  const page = await browser.newPage();
  await page.setViewport({width: 1024, height: 768});
  await page.goto(`${base}/heron.html`);
  await page.waitForSelector("html[data-ready]");
  // The ten megabytes on the clipboard, as another program puts them there.
  await page.click("#Edit1");
  await page.evaluate(() => navigator.clipboard.writeText(`${"7".repeat(10 << 20)}x`));
  await new Promise((done) => setTimeout(done, 1000));
  const start = pageMegabytes(browser);
  // Ctrl+V into the selected field and Enter, timed from the paste's key to
  // the box painted.
  await page.evaluate(() => {
    const field = document.getElementById("Edit1");
    field.focus();
    field.select();
    addEventListener("keydown", (event) => { window.pastedAt = event.timeStamp; }, {capture: true, once: true});
    new MutationObserver((changes, observer) => {
      if (!document.querySelector("[role=alertdialog]")) return;
      observer.disconnect();
      requestAnimationFrame(() => setTimeout(() => { window.shownAt = performance.now(); }, 0));
    }).observe(document.body, {childList: true, subtree: true});
  });
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyV");
  await page.keyboard.up("Control");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => window.shownAt !== undefined, {timeout: 60000});
  const ms = await page.evaluate(() => window.shownAt - window.pastedAt);
  const said = await page.evaluate(() => document.getElementById("error-text").textContent);
  if (!said.startsWith("'7777") || !said.includes("7x' ist kein gültiger Gleitkommawert.")) {
    throw new Error(`${name}: the box for the paste says ${said.slice(0, 80)}`);
  }
  // The box closed, the field emptied, the clipboard's copy gone: what the
  // page keeps.
  await page.keyboard.press("Enter");
  await page.evaluate(() => {
    const field = document.getElementById("Edit1");
    field.focus();
    field.select();
    document.execCommand("delete");
    return navigator.clipboard.writeText("");
  });
  await new Promise((done) => setTimeout(done, 2000));
  const after = pageMegabytes(browser);
  console.log(`${name} paste_to_box_ms ${ms.toFixed(3)}`);
  console.log(`${name} paste_start_mb ${start.toFixed(1)}`);
  console.log(`${name} paste_after_mb ${after.toFixed(1)}`);
  await browser.close();
  rmSync(profile, {recursive: true, force: true});
}
server.close();
