// SPDX-License-Identifier: GPL-3.0-or-later
// The window as on the desktop: its layout against the design, every key rule, the error box,
// a paste of megabytes, a long run's progress and cancel, a change of language between two
// commands, the end.
//
//   node window_test.mjs chromium|firefox|webkit SITE_DIR SINGLE_FILE SCREENSHOT_DIR NATIVE_CASES
import {browserName, layout, scenarios, check, equal, open, value, focused, fill, key, settle,
        until, copiedFromBox, boxText, shows, focusOn, shot, isGone, ends, step, site, server, run} from "./harness.mjs";

step("layout", async () => {
  const page = await open(site(server));
  const form1 = layout.find((placed) => placed.name === "Form1");
  const window = await page.$eval("#Form1", (e) => {
    const r = e.getBoundingClientRect();
    return [r.left, r.top, r.width, r.height];
  });
  equal(window, [form1.left, form1.top, form1.width, form1.height], "the window's outer place and size");
  equal(await page.title(), form1.caption, "the page's title");
  equal(await page.$eval("#Form1 .caption", (e) => e.textContent), form1.caption, "the caption");
  for (const placed of layout.filter((each) => each.name !== "Form1")) {
    const at = await page.evaluate((name) => {
      const extent = document.querySelector(".extent").getBoundingClientRect();
      const element = document.getElementById(name);
      const r = element.getBoundingClientRect();
      return {place: [r.left - extent.left, r.top - extent.top, r.width, r.height], right: r.right - extent.left,
              text: element.textContent, font: getComputedStyle(element).fontSize};
    }, placed.name);
    const place = placed.width === null ? at.place.slice(0, 2) : at.place;
    equal(place, [placed.left, placed.top, ...(placed.width === null ? [] : [placed.width, placed.height])],
          `${placed.name}'s place and size`);
    equal(at.font, `${placed.font}px`, `${placed.name}'s font`);
    equal(at.text, placed.caption.replace("&", ""), `${placed.name}'s caption`);
    check(at.right <= 361, `${placed.name} ends within the controls' extent`);
  }
  const clear = await page.evaluate(() => {
    const right = (id) => document.getElementById(id).getBoundingClientRect().right;
    const left = (id) => document.getElementById(id).getBoundingClientRect().left;
    return [right("Label3") < left("Edit2"), right("Label6") < left("Edit4")];
  });
  equal(clear, [true, true], "the labels clear of the fields to their right");
  const styles = await page.evaluate(() => ({
    client: getComputedStyle(document.querySelector(".client")).backgroundColor,
    button: getComputedStyle(document.getElementById("BitBtn2")).fontSize,
    edit: getComputedStyle(document.getElementById("Edit1")).fontSize,
    font: document.fonts.check('16px "Heron Sans"'),
    fields: ["Edit1", "Edit2", "Edit3", "Edit4"].map((id) => document.getElementById(id).value),
    mnemonics: ["BitBtn1", "BitBtn2", "BitBtn3"].map((id) => document.querySelector(`#${id} u`).textContent),
    scrolls: (() => {
      const c = document.querySelector(".client");
      return c.scrollWidth > c.clientWidth || c.scrollHeight > c.clientHeight;
    })(),
  }));
  equal(styles, {client: "rgb(192, 220, 192)", button: "11px", edit: "16px", font: true,
                 fields: ["", "", "", ""], mnemonics: ["L", "B", "E"], scrolls: false},
        "colours, fonts, mnemonics, empty fields");
  equal(await focused(page), "Edit1", "the focus on opening");
  equal(await page.$eval("#BitBtn2", (e) => e.classList.contains("default")), true,
        "Berechnen drawn as the default button");
  await shot(page, "window");
  // Smaller than the controls' extent: scroll bars; larger: nothing moves.
  const scrolled = await page.evaluate(() => {
    const form = document.getElementById("Form1");
    const client = document.querySelector(".client");
    const before = document.getElementById("Edit3").getBoundingClientRect().left -
                   client.getBoundingClientRect().left;
    form.style.width = "300px";
    form.style.height = "150px";
    const small = client.scrollWidth > client.clientWidth && client.scrollHeight > client.clientHeight;
    form.style.width = "800px";
    form.style.height = "600px";
    const large = client.scrollWidth > client.clientWidth || client.scrollHeight > client.clientHeight;
    const after = document.getElementById("Edit3").getBoundingClientRect().left -
                  client.getBoundingClientRect().left;
    const width = document.getElementById("Edit3").getBoundingClientRect().width;
    return [small, large, before === after, width];
  });
  equal(scrolled, [true, false, true, 329], "scroll bars below the extent, controls never moved");
  // Moved by its title bar, maximised to fill the page, minimised to a button.
  await page.evaluate(() => {
    const form = document.getElementById("Form1");
    form.style.width = "425px";
    form.style.height = "266px";
  });
  await page.mouse.move(300, 124);
  await page.mouse.down();
  await page.mouse.move(350, 154, {steps: 4});
  await page.mouse.up();
  equal(await page.$eval("#Form1", (e) => [e.offsetLeft, e.offsetTop]), [292, 144], "moved by its title bar");
  await page.click("#Form1 .maximise");
  equal(await page.$eval("#Form1", (e) => [e.offsetWidth, e.offsetHeight]), [1024, 768], "maximised");
  await page.click("#Form1 .maximise");
  await page.click("#Form1 .minimise");
  equal(await page.evaluate(() => [document.getElementById("Form1").hidden,
                                   document.querySelector("#taskbar .task").textContent]),
        [true, "heron"], "minimised to a button with the title");
  await page.click("#taskbar .task");
  equal(await page.$eval("#Form1", (e) => e.hidden), false, "restored from that button");
  await page.close();
});


