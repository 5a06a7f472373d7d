// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson view where a class meets it: every column on a projector, a tablet and a phone,
// the panel in the keyboard's round, only the fields' own run in the table, reasons that say
// what helps, one A4 page a print, and links with a part missing.
//
//   node classroom_test.mjs chromium|firefox|webkit SITE_DIR SINGLE_FILE SCREENSHOT_DIR NATIVE_CASES
import {spawnSync} from "node:child_process";
import {mkdtempSync, readFileSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join, resolve} from "node:path";
import {pathToFileURL} from "node:url";
import {browserName, singleFile, check, equal, can, open, key, settle, until, step, site, server,
        shot, boxText, closeBox, lessonRows, lessonDrawn, computed, fill, focusOn, run} from "./harness.mjs";

// What of the table is off screen across: each column's header and each
// value of the last row, as the page lays them out (in a table, or stacked
// under their headers), and whether the page is wider than its viewport.
const offScreen = (page) => page.evaluate(() => {
  const width = document.documentElement.clientWidth;
  const scroller = document.querySelector(".lesson-scroll").getBoundingClientRect();
  const right = Math.min(width, scroller.right);
  const stacked = document.getElementById("rechenweg").classList.contains("stacked");
  const lost = [];
  const outside = (rect) => rect.width === 0 || rect.left < Math.max(0, scroller.left) - 0.5 ||
                            rect.right > right + 0.5;
  const rows = [...document.querySelectorAll("#lesson-table tbody tr[data-row]")];
  const last = rows[rows.length - 1];
  for (const [n, cell] of [...last.cells].entries()) {
    if (cell.classList.contains("own")) continue;
    const range = document.createRange();
    range.selectNodeContents(cell);
    if (outside(range.getBoundingClientRect())) lost.push(`value ${n} "${cell.textContent}"`);
    const label = getComputedStyle(cell, "::before").content;  // Firefox leaves attr() as it is
    if (stacked && label !== `"${cell.dataset.label}"` && label !== "attr(data-label)") {
      lost.push(`header ${n} over "${cell.textContent}"`);
    }
  }
  if (stacked) {
    if (outside(last.getBoundingClientRect())) lost.push("the last row");
  } else {
    for (const th of document.querySelectorAll("#lesson-table thead th:not(.own)")) {
      if (outside(th.getBoundingClientRect())) lost.push(`header "${th.textContent}"`);
    }
  }
  if (document.documentElement.scrollWidth > window.innerWidth) {
    lost.push(`the page ${document.documentElement.scrollWidth} wide in ${window.innerWidth}`);
  }
  return lost;
});

// The pixel heights of the rows and the panel's buttons.
const targetHeights = (page) => page.evaluate(() =>
  [...document.querySelectorAll("#lesson-table tbody tr[data-row], .lesson-actions button, .lesson-actions a")]
      .filter((e) => e.getClientRects().length > 0)
      .map((e) => Math.round(e.getBoundingClientRect().height)));

step("every column on every screen", async () => {
  const page = await open(site(server));
  await computed(page, "2", "10");
  for (const [width, height] of [[1024, 768], [1280, 800], [1366, 768], [768, 1024], [1920, 1080], [320, 568]]) {
    await page.setViewport({width, height});
    await settle(150);
    equal(await offScreen(page), [], `the table of 2 at 10 places at ${width} by ${height}`);
    const [panel, frame] = await page.evaluate(() => ["rechenweg", "Form1"].map((id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return [r.left + scrollX, r.top + scrollY, r.right + scrollX, r.bottom + scrollY];
    }));
    check(panel[0] >= frame[2] || panel[1] >= frame[3], `the panel clear of the window at ${width} by ${height}`);
  }
  await shot(page, "rechenweg-320");
  // Sides of 17 digits with an exponent.
  await page.setViewport({width: 1024, height: 768});
  await computed(page, "-1,7976931348623157E308", "2");
  equal(await offScreen(page), [], "the widest sides at 1024 by 768");
  await page.close();

  // A phone: a touch screen reloads the page (see the phone step).
  const phone = await open(site(server));
  await phone.setViewport({width: 390, height: 844, ...(can.touch ? {hasTouch: true, isMobile: true} : {})});
  if (can.touch) {
    await phone.waitForSelector("html[data-ready]", {timeout: 20000});
    await phone.reload();
    await phone.waitForSelector("html[data-ready]", {timeout: 20000});
  }
  await computed(phone, "2", "10");
  equal(await offScreen(phone), [], "the table of 2 at 10 places on a phone");
  equal(await phone.$$eval("#rechenweg .number", (spans) => spans.filter((span) => span.getClientRects().length > 1)
                               .map((span) => span.textContent)), [], "numbers broken across lines on a phone");
  if (await phone.evaluate(() => matchMedia("(pointer: coarse)").matches)) {
    const heights = await targetHeights(phone);
    check(heights.length > 0 && heights.every((height) => height >= 44), `rows and buttons a finger can hit: ${heights}`);
  }
  else check(browserName !== "chromium", "a touch screen's coarse pointer in Chromium");
  await shot(phone, "rechenweg-phone");
  await phone.close();
});

