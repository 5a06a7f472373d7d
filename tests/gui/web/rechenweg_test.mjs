// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson view: every loop as the native case runner traces it, a row's rectangle, the
// table copied and as CSV, each message explained, the links that set up an example.
//
//   node rechenweg_test.mjs chromium|firefox|webkit SITE_DIR SINGLE_FILE SCREENSHOT_DIR NATIVE_CASES
import {resolve} from "node:path";
import {spawnSync} from "node:child_process";
import {pathToFileURL} from "node:url";
import {browserName, singleFile, nativeCases, check, equal, can, open, key, settle, until, step, site,
        server, axeOn, boxText, run, lessonRows, lessonFractions, lessonDrawn, computed} from "./harness.mjs";

step("rechenweg", async () => {
  const examples = [["2", "10"], ["3", "5"], ["0", "2"], ["1E30", "10"], ["0,5", "17"]];
  for (const [language, separator] of [["de-DE", ","], ["en-US", "."]]) {
    if (language !== "de-DE" && !can.languageChange) continue;
    const page = await open(site(server));
    if (language !== "de-DE") {
      await page.evaluate((name) => {
        Object.defineProperty(Navigator.prototype, "language", {configurable: true, get: () => name});
        dispatchEvent(new Event("languagechange"));
      }, language);
    }
    const native = spawnSync(nativeCases, ["--trace"], {
      input: examples.map(([r, p]) => [r.replace(",", separator), p, separator].join("\t")).join("\n"),
      encoding: "utf8"}).stdout;
    const shown = (text) => text.replace(/e([+-])0*(\d+)$/, (_, sign, digits) => `E${sign === "-" ? "-" : ""}${digits}`)
      .replace(".", separator);
    let traced = [];
    const expected = [];
    for (const line of native.trimEnd().split("\n")) {
      const [kind, loop, x, y, digits] = line.split("\t");
      if (kind === "loop") {
        traced.push([loop, shown(x), shown(y), digits === "-" ? "\u2013" : digits]);
      } else {
        expected.push(traced);
        traced = [];
      }
    }
    for (const [n, [radicand, places]] of examples.entries()) {
      await computed(page, radicand.replace(",", separator), places);
      equal((await lessonRows(page)).slice(1).map(([loop, x, y, , digits]) => [loop, x, y, digits]), expected[n],
            `the rows of ${radicand} at ${places} places in ${language}`);
    }
    await page.close();
  }

  const page = await open(site(server));
  await computed(page, "2", "10");
  equal((await lessonRows(page)).map((row) => row[4]), ["1", "1", "3", "6", "12"], "the digits double");
  equal((await lessonRows(page))[0].slice(0, 3), ["0", "2", "1"], "loop 0: the start rectangle, 2 by 1");
  equal((await lessonFractions(page)).slice(1, 4),
        [["3/2", "4/3"], ["\u2248 17/12", "24/17"], ["\u2248 577/408", "816/577"]], "the exact fractions");
  check((await page.$eval("#lesson-nesting", (e) => e.textContent)).includes("11 Intervalle und 43 Quadrate"),
        "the interval method beside Heron's");
  const [rectangles, hyperbola, title, distance] = await page.evaluate(() => [
    document.querySelectorAll("#lesson-rects rect").length,
    document.getElementById("lesson-hyperbola").getAttribute("points").split(" ").length,
    document.getElementById("lesson-picture-title").textContent,
    [document.getElementById("lesson-distance-figure").hidden,
     document.querySelectorAll("#lesson-distance-points circle").length,
     document.getElementById("lesson-distance-title").textContent]]);
  equal([rectangles, hyperbola > 10, title.includes("Hyperbel y = 2 : x")], [5, true, true],
        `a rectangle for each of the five loops, and the hyperbola: ${title}`);
  equal([distance[0], distance[1], distance[2].includes("Schleife 4: 1,6E-12")], [false, 5, true],
        `the picture "Abstand zur Wurzel": ${distance[2]}`);
  // A row's rectangle: its sides in the ratio of x to y, the loop worked out;
  // the arrows move on.
  await page.click("#lesson-table tbody tr[data-row='1'] th");
  equal(await page.evaluate(() => {
    const rect = document.getElementById("lesson-rect");
    return [Number((rect.getAttribute("width") / rect.getAttribute("height")).toFixed(9)),
            document.activeElement?.dataset.row];
  }), [Number((1.5 / (2 / 1.5)).toFixed(9)), "1"], "the first loop's rectangle");
  equal(await page.evaluate(() => [...document.querySelectorAll("#lesson-loop-steps li")].map((li) => li.textContent)
                                  .concat(document.getElementById("lesson-interval").textContent)),
        ["x = (2 + 1) : 2 = 1,5", "y = 2 : 1,5 = 1,3333333333333333 (gerundet)",
         "\u221a2 liegt zwischen 1,3333333333333333 und 1,5"], "loop 1 worked out");
  await key(page, "ArrowDown");
  equal(await page.$eval("#lesson-table tbody tr[aria-current]", (row) => row.dataset.row), "2",
        "ArrowDown selects the next loop");
  // Loop by loop, with the pupil's own y checked before the row shows.
  const shownRows = () => page.$$eval("#lesson-table tbody tr[data-row]", (rows) => rows.filter((row) => !row.hidden).length);
  await page.click("#lesson-stepwise");
  await computed(page, "2", "10");
  equal(await shownRows(), 1, "loop 0 alone, step by step");
  await page.focus("#lesson-own-value");
  await page.keyboard.type("1,3333");
  await key(page, "Enter");
  check((await page.$eval("#lesson-own-said", (e) => e.textContent)).includes("5 Stellen richtig"),
        "the pupil's own y of loop 1 checked");
  await page.click("#lesson-next");
  await page.click("#lesson-next");
  equal(await shownRows(), 3, "three rows after two presses of Nächste Schleife");
  equal(await page.$$eval("#lesson-rects rect", (rects) => rects.length), 3, "the rectangles of the rows shown");
  await page.click("#lesson-stepwise");
  equal(await shownRows(), 5, "every row once loop by loop is off");
  equal(await page.$eval("#lesson-next", (e) => e.getClientRects().length), 0, "no Nächste Schleife once it is off");
  // Copied for a spreadsheet, and as CSV.
  await page.evaluate(() => {
    window.copied = [];
    navigator.clipboard.writeText = async (text) => { window.copied.push(text); };
  });
  await page.click("#lesson-copy");
  await page.click("#lesson-link");
  await settle(100);
  const [table, link] = await page.evaluate(() => window.copied);
  equal(table?.split("\n").slice(0, 2),
        ["Schleife\tSeite x\tSeite y\tUnterschied |x \u2212 y|\trichtige Stellen\tx als Bruch\ty als Bruch",
         "0\t2\t1\t1\t1\t\t"], "the table copied");
  check(link?.endsWith("/heron.html#radikand=2&stellen=10"), `the link copied: ${link}`);
  const csv = decodeURIComponent((await page.$eval("#lesson-csv", (a) => a.href)).split(",").slice(1).join(","));
  check((await page.$eval("#lesson-csv", (a) => a.href)).startsWith("data:text/csv;charset=utf-8,%EF%BB%BF"),
        "the CSV's byte order mark");
  equal(csv.split("\r\n").slice(1, 3),
        ["0;2;1;1;1;;", "1;1,5;1,3333333333333333;0,16666666666666674;1;3/2;4/3"], "the CSV");
  equal(await page.$eval("#lesson-csv", (a) => a.getAttribute("download")), "rechenweg.csv", "the CSV's name");
  equal(await axeOn(page), [], "axe-core's findings with the lesson view filled");
  // Each message explained, the rows of the last run kept.
  for (const [radicand, places, part] of [
    ["2", "16", "unter der Schranke 4E-17"],
    ["-3", "0", "keine reelle Wurzel"],
    ["-1", "0", "Mittelwert von -1 und 1, also 0"],
    ["1E30", "10", "2^63 = 9223372036854775808"],
    ["1", "309", "etwa 1,8E308"],
    ["abc", "1", "„abc“"],
    ["2", "x", "Nachkommastellen steht „x“"],
  ]) {
    const box = await computed(page, radicand, places);
    check(box !== "", `a message for ${radicand} at ${places}`);
    const why = await page.$eval("#lesson-explanation", (e) => e.textContent);
    check(why.includes(part), `the explanation of ${radicand} at ${places}: ${why}`);
  }
  check((await lessonRows(page)).length > 0, "the rows kept after a refused text");
  await page.close();

  // A link that sets up an example, from the server and from file://, and one
  // with a text the field refuses.
  for (const url of [site(server), pathToFileURL(resolve(singleFile)).href]) {
    const linked = await open(`${url}#radikand=2&stellen=10`);
    await until(linked, () => document.getElementById("Edit3").value === "1,4142135624", `the link's example at ${url}`);
    await lessonDrawn(linked);
    equal((await lessonRows(linked)).length, 5, `the link's loops at ${url}`);
    await linked.close();
  }
  const refused = await open(`${site(server)}#radikand=2%2C5x&stellen=1`);
  if (await until(refused, () => document.querySelector("[role=alertdialog]"), "the box of a link's refused text")) {
    equal(await boxText(refused), "'2,5x' ist kein gültiger Gleitkommawert.", "a link's refused text");
  }
  await refused.close();
});

await run();