const keyNames = {Enter: "Enter", Escape: "Escape", Space: " ", Tab: "Tab", Shift: "Shift", Ctrl: "Control",
                  Alt: "Alt"};

step("keys", async () => {
  let page = await open(site(server));
  const state = () => page.evaluate(() => ({
    fields: ["Edit1", "Edit2", "Edit3", "Edit4"].map((id) => document.getElementById(id).value),
    focus: document.activeElement?.closest("#rechenweg") ? "rechenweg" : document.activeElement?.id ?? ""}));
  for (const {what, before, modifiers, key: pressed, after} of scenarios) {
    await page.evaluate((fields) => fields.forEach((text, n) => {
      document.getElementById(`Edit${n + 1}`).value = text;
    }), before.fields);
    await focusOn(page, before.focus);
    await key(page, keyNames[pressed] ?? `Key${pressed}`, ...modifiers.map((name) => keyNames[name]));
    // Where nothing is to change, the time to change it all the same.
    if (JSON.stringify(after) === JSON.stringify(before)) await settle();
    const end = Date.now() + 5000;
    let seen = await state();
    while (JSON.stringify(seen) !== JSON.stringify(after) && Date.now() < end) {
      await settle(20);
      seen = await state();
    }
    equal(seen, after, what);
  }
  // A key that left the page may leave the focus in the browser's own bar,
  // where a driver cannot take it back from: the rest on a new page.
  if (!(await page.evaluate(() => document.hasFocus()))) {
    await page.close();
    page = await open(site(server));
  }
  // Tabbing into a field selects its text; a click places the caret.
  await focusOn(page, "Edit1");
  await page.$eval("#Edit2", (e) => { e.value = "123"; });
  await key(page, "Tab");
  equal(await page.$eval("#Edit2", (e) => [e.selectionStart, e.selectionEnd]), [0, 3], "Tab selects all");
  await page.keyboard.type("7");
  equal(await value(page, "Edit2"), "7", "typing replaces the selection");
  await page.$eval("#Edit3", (e) => { e.value = "456"; });
  await page.click("#Edit3", {offset: {x: 5, y: 14}});
  await settle(50);
  equal(await page.$eval("#Edit3", (e) => e.selectionStart === e.selectionEnd), true, "a click selects nothing");
  // The default frame follows the focus.
  await focusOn(page, "BitBtn1");
  equal(await page.$$eval(".button.default", (e) => e.map((b) => b.id)), ["BitBtn1"], "Enter's target on Löschen");
  await focusOn(page, "Edit2");
  equal(await page.$$eval(".button.default", (e) => e.map((b) => b.id)), ["BitBtn2"], "Enter's target from a field");
  // B alone is typed.
  await page.$eval("#Edit2", (e) => { e.value = "1"; e.setSelectionRange(1, 1); });
  await page.keyboard.type("b");
  equal(await value(page, "Edit2"), "1b", "b alone is typed");
  // A click on Löschen leaves the focus there.
  await fill(page, "2", "2");
  await page.click("#BitBtn1");
  await until(page, () => document.getElementById("Edit1").value === "1", "a click on Löschen");
  equal(await focused(page), "BitBtn1", "the focus after a click on Löschen");
  // Enter on Ende ends the program: the window goes, or the tab with it.
  await focusOn(page, "BitBtn3");
  check(await ends(page, () => key(page, "Enter")) !== "still open", "Enter on Ende ends the program");
  if (!(await isGone(page))) await page.close();
});