// A row is selected where it is clicked, the last one too, under any
// scroll bar the browser lays over the table.
step("the last row clickable", async () => {
  const page = await open(site(server));
  await computed(page, "1E-300", "20");
  const count = (await lessonRows(page)).length;
  check(count > 20, `the rows of 1E-300 at 20 places scroll: ${count}`);
  await page.$eval("#lesson-table tbody tr[data-row='0']", (e) => e.click());
  const lastCell = `#lesson-table tbody tr[data-row='${count - 1}'] td:nth-of-type(4)`;
  const [width, height] = await page.$eval(lastCell, (e) => [e.offsetWidth, e.offsetHeight]);
  await page.click(lastCell, {offset: {x: Math.round(width / 2), y: height - 3}});
  await settle(50);
  equal(await page.$eval("#lesson-table tbody tr[aria-current]", (row) => Number(row.dataset.row)), count - 1,
        "a click on the last row's foot selects it");
  await page.close();
});

// The page's order is the document's: Tab runs from the window's last
// control into the panel, on to the foot's links and out of the page;
// Shift+Tab from Edit1 leaves the page backwards. No stop traps the focus.
step("the panel in the keyboard's round", async () => {
  const page = await open(site(server));
  await computed(page, "2", "10");
  const focused = () => page.evaluate(() => {
    const e = document.activeElement;
    if (!e || e === document.body || e === document.documentElement) return "";
    return e.id || (e.classList.contains("loop") ? `row ${e.closest("tr").dataset.row}` : e.textContent.trim() || e.tagName);
  });
  // Whether the page left a key to the browser: the browser then takes the
  // focus out of the page, or, with no bar of its own to take it to (as
  // headless), round to the document's other end.
  await page.evaluate(() => addEventListener("keydown", (event) => { window.leftToBrowser = !event.defaultPrevented; }));
  const leftToBrowser = (name, ...held) => page.evaluate(() => { window.leftToBrowser = false; })
      .then(() => key(page, name, ...held)).then(() => page.evaluate(() => window.leftToBrowser));
  await page.focus("#Edit1");
  const stops = [];
  for (let i = 0; i < 20; ++i) {
    await key(page, "Tab");
    const at = await focused();
    stops.push(at);
    if (at === "Datenschutz" || at === "Edit1" || at === "") break;
  }
  equal(stops, ["Edit2", "Edit3", "Edit4", "BitBtn1", "BitBtn2", "BitBtn3", "lesson-stepwise", "lesson-start-value",
                "lesson-start-use", "row 4", "Alle Intervalle", "lesson-copy", "lesson-csv", "lesson-print",
                "lesson-worksheet-print", "lesson-link", "Erklärung zur Barrierefreiheit", "Datenschutz"],
        "Tab's round from Edit1 to the page's foot");
  check(await leftToBrowser("Tab"), "Tab from the foot's last link leaves the page");
  const outOfPage = await focused();
  check(["", "Edit1"].includes(outOfPage), `Tab from the foot's last link: out of the page, not to ${outOfPage}`);
  await page.focus("#Edit1");
  check(await leftToBrowser("Tab", "Shift"), "Shift+Tab from Edit1 leaves the page");
  check(["", "Datenschutz"].includes(await focused()), "Shift+Tab from Edit1: out of the page");
  await page.focus("#lesson-link");
  await key(page, "Tab");
  equal(await focused(), "Erklärung zur Barrierefreiheit", "Tab from the panel's last stop to the foot");
  await key(page, "Tab", "Shift");
  equal(await focused(), "lesson-link", "Shift+Tab from the foot back into the panel");
  await page.focus("#lesson-stepwise");
  await key(page, "Tab", "Shift");
  equal(await focused(), "BitBtn3", "Shift+Tab from the panel's first stop");
  // The boxes keep the focus while they show.
  await fill(page, "-1", "2");
  await page.focus("#Edit1");
  await key(page, "Enter");
  await until(page, () => document.querySelector("[role=alertdialog]") !== null, "the error box");
  for (const [name, ...held] of [["Tab"], ["Tab", "Shift"], ["Tab"]]) {
    await key(page, name, ...held);
    check(await page.evaluate(() => document.querySelector("[role=alertdialog]").contains(document.activeElement)),
          `${held.length ? "Shift+" : ""}Tab stays in the error box`);
  }
  await page.close();
});

