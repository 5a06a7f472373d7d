// SPDX-License-Identifier: GPL-3.0-or-later
// What a school publishes beside the page, and the page as a learning
// platform shows it: the statement of accessibility and the privacy page,
// linked from the page and from index.html, with no finding of axe-core;
// and the page in a frame of another origin, computing, taking keys and
// showing its Rechenweg.
//
//   node school_test.mjs chromium|firefox|webkit SITE_DIR SINGLE_FILE SCREENSHOT_DIR NATIVE_CASES
import {existsSync, readFileSync} from "node:fs";
import {dirname, join} from "node:path";
import {browserName, singleFile, check, equal, serve, open, newPage, until, settle, step, site, server, axeOn, stop,
        run} from "./harness.mjs";

// The release the statement's checks were made on: the project's version.
const version = readFileSync(new URL("../../../CMakeLists.txt", import.meta.url), "utf8")
  .match(/project\(heron VERSION ([0-9.]+)/)[1];
const papers = {
  "barrierefreiheit.html": ["Erklärung zur Barrierefreiheit", "WCAG", "2.1", "BITV 2.0", "Stand der Vereinbarkeit",
                            "Nicht barrierefreie Inhalte", "Erstellung dieser Erklärung", "Barrieren melden",
                            "Durchsetzungsverfahren", "524", `Prüfungen der Fassung ${version} durch`, "24 × 24",
                            "aus der Seite hinaus"],
  "datenschutz.html": ["Datenschutz", "Verantwortlich", "Service Worker", "keine Cookies", "Zugriffsprotokollen",
                       "Ihre Rechte"],
};

step("the papers beside the page", async () => {
  const page = await open(site(server));
  const linked = await page.evaluate(() => [...document.querySelectorAll("#page-foot a")]
    .map((a) => [a.getAttribute("href"), a.textContent]));
  equal(linked, [["barrierefreiheit.html", "Erklärung zur Barrierefreiheit"], ["datenschutz.html", "Datenschutz"]],
        "the page's foot");
  // Below the window and the panel, overlapping neither.
  const overlaps = await page.evaluate(() => {
    const foot = document.getElementById("page-foot").getBoundingClientRect();
    return ["Form1", "rechenweg"].filter((id) => {
      const other = document.getElementById(id).getBoundingClientRect();
      return foot.top < other.bottom && other.top < foot.bottom && foot.left < other.right && other.left < foot.right;
    });
  });
  equal(overlaps, [], "what the foot overlaps");
  await page.goto(site(server).replace("heron.html", "index.html"), {waitUntil: "domcontentloaded"});
  await until(page, () => document.documentElement.dataset.ready || document.querySelector("a[href='datenschutz.html']"),
              "index.html or the page it leads to");
  for (const [name, parts] of Object.entries(papers)) {
    const url = site(server).replace("heron.html", name);
    equal((await fetch(url)).status, 200, `${name} on the server`);
    const paper = await newPage();
    await paper.goto(url);
    const text = await paper.evaluate(() => document.body.innerText);
    for (const part of parts) check(text.includes(part), `${name} says "${part}"`);
    // Its style, inline, is what its policy allows.
    equal(await paper.evaluate(() => getComputedStyle(document.querySelector("main")).backgroundColor),
          "rgb(255, 255, 255)", `${name} in the page's style`);
    equal(await paper.evaluate(() => document.querySelectorAll(".fill").length > 0), true,
          `${name} marks what the school fills in`);
    equal(await axeOn(paper), [], `axe-core on ${name}`);
    await paper.close();
    check(existsSync(join(dirname(singleFile), name)), `${name} beside the single file`);
  }
  const index = await (await fetch(site(server).replace("heron.html", "index.html"))).text();
  for (const name of Object.keys(papers)) check(index.includes(`href="${name}"`), `index.html links ${name}`);
  await page.close();
});

// A learning platform's page, of another origin, that shows the page in a
// frame, with a link's example or without.
const framed = async (outer, url) => {
  const page = await newPage({width: 1600, height: 1000, raised: "the framed page"});
  await page.goto(site(outer).replace("heron.html", "LICENSE.txt"));
  await page.evaluate((src) => {
    const frame = document.createElement("iframe");
    frame.title = "Wurzel nach Heron";
    frame.style = "width: 1500px; height: 900px; border: 0";
    frame.src = src;
    const field = (id) => Object.assign(document.createElement("input"), {id, "aria-label": id});
    document.body.replaceChildren(field("before"), frame, field("after"));
  }, url);
  await settle(300);
  const frame = page.frames().find((f) => f !== page.mainFrame());
  await frame.waitForSelector("html[data-ready]", {timeout: 20000});
  return {page, frame};
};

step("the page in a frame of another origin", async () => {
  const outer = await serve();
  const {page, frame} = await framed(outer, site(server));
  // The framed page waits for the user to give it the focus: what is typed
  // on the course page stays there.
  await page.focus("#before");
  await settle(300);
  await page.keyboard.type("9");
  equal([await page.$eval("#before", (e) => e.value), await frame.$eval("#Edit1", (e) => e.value),
         await frame.evaluate(() => document.hasFocus())], ["9", "", false], "the framed page takes no focus on load");
  // Tab into the frame comes to Edit1; Shift+Tab from it goes back out, and
  // Tab from the frame's last stop on to the course page.
  await page.keyboard.press("Tab");
  await settle(100);
  equal(await frame.evaluate(() => document.activeElement.id), "Edit1", "Tab into the frame");
  await page.keyboard.down("Shift");
  await page.keyboard.press("Tab");
  await page.keyboard.up("Shift");
  await settle(100);
  equal(await page.evaluate(() => document.activeElement.id), "before", "Shift+Tab out of the frame");
  await page.keyboard.press("Tab");
  const round = [];
  for (let i = 0; i < 25 && round.at(-1) !== "after"; ++i) {
    await page.keyboard.press("Tab");
    await settle(30);
    round.push(await page.evaluate(() => document.activeElement.id) === "after" ? "after"
               : await frame.evaluate(() => document.activeElement.textContent.trim() || document.activeElement.id));
  }
  equal(round.slice(-3), ["Erklärung zur Barrierefreiheit", "Datenschutz", "after"],
        "Tab through the frame and on to the course page");
  await frame.focus("#Edit1");
  for (const [id, text] of [["Edit1", "2"], ["Edit2", "10"]]) {
    await frame.focus(`#${id}`);
    await frame.$eval(`#${id}`, (e) => e.select());
    await page.keyboard.type(text);
  }
  await page.keyboard.press("Enter");
  await until(frame, () => document.getElementById("Edit3").value === "1,4142135624", "2 at 10 places in the frame");
  await until(frame, () => document.querySelectorAll("#lesson-table tbody tr").length === 5, "its Rechenweg in the frame");
  // A frame without the right to the clipboard, as a learning platform's:
  // the copy ends in the clipboard, or in the text selected and a reason.
  for (const id of ["lesson-copy", "lesson-link"]) {
    await frame.click(`#${id}`);
    await until(frame, () => document.getElementById("lesson-said").textContent !== "", `${id} says what came of it`);
    const copy = await frame.evaluate(() => {
      const field = document.getElementById("lesson-copy-text");
      return {said: document.getElementById("lesson-said").textContent, shown: !field.hidden,
              selected: field.value.length > 0 && document.activeElement === field &&
                        field.selectionStart === 0 && field.selectionEnd === field.value.length,
              text: field.value};
    });
    if (copy.said === "In die Zwischenablage kopiert.") {
      equal(copy.shown, false, `${id}: copied in the frame, nothing more shown`);
    } else {
      equal([copy.said, copy.shown, copy.selected],
            ["Der Browser lässt die Seite hier nicht in die Zwischenablage schreiben. Der Text steht markiert " +
             "darunter: mit Strg+C kopieren (am Mac mit ⌘+C).", true, true], `${id}: refused in the frame`);
      check(id === "lesson-copy" ? copy.text.startsWith("Schleife") && copy.text.includes("1,4142135623746899")
                                 : copy.text.endsWith("#radikand=2&stellen=10"), `${id}: the text selected: ${copy.text}`);
    }
    // Chromium refuses a frame the clipboard unless the frame allows it.
    if (browserName === "chromium") check(copy.said !== "In die Zwischenablage kopiert.", `${id}: Chromium refused`);
    await frame.evaluate(() => { document.getElementById("lesson-said").textContent = ""; });
  }
  // Tab goes on from field to field; Escape clears.
  await frame.focus("#Edit1");
  await page.keyboard.press("Tab");
  equal(await frame.evaluate(() => document.activeElement.id), "Edit2", "Tab in the frame");
  await page.keyboard.press("Escape");
  await until(frame, () => document.getElementById("Edit3").value === "", "Escape in the frame");
  // Nothing alarming without a service worker, or with one.
  await settle(1500);
  equal(await frame.evaluate(() => document.getElementById("no-offline")), null, "no word of offline use in a frame");
  await page.close();

  // A link's example, framed.
  const linked = await framed(outer, `${site(server)}#radikand=2&stellen=10`);
  await until(linked.frame, () => document.getElementById("Edit3").value === "1,4142135624", "a link's example in a frame");
  await linked.page.close();
  await stop(outer);
}, ["frames"]);

// A frame with the sandbox attribute, as some platforms embed what a
// teacher uploads: the single file starts there and computes, without a
// service worker and without a word of one; the site's page, whose parts
// the browser will not load for a frame without an origin, says that this
// is what failed.
step("the page in a sandboxed frame", async () => {
  const outer = await serve();
  const beside = await serve(dirname(singleFile));
  for (const [url, what] of [[site(beside), "the single file"], [site(server), "the site's page"]]) {
    const page = await newPage({width: 1600, height: 1000, raised: `${what} in a sandboxed frame`, faulty: true});
    await page.goto(site(outer).replace("heron.html", "LICENSE.txt"));
    await page.evaluate((src) => {
      const frame = document.createElement("iframe");
      frame.setAttribute("sandbox", "allow-scripts");
      frame.style = "width: 1500px; height: 900px; border: 0";
      frame.src = src;
      document.body.replaceChildren(frame);
    }, url);
    await settle(300);
    const frame = page.frames().find((f) => f !== page.mainFrame());
    await frame.waitForSelector("html[data-ready], html[data-failed]", {timeout: 20000});
    if (what === "the single file") {
      equal(await frame.evaluate(() => [self.origin, document.documentElement.dataset.failed ?? ""]), ["null", ""],
            "the single file starts in a sandboxed frame");
      await frame.$eval("#Edit1", (e) => { e.value = "2"; });
      await frame.$eval("#Edit2", (e) => { e.value = "2"; });
      await frame.click("#BitBtn2");
      await until(frame, () => document.getElementById("Edit3").value === "1,41", "a compute in a sandboxed frame");
      await settle(500);
      equal(await frame.evaluate(() => document.getElementById("no-offline")), null, "no word of offline use there");
    } else {
      equal(await frame.evaluate(() => [document.documentElement.dataset.failed,
                                        !document.getElementById("load-failed").hidden,
                                        document.querySelector("[data-cause=sandbox]").hidden]),
            ["sandbox", true, false], "the site's page says what failed in a sandboxed frame");
    }
    await page.close();
  }
  await stop(outer);
  await stop(beside);
}, ["frames"]);

await run();
