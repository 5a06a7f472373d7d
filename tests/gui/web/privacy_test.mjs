// SPDX-License-Identifier: GPL-3.0-or-later
// What the page keeps and sends (nothing beyond its own files), and the single file from
// file://.
//
//   node privacy_test.mjs chromium|firefox|webkit SITE_DIR SINGLE_FILE SCREENSHOT_DIR NATIVE_CASES
import {resolve} from "node:path";
import {pathToFileURL} from "node:url";
import {singleFile, equal, open, fill, key, until, shows, step, site, server, run} from "./harness.mjs";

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

await run();