// The table is always the fields' run: one that ends before its first loop
// shows its own bound and no rows; a refused text leaves the last table
// under its own caption.
step("only the fields' own run", async () => {
  const page = await open(site(server));
  const panel = () => page.evaluate(() => ({
    caption: document.getElementById("lesson-caption").textContent,
    rows: document.querySelectorAll("#lesson-table tbody tr[data-row]").length,
    shown: !document.getElementById("lesson-rows").hidden && !document.getElementById("lesson-filled").hidden,
    bound: document.getElementById("lesson-bound").textContent,
  }));
  await computed(page, "3", "5");
  equal((await panel()).caption, "Rechenweg für 3 auf 5 Stellen", "the caption of 3 at 5 places");
  await computed(page, "-1", "2");
  const after = await panel();
  equal([after.rows, after.caption], [1, "Rechenweg für -1 auf 2 Stellen"],
        "no row of √3 after -1 at 2 places, only its start rectangle");
  check(after.bound.includes("0,004"), `the bound of -1 at 2 places: ${after.bound}`);
  await computed(page, "3", "5");
  await computed(page, "abc", "2");
  const refused = await panel();
  equal([refused.shown, refused.rows, refused.caption], [true, 5, "Rechenweg für 3 auf 5 Stellen"],
        "the table of 3 at 5 places under its caption after a refused text");
  await page.close();
});

// Each reason says what would help, with the run's numbers.
step("reasons that say what helps", async () => {
  const page = await open(site(server));
  for (const [radicand, places, parts] of [
    ["1E300", "0", ["Keine Zahl von Nachkommastellen hilft", "kleineren Zahl"]],
    ["1E100", "-3", ["Keine Zahl von Nachkommastellen hilft"]],
    ["-1E309", "2", ["kleiner als die kleinste Zahl", "-1,8 · 10³⁰⁸"]],
    ["1E5000", "2", ["10⁴⁹³³"]],
    ["-1E-10", "3", ["keine Wurzel von -10⁻¹⁰"]],
    ["", "2", ["Das Feld für die Zahl ist leer."]],
    ["2", "16", ["Mit 15 Nachkommastellen oder weniger"]],
  ]) {
    await computed(page, radicand, places);
    const [heading, why, shown] = await page.evaluate(() => [
      document.getElementById("lesson-why-heading").textContent,
      document.getElementById("lesson-explanation").textContent,
      !document.getElementById("lesson-why").hidden]);
    check(shown && parts.every((part) => why.includes(part)), `the reason for "${radicand}" at ${places}: ${why}`);
    check(!why.includes("„“"), `no empty quotes for "${radicand}"`);
    if (radicand === "-1E-10") equal(heading, "Was das Ergebnis bedeutet", "the heading over a result's meaning");
  }
  await page.close();
});