step("errors", async () => {
  const page = await open(site(server));
  await fill(page, "2", "2");
  await key(page, "Enter");
  await shows(page, "1,41", "3", "before the errors");
  await fill(page, "abc", "2");
  await key(page, "Enter");
  await until(page, () => document.querySelector("[role=alertdialog]"), "the error box");
  const box = await page.evaluate(() => ({
    text: document.getElementById("error-text").textContent,
    caption: document.getElementById("error-caption").textContent,
    inert: document.getElementById("Form1").inert,
    buttons: [...document.querySelectorAll("#error button")].map((b) => b.textContent),
    focus: document.activeElement.textContent,
  }));
  // The design's message, character for character.
  equal(box, {text: "'abc' ist kein gültiger Gleitkommawert.", caption: "heron", inert: true,
              buttons: ["OK"], focus: "OK"}, "the error box");
  await shot(page, "error");
  // The window takes no input meanwhile; Enter closes the box.
  await page.click("#BitBtn1").catch(() => {});
  equal(await value(page, "Edit1"), "abc", "a click on the window while the box is open");
  await key(page, "Enter");
  await until(page, () => !document.querySelector("[role=alertdialog]"), "Enter closes the box");
  equal(await focused(page), "Edit1", "the focus back after the box");
  // Two failing commands give two boxes; Escape and Space close them too.
  for (const [radicand, places, message, closer] of
       [["2", "", "'' ist kein gültiger Integerwert.", "Escape"],
        ["-1", "2", "Gleitkommadivision durch Null.", " "]]) {
    await fill(page, radicand, places);
    await key(page, "Enter");
    await until(page, () => document.querySelector("[role=alertdialog]"), `the box of ${message}`);
    equal(await boxText(page), message, "the box's message");
    await key(page, closer);
    await until(page, () => !document.querySelector("[role=alertdialog]"), `${closer} closes the box`);
  }
  equal([await value(page, "Edit3"), await value(page, "Edit4")], ["1,41", "3"], "a failing command writes nothing");
  // A lone surrogate is quoted as U+FFFD, and the characters around it stay.
  for (const [typed, quoted] of [["\uD800abc", "\uFFFDabc"], ["a\uDC00bc", "a\uFFFDbc"],
                                 ["abc\uD800", "abc\uFFFD"], ["\uDC00\uD800", "\uFFFD\uFFFD"],
                                 ["\uD83D\uDE00", "\uD83D\uDE00"]]) {
    await fill(page, typed, "2");
    await key(page, "Enter");
    await until(page, () => document.querySelector("[role=alertdialog]"), "the box of a lone surrogate");
    equal(await boxText(page), `'${quoted}' ist kein gültiger Gleitkommawert.`,
          `the box of ${JSON.stringify(typed)}`);
    await key(page, "Enter");
    await until(page, () => !document.querySelector("[role=alertdialog]"), "the box closes");
  }
  // A megabyte: shortened in a box that fits the page, whole in its details.
  await page.$eval("#Edit1", (e) => { e.value = `${"7".repeat(1 << 20)}x`; });
  await key(page, "Enter");
  await until(page, () => document.querySelector("[role=alertdialog]"), "the box of a megabyte", 20000);
  const big = await page.evaluate(() => {
    const box = document.getElementById("error").getBoundingClientRect();
    const typed = document.getElementById("Edit1").value;
    return {fits: box.left >= 0 && box.top >= 0 && box.right <= innerWidth && box.bottom <= innerHeight,
            shown: document.getElementById("error").textContent.length < 1000,
            held: typed.length};
  });
  big.whole = await copiedFromBox(page) ===
              `'${await value(page, "Edit1")}' ist kein gültiger Gleitkommawert.`;
  // WebKit's fields hold 524288 characters at most, whatever the page says.
  equal(big, {fits: true, shown: true, whole: true, held: browserName === "webkit" ? 524288 : (1 << 20) + 1},
        "the box of a megabyte");
  await key(page, "Enter");
  await page.close();
});


