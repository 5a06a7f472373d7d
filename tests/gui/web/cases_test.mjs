// SPDX-License-Identifier: GPL-3.0-or-later
// Every case of the tables through the fields and the keys, in a comma and a dot language,
// against the native case runner.
//
//   node cases_test.mjs chromium|firefox|webkit SITE_DIR SINGLE_FILE SCREENSHOT_DIR NATIVE_CASES
import {readFileSync} from "node:fs";
import {join} from "node:path";
import {spawnSync} from "node:child_process";
import {browserName, nativeCases, here, check, equal, browser, open, key, copiedFromBox, step,
        launch, site, server, run} from "./harness.mjs";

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

await run();