// One A4 page for any run, naming the radicand in full (Chromium prints).
step("one page a print", async () => {
  const dir = mkdtempSync(join(tmpdir(), "heron-print-"));
  const page = await open(site(server));
  for (const [radicand, places] of [["0", "400"], ["1E308", "2"], ["123456789", "3"], ["2", "10"]]) {
    await computed(page, radicand, places);
    const file = join(dir, "print.pdf");
    writeFileSync(file, await page.pdf({format: "A4", preferCSSPageSize: true}));
    if (process.env.HERON_PRINTS) writeFileSync(join(process.env.HERON_PRINTS, `${radicand}-${places}.pdf`), readFileSync(file));
    const info = spawnSync("pdfinfo", [file], {encoding: "utf8"}).stdout;
    equal(info.match(/^Pages:\s+(\d+)/m)?.[1], "1", `the print of ${radicand} at ${places} places: its pages`);
    const text = spawnSync("pdftotext", ["-layout", file, "-"], {encoding: "utf8"}).stdout;
    check(new RegExp(`Rechenweg für ${radicand} auf ${places} Stellen`).test(text),
          `the print of ${radicand} at ${places} names its run`);
    check(/Das Rechteck der Schleife \d+/.test(text), `the print of ${radicand} at ${places} names the picture's loop`);
    if (radicand === "0") check(/… \d+ Schleifen …/.test(text), "the print of 0 at 400 counts the loops left out");
  }
  await page.close();
}, ["pdf"]);

// A link with a part missing or malformed fills what it can and says what
// is wrong; from a file, the link copied is the part after "#".
step("links that say what is wrong", async () => {
  for (const [fragment, field, value, part] of [
    ["#radikand=2", "Edit1", "2", "„stellen=…“"],
    ["#radikand=2%&stellen=3", "Edit2", "3", "„radikand=…“ nicht lesbar"],
    // A line break, which the field would drop, computing the root of 23.
    ["#radikand=2%0A3&stellen=2", "Edit2", "2", "„radikand=…“ ein Zeilenumbruch"],
  ]) {
    const page = await open(`${site(server)}${fragment}`);
    await until(page, () => document.getElementById("lesson-link-note").textContent !== "", `the note on ${fragment}`);
    const [note, typed, edit3] = await page.evaluate((id) => [document.getElementById("lesson-link-note").textContent,
      document.getElementById(id).value, document.getElementById("Edit3").value], field);
    check(note.includes(part), `what is wrong with ${fragment}: ${note}`);
    equal([typed, edit3], [value, ""], `what ${fragment} fills, uncomputed`);
    await page.close();
  }
  // Bytes that are no UTF-8 come into the field as U+FFFD.
  const bytes = await open(`${site(server)}#radikand=%FF%FE%C0%AF&stellen=2`);
  if (await until(bytes, () => document.querySelector("[role=alertdialog]"), "the box of undecodable bytes")) {
    equal(await bytes.$eval("#Edit1", (e) => e.value), "\uFFFD".repeat(4), "undecodable bytes in the field");
  }
  await bytes.close();
  // A quote that begins right to left, or that would close its isolation
  // and override what follows, turns none of the program's words around: in
  // the box, the explanation and the verdict on a pupil's own value their
  // characters run left to right.
  const leftToRight = (page, runs) => page.evaluate((runs) => runs.map(([id, words]) => {
    const walker = document.createTreeWalker(document.getElementById(id), NodeFilter.SHOW_TEXT);
    let text = walker.nextNode();
    while (text && !text.data.includes(words)) text = walker.nextNode();
    if (!text) return [id, "not found"];
    const start = text.data.indexOf(words);
    const lefts = [];
    for (let i = start; i < start + words.length; ++i) {
      if (words[i - start] === " ") continue;
      const range = document.createRange();
      range.setStart(text, i);
      range.setEnd(text, i + 1);
      const box = range.getBoundingClientRect();
      lefts.push([box.top, box.left]);
    }
    // Left to right within a line, and lines downwards.
    const ordered = lefts.every(([top, left], n) => n === 0 || top > lefts[n - 1][0] + 1 ||
                                                    (Math.abs(top - lefts[n - 1][0]) <= 1 && left > lefts[n - 1][1]));
    return [id, ordered ? "left to right" : JSON.stringify(lefts.slice(0, 6))];
  }), runs);
  for (const [part, quote] of [["%E2%81%A9%E2%80%AEabc", "\u2068<U+2069><U+202E>abc\u2069"],
                               ["%D7%A9%D7%9C%D7%95%D7%9D%203", "\u2068\u05E9\u05DC\u05D5\u05DD 3\u2069"],
                               ["%D9%85%D8%B1%D8%AD%D8%A8%D8%A7%2012", "\u2068\u0645\u0631\u062D\u0628\u0627 12\u2069"]]) {
    const page = await open(`${site(server)}#radikand=${part}&stellen=2`);
    if (await until(page, () => document.querySelector("[role=alertdialog]") &&
                                document.getElementById("lesson-explanation").textContent.includes("liest der Rechner"),
                    `the box and the explanation of ${part}`)) {
      equal(await leftToRight(page, [["error-text", " ist kein gültiger Gleitkommawert."],
                                     ["lesson-explanation", " und das liest der Rechner"]]),
            [["error-text", "left to right"], ["lesson-explanation", "left to right"]], `the words around ${part}`);
      equal(await boxText(page), `'${quote}' ist kein gültiger Gleitkommawert.`, `the box of ${part}`);
      check((await page.$eval("#lesson-explanation", (e) => e.textContent)).includes(`„${quote}“`),
            `the explanation's quote of ${part}`);
      await closeBox(page);
      // The same text as a pupil's own value of the next y.
      await computed(page, "2", "10");
      await page.click("#lesson-stepwise");
      await page.$eval("#lesson-own-value", (e, text) => { e.value = text; }, decodeURIComponent(part));
      await page.click("#lesson-own-check");
      await until(page, () => document.getElementById("lesson-own-said").textContent !== "", `the verdict on ${part}`);
      equal(await leftToRight(page, [["lesson-own-said", " liest der Rechner nicht als Zahl"]]),
            [["lesson-own-said", "left to right"]], `the verdict's words on ${part}`);
      check((await page.$eval("#lesson-own-said", (e) => e.textContent)).startsWith(`„${quote}“`),
            `the verdict's quote of ${part}`);
    }
    await page.close();
  }
  const local = await open(`${pathToFileURL(resolve(singleFile)).href}#radikand=2&stellen=10`);
  await until(local, () => document.getElementById("Edit3").value === "1,4142135624", "the link's example from a file");
  await lessonDrawn(local);
  await local.evaluate(() => {
    window.copied = [];
    navigator.clipboard.writeText = async (text) => { window.copied.push(text); };
  });
  await local.click("#lesson-link");
  await settle(100);
  equal(await local.evaluate(() => window.copied), ["#radikand=2&stellen=10"], "the link copied from a file");
  check((await local.$eval("#lesson-said", (e) => e.textContent)).includes("nur auf diesem Gerät"),
        "what Link kopieren says from a file");
  await local.close();
});

