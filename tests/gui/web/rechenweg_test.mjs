// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson view: every loop as the native case runner traces it, a row's rectangle, the
// table copied and as CSV, each message explained, the links that set up an example.
//
//   node rechenweg_test.mjs chromium|firefox|webkit SITE_DIR SINGLE_FILE SCREENSHOT_DIR NATIVE_CASES
import {mkdtempSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join, resolve} from "node:path";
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
      // "alle" where y is the root itself, which the count gives as 17.
      equal((await lessonRows(page)).slice(1).map(([loop, x, y, , digits]) => [loop, x, y, digits === "alle" ? "17" : digits]),
            expected[n], `the rows of ${radicand} at ${places} places in ${language}`);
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
  equal([distance[0], distance[1], distance[2].includes("Schleife 4: 1,6 · 10⁻¹²")], [false, 5, true],
        `the picture "Abstand zur Wurzel": ${distance[2]}`);
  // A row's rectangle: its sides in the ratio of x to y, the loop worked out;
  // the arrows move on.
  await page.click("#lesson-table tbody tr[data-row='1'] th");
  equal(await page.evaluate(() => {
    const rect = document.getElementById("lesson-rect");
    return [Number((rect.getAttribute("width") / rect.getAttribute("height")).toFixed(9)),
            document.activeElement?.closest("tr")?.dataset.row];
  }), [Number((1.5 / (2 / 1.5)).toFixed(9)), "1"], "the first loop's rectangle");
  equal(await page.evaluate(() => [...document.querySelectorAll("#lesson-loop-steps li")].map((li) => li.textContent)
                                  .concat(document.getElementById("lesson-interval").textContent)),
        ["x₁ = (x₀ + y₀) : 2 = (2 + 1) : 2 = 1,5", "y₁ = a : x₁ = 2 : 1,5 = 1,3333333333333333 (gerundet)",
         "\u221a2 liegt zwischen 1,3333333333333333 und 1,5"], "loop 1 worked out");
  equal(await page.$eval("#lesson-loop-heading", (e) => e.textContent), "Schleife 1", "the worked loop's heading");
  await key(page, "ArrowDown");
  equal(await page.$eval("#lesson-table tbody tr[aria-current]", (row) => row.dataset.row), "2",
        "ArrowDown selects the next loop");
  // Loop by loop, with the pupil's own y checked before the row shows:
  // switched on after a run, it starts at loop 0 again, and until the last
  // loop nothing gives the end away, the window's result included.
  const shownRows = () => page.$$eval("#lesson-table tbody tr[data-row]", (rows) => rows.filter((row) => !row.hidden).length);
  const hidden = () => page.evaluate(() => ({
    result: [document.getElementById("Edit3").value, document.getElementById("Edit4").value],
    steps: document.querySelectorAll("#lesson-steps li").length,
    nesting: document.getElementById("lesson-nesting").textContent.includes("Heron-Verfahren"),
    ended: document.getElementById("lesson-ended").textContent,
    own: document.getElementById("lesson-own").getClientRects().length > 0,
    distances: document.querySelectorAll("#lesson-distance-points circle").length,
  }));
  await page.click("#lesson-stepwise");
  equal(await shownRows(), 1, "loop 0 alone once step by step is switched on after a run");
  equal(await hidden(), {result: ["", ""], steps: 0, nesting: false, ended: "", own: true, distances: 1},
        "nothing of the end at loop 0");
  await computed(page, "2", "10");
  equal(await shownRows(), 1, "loop 0 alone, step by step");
  equal((await hidden()).result, ["", ""], "the window's result waits for the last loop");
  await page.focus("#lesson-own-value");
  await page.keyboard.type("1,3333");
  await key(page, "Enter");
  check((await page.$eval("#lesson-own-said", (e) => e.textContent)).includes("5 Ziffern richtig"),
        "the pupil's own y of loop 1 checked");
  await page.$eval("#lesson-own-value", (e) => { e.value = "4/3"; });
  await page.click("#lesson-own-check");
  equal(await page.$eval("#lesson-own-said", (e) => e.textContent), "„4/3“ ist genau y der Schleife 1.",
        "a fraction as the pupil's own y");
  await page.click("#lesson-next");
  await page.click("#lesson-next");
  equal(await shownRows(), 3, "three rows after two presses of Nächste Schleife");
  equal(await page.$$eval("#lesson-rects rect", (rects) => rects.length), 3, "the rectangles of the rows shown");
  check(!(await page.$eval("#lesson-picture-title", (e) => e.textContent)).includes("Schleife 4"),
        "the picture's words tell only the loops shown");
  await page.click("#lesson-next");
  await page.click("#lesson-next");
  equal(await hidden(), {result: ["1,4142135624", "4"], steps: 3, nesting: true, own: false, distances: 5,
                         ended: "Die Rechnung ist zu Ende: In Schleife 4 unterscheiden sich x und y um weniger als die Schranke."},
        "the end once the last loop shows");
  check(await page.$eval("#lesson-next", (e) => e.disabled), "no next loop after the last");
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
        ["Schleife\tSeite x\tSeite y\tUnterschied |x \u2212 y|\trichtige Ziffern\tx als Bruch\ty als Bruch",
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
    ["2", "16", "unter der Schranke 4 · 10⁻¹⁷"],
    ["-3", "0", "keine reelle Wurzel"],
    ["-1", "0", "Mittelwert von -1 und 1, also 0"],
    ["1E30", "10", "2⁶³ = 9223372036854775808"],
    ["1", "309", "etwa 1,8 · 10³⁰⁸"],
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

// The class's number: the fractions and the interval method on the decimal
// typed, what the computer stores instead said once; a start value of the
// class's own; the pictures at every scale, their labels inside them; the
// table and the picture on one screen of 1024 by 768.
step("the class's number", async () => {
  const page = await open(site(server));
  await computed(page, "0,09", "10");
  const said = await page.evaluate(() => ({
    caption: document.getElementById("lesson-caption").textContent,
    stored: document.getElementById("lesson-stored").textContent,
    rule: document.getElementById("lesson-rule").textContent,
    nesting: document.getElementById("lesson-nesting").textContent,
    first: [...document.querySelectorAll("#lesson-nesting-first li")].map((li) => li.textContent),
  }));
  equal(said.caption, "Rechenweg für 0,09 auf 10 Stellen", "the caption names the text typed");
  check(said.stored.startsWith("Der Rechner speichert 0,09 nicht genau, sondern als 0,0899999999999999966"),
        `what the computer stores: ${said.stored}`);
  check(said.rule.startsWith("Die Regel: xₙ₊₁ = (xₙ + yₙ) : 2 und yₙ₊₁ = a : xₙ₊₁"), `the rule: ${said.rule}`);
  check(said.nesting.startsWith("Intervallschachtelung: √0,09 = 0,3 genau."), `the nesting of 0,09: ${said.nesting}`);
  equal(said.first, ["√0,09 = 0,3, denn 0,3² = 0,09"], "the exact hit");
  equal((await lessonFractions(page))[1], ["109/200", "\u2248 18/109"], "the fractions of 9/100");
  // A long list of intervals folds after its first lines.
  await computed(page, "2", "10");
  equal(await page.evaluate(() => [document.querySelectorAll("#lesson-nesting-first li").length,
                                   document.querySelectorAll("#lesson-nesting-rest li").length,
                                   document.getElementById("lesson-nesting-more").open]),
        [3, 8, false], "the intervals of 2 at 10, folded after three");
  // From a start value of the class's own, the window untouched.
  await page.$eval("#lesson-start-value", (e) => { e.value = "3"; });
  await page.click("#lesson-start-use");
  equal(await page.evaluate(() => [document.querySelector("#lesson-table tbody tr[data-row='0'] td").textContent,
                                   document.getElementById("lesson-start-compared").textContent,
                                   document.getElementById("Edit3").value, document.getElementById("Edit1").value]),
        ["3", "Vom Startwert x₀ = 3 aus brauchte das Verfahren 5 Schleifen, vom Start des Fensters aus, x₀ = a und y₀ = 1, 4 Schleifen.",
         "1,4142135624", "2"], "the lesson from x₀ = 3");
  await page.$eval("#lesson-start-value", (e) => { e.value = "abc"; });
  await page.click("#lesson-start-use");
  check((await page.$eval("#lesson-start-said", (e) => e.textContent)).includes("nicht als Startwert"),
        "a start value the field cannot read, said in the panel");
  equal(await page.evaluate(() => document.querySelector("[role=alertdialog]")), null, "and no box for it");
  await page.$eval("#lesson-start-value", (e) => { e.value = ""; });
  await page.click("#lesson-start-use");
  // The root's square stays large at every scale, the labels inside the
  // picture and at least 12 pixels high.
  for (const radicand of ["1E15", "0,0003", "2", "1E-300"]) {
    await computed(page, radicand, "3");
    for (const row of ["0", "last"]) {
      if (row === "0") await page.click("#lesson-table tbody tr[data-row='0'] th");
      const drawn = await page.evaluate(() => {
        const picture = document.getElementById("lesson-picture").getBoundingClientRect();
        const labels = [...document.querySelectorAll("#lesson-labels text")].map((text) => {
          const box = text.getBoundingClientRect();
          return {inside: box.left >= picture.left - 0.5 && box.right <= picture.right + 0.5 &&
                          box.top >= picture.top - 0.5 && box.bottom <= picture.bottom + 0.5,
                  size: parseFloat(getComputedStyle(text).fontSize)};
        });
        return {square: Number(document.getElementById("lesson-square").getAttribute("width")), labels};
      });
      check(drawn.square > 80, `the root's square of ${radicand}: ${drawn.square}`);
      equal(drawn.labels.map((label) => [label.inside, label.size >= 12]), [[true, true], [true, true]],
            `the labels of ${radicand}, loop ${row}`);
    }
  }
  await page.close();
  // At 1024 by 768, the table and the rectangles beside each other, on one
  // screen.
  const small = await open(site(server), {width: 1024, height: 768});
  await computed(small, "2", "10");
  const [table, figure] = await small.evaluate(() => ["lesson-table", "lesson-figure"].map((id) => {
    const box = document.getElementById(id).getBoundingClientRect();
    return {top: box.top + scrollY, bottom: box.bottom + scrollY, left: box.left, right: box.right};
  }));
  check(figure.left >= table.right - 1 && Math.abs(figure.top - table.top) < 60,
        `the picture beside the table at 1024 by 768: ${JSON.stringify([table, figure])}`);
  check(Math.max(table.bottom, figure.bottom) - Math.min(table.top, figure.top) < 700,
        `the table and the picture on one screen: ${JSON.stringify([table, figure])}`);
  await small.close();
});

// A worksheet: the rule, loop 0 given, empty cells for the loops to come,
// the solutions on a second page; and a print after an error box leaves the
// earlier result out.
step("the worksheet and the print", async () => {
  const page = await open(site(server));
  await computed(page, "2", "10");
  await page.evaluate(() => { window.print = () => {}; });
  await page.click("#lesson-worksheet-print");
  const sheet = await page.evaluate(() => ({
    title: document.getElementById("worksheet-title").textContent,
    given: [...document.querySelectorAll("#worksheet-table tbody tr")].map((tr) => [...tr.cells].map((c) => c.textContent)),
    solved: [...document.querySelectorAll("#worksheet-solutions tbody tr")].length,
    printing: document.documentElement.classList.contains("worksheet-print"),
  }));
  equal([sheet.title, sheet.given[0], sheet.given[1], sheet.solved, sheet.printing],
        ["Arbeitsblatt: √2 nach Heron auf 10 Stellen", ["0", "2", "1"], ["1", "", ""], 5, true], "the worksheet");
  if (browserName === "chromium") {
    const dir = mkdtempSync(join(tmpdir(), "heron-sheet-"));
    const file = join(dir, "sheet.pdf");
    writeFileSync(file, await page.pdf({format: "A4", preferCSSPageSize: true}));
    const info = spawnSync("pdfinfo", [file], {encoding: "utf8"}).stdout;
    equal(info.match(/^Pages:\s+(\d+)/m)?.[1], "2", "the worksheet and its solutions: two pages");
    const text = spawnSync("pdftotext", ["-layout", file, "-"], {encoding: "utf8"}).stdout;
    check(text.includes("Lösungen") && text.includes("Die Regel") && !text.includes("Intervallschachtelung"),
          "the worksheet alone on paper");
    await page.evaluate(() => dispatchEvent(new Event("afterprint")));
    // The print: this run's result and the chosen loop worked out.
    writeFileSync(file, await page.pdf({format: "A4", preferCSSPageSize: true}));
    const print = spawnSync("pdftotext", ["-layout", file, "-"], {encoding: "utf8"}).stdout;
    check(print.includes("1,4142135624") && /x₄ = \(x₃ \+ y₃\) : 2 =/.test(print) && !print.includes("Lösungen"),
          `the print with the worked loop: ${print.slice(0, 300)}`);
    // After an error box, the window's earlier result stays off the print.
    await computed(page, "-1", "2");
    writeFileSync(file, await page.pdf({format: "A4", preferCSSPageSize: true}));
    const after = spawnSync("pdftotext", ["-layout", file, "-"], {encoding: "utf8"}).stdout;
    check(after.includes("Rechenweg für -1 auf 2 Stellen") && after.includes("früheren Rechnung") &&
          !after.includes("1,4142135624"), `the print after an error box: ${after.slice(0, 400)}`);
  }
  await page.close();
});

await run();