// Ten megabytes pasted into a field: it shows their first and last
// characters around " … ", as the box does, and holds them whole for the
// compute, which quotes them whole, and for a copy of all of it; an edit
// leaves the field with what it shows.
step("a paste of megabytes", async () => {
  const page = await open(site(server));
  const whole = `${"7".repeat(10 << 20)}x`;
  await page.click("#Edit1");
  if (browserName === "chromium") {
    await page.browserContext().overridePermissions(new URL(site(server)).origin,
                                                    ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
  }
  await page.evaluate((text) => navigator.clipboard.writeText(text), whole);
  await page.$eval("#Edit1", (e) => e.select());
  await key(page, "KeyV", "Control");
  const shown = await value(page, "Edit1");
  equal([shown.length, shown.startsWith("7".repeat(300) + " \u2026 "), shown.endsWith("7".repeat(59) + "x")],
        [363, true, true], "the field shows the paste's first 300 and last 60 characters");
  await key(page, "Enter");
  if (await until(page, () => document.querySelector("[role=alertdialog]"), "the box for the paste")) {
    const copied = await copiedFromBox(page);
    equal([copied.length, copied === `'${whole}' ist kein gültiger Gleitkommawert.`], [whole.length + 36, true],
          "the compute quoted the paste whole");
    await key(page, "Enter");
  }
  const copy = await page.$eval("#Edit1", (field) => {
    field.select();
    const event = new ClipboardEvent("copy", {clipboardData: new DataTransfer(), bubbles: true, cancelable: true});
    field.dispatchEvent(event);
    return event.clipboardData.getData("text/plain").length;
  });
  equal(copy, whole.length, "a copy of all of the field copies the paste whole");
  await page.$eval("#Edit1", (field) => field.setSelectionRange(field.value.length, field.value.length));
  await page.keyboard.type("9");
  await key(page, "Enter");
  if (await until(page, () => document.querySelector("[role=alertdialog]"), "the box after an edit")) {
    equal(await copiedFromBox(page), `'${shown}9' ist kein gültiger Gleitkommawert.`,
          "an edit leaves the field with what it shows");
    await key(page, "Enter");
  }
  await page.close();
}, ["clipboard"]);

step("long run", async () => {
  const page = await open(site(server));
  await fill(page, "2", "2");
  await key(page, "Enter");
  await shows(page, "1,41", "3", "before the long run");
  // A screen reader hears the result; the focus stays in the field.
  equal(await page.evaluate(() => {
    const region = document.getElementById("announcement");
    return [region.getAttribute("aria-live"), region.textContent, document.activeElement.id];
  }), ["polite", "Die Wurzel ist 1,41. Dazu brauchte das Programm 3 Schleifen.", "Edit1"],
        "the result in the live region");
  await fill(page, "-2", "0");  // wanders for some hundred million loops
  const asked = Date.now();
  await key(page, "Enter");
  if (await until(page, () => document.getElementById("progress"), "the progress box")) {
    check(Date.now() - asked >= 400, "the progress box opens after half a second");
    const count = () => page.$eval("#progress-text", (e) => Number(e.textContent.split("\n")[1].split(" ")[0].replace(/\D/g, "")));
    const text = await page.$eval("#progress-text", (e) => e.textContent);
    check(/^Die Wurzel wird berechnet …\n[0-9.]+ Schleifen bisher$/.test(text), `the progress text: ${text}`);
    const first = await count();
    await settle(400);
    check(await count() > first, "the count goes on");
    const valueText = await page.$eval("#progress progress", (e) => e.getAttribute("aria-valuetext"));
    check(/^[0-9.]+ Schleifen bisher$/.test(valueText ?? ""), `the progress bar's value: ${valueText}`);
    equal(await page.evaluate(() => [document.getElementById("Form1").inert,
                                     document.getElementById("progress-caption").textContent]),
          [true, "heron"], "the window takes no input meanwhile; the caption");
    await shot(page, "progress");
    // The page goes on answering meanwhile, well before the run could end.
    const before = Date.now();
    await page.evaluate(() => document.getElementById("Edit1").value);
    check(Date.now() - before < 3000, "the page answers during the run");
    await key(page, "Escape");
    await until(page, () => !document.getElementById("progress"), "Escape cancels");
    await settle();
    equal(await page.evaluate(() => !document.querySelector("[role=alertdialog]")), true, "a cancel shows no box");
    equal([await value(page, "Edit1"), await value(page, "Edit3"), await value(page, "Edit4")],
          ["-2", "1,41", "3"], "a cancel leaves every field");
  }
  // The button cancels too, and a new worker is ready for the next command.
  await focusOn(page, "Edit1");
  await key(page, "Enter");
  if (await until(page, () => document.getElementById("progress"), "the progress box again")) {
    equal(await page.$eval("#progress .cancel", (e) => e.textContent), "Abbrechen", "the cancel button");
    await page.click("#progress .cancel");
    await until(page, () => !document.getElementById("progress"), "Abbrechen cancels");
  }
  await fill(page, "0", "322");
  await key(page, "Enter");
  await shows(page, "0", "1072", "the next command after a cancel");
  await page.close();
});


step("language", async () => {
  const page = await open(site(server));
  await fill(page, "2,25", "1");
  await key(page, "Enter");
  await shows(page, "1,5", "2", "in German");
  await page.evaluate(() => {
    window.heronLanguage = "en-US";
    dispatchEvent(new Event("languagechange"));
  });
  await fill(page, "2.25", "1");
  await key(page, "Enter");
  await shows(page, "1.5", "2", "after the change to English");
  await page.close();
}, ["languageChange"]);


step("ending", async () => {
  for (const closer of ["#BitBtn3", "#Form1 .close"]) {
    const page = await open(site(server));
    const how = await ends(page, () => page.click(closer));
    check(how !== "still open", `${closer} ends the program`);
    if (how !== "ended") {
      console.log(`  ${closer}: ${how}`);
      continue;
    }
    equal(await page.$eval("#ended p", (e) => e.textContent), "Das Programm ist beendet.",
          `${closer}: the page says that the program has ended`);
    await page.click("#start-again");
    // The new page, not the ended one.
    await page.waitForFunction(() => document.getElementById("Form1") && document.documentElement.dataset.ready,
                               {timeout: 20000});
    equal(await focused(page), "Edit1", "started again");
    await page.close();
  }
});

await run();