// No command behind a box: a link followed while the error box shows, or
// while a long run goes on, waits for them and says so, then sets up its
// example; the last link followed meanwhile is the one that comes.
step("links that wait", async () => {
  const page = await open(site(server));
  const state = () => page.evaluate(() => [document.getElementById("Edit1").value, document.getElementById("Edit3").value,
                                           document.getElementById("lesson-link-note").textContent]);
  await fill(page, "abc", "2");
  await focusOn(page, "Edit1");
  await key(page, "Enter");
  await until(page, () => document.querySelector("[role=alertdialog]"), "the box for abc");
  await page.evaluate(() => { location.hash = "#radikand=5&stellen=2"; });
  await settle(300);
  equal(await state(), ["abc", "", "Der Link stellt seine Aufgabe, sobald die Meldung geschlossen ist."],
        "a link while the box shows: it waits, and says so");
  equal(await boxText(page), "'abc' ist kein gültiger Gleitkommawert.", "the box as it was");
  await key(page, "Enter");
  await until(page, () => document.getElementById("Edit3").value === "2,24", "the link's example once the box closed");
  equal(await state(), ["5", "2,24", ""], "the link that waited, followed");

  await fill(page, "-2", "0");  // wanders for some hundred million loops
  await focusOn(page, "Edit1");
  await key(page, "Enter");
  if (await until(page, () => document.getElementById("progress"), "the progress box")) {
    await page.evaluate(() => { location.hash = "#radikand=7&stellen=1"; });
    await page.evaluate(() => { location.hash = "#radikand=3&stellen=1"; });
    await settle(300);
    equal(await state(), ["-2", "2,24", "Der Link stellt seine Aufgabe, sobald die laufende Rechnung endet oder " +
                                        "abgebrochen ist."], "a link during a long run: it waits, and says so");
    await key(page, "Escape");
    await until(page, () => document.getElementById("Edit3").value === "1,7", "the last link once the run was cancelled");
    equal(await state(), ["3", "1,7", ""], "the last link that waited, followed");
  }
  await page.close();
});

await run();
