// SPDX-License-Identifier: GPL-3.0-or-later
// The page after one visit: offline, behind a captive portal or a lost file, over plain http, and a new
// release reaching a returning visitor through a server that lets files be cached by age.
//
//   node offline_test.mjs chromium|firefox|webkit SITE_DIR SINGLE_FILE SCREENSHOT_DIR NATIVE_CASES
import {createHash} from "node:crypto";
import {cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, utimesSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {siteDir, check, equal, serve, browser, open, fill, key, until, shows, step, site, server,
        variant, stop, fileOf, otherHost, settle, run} from "./harness.mjs";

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


// A school's server over plain http, reached by another name than
// localhost: the browser gives the page no service worker, and the page
// says once what would give it one, and works on.
step("plain http from another host", async () => {
  const school = await serve(undefined, {host: otherHost});
  const page = await open(site(school));
  await until(page, () => document.getElementById("no-offline"), "the word that offline use needs https");
  await settle(500);
  equal(await page.evaluate(() => [window.isSecureContext, document.querySelectorAll("#no-offline").length,
                                   document.getElementById("no-offline").textContent]),
        [false, 1, "Ohne Netz lässt sich die Seite hier nicht öffnen und nicht als App installieren: das geht nur, " +
                   "wenn sie über https kommt oder von localhost. Mit Netz geht alles wie gewohnt."],
        "what the page says over plain http");
  await fill(page, "2", "2");
  await key(page, "Enter");
  await shows(page, "1,41", "3", "over plain http");
  await page.close();
  await stop(school);
}, ["otherHost"]);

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
  const edit = (name, change) => {
    const text = readFileSync(join(dir, fileOf(name)), "utf8");
    check(change(text) !== text, `release B's ${name} differs from A's`);
    writeFileSync(join(dir, fileOf(name)), change(text));
  };
  // Its page script under a name of its content, as the build names it,
  // which the page and the service worker list with its hash.
  const script = `${readFileSync(join(dir, fileOf("page.js")), "utf8")}\ndocument.documentElement.dataset.script = "B";\n`;
  const scriptName = `page.${createHash("sha256").update(script).digest("hex").slice(0, 16)}.js`;
  writeFileSync(join(dir, scriptName), script);
  rmSync(join(dir, fileOf("page.js")));
  const integrity = `sha256-${createHash("sha256").update(script).digest("base64")}`;
  const renamed = (text) => text.replaceAll(fileOf("page.js"), scriptName)
    .replace(/("page\.[0-9a-f]{16}\.js": ")sha256-[^"]*/, `$1${integrity}`);
  edit("heron.html", (text) => renamed(text).replace('<html lang="de">', '<html lang="de" data-release="B">'));
  edit("service-worker.js", (text) => renamed(text).replace(/"cache": "([^"]*)"/, '"cache": "$1-B"'));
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

await run();
