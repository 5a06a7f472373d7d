// SPDX-License-Identifier: GPL-3.0-or-later
// The page for everyone: axe-core's checks and the fields' names, the table for a screen reader, a phone's viewport with
// taps, 400% zoom, forced colours, a projector's pixels, every target's hit area.
//
//   node access_test.mjs chromium|firefox|webkit SITE_DIR SINGLE_FILE SCREENSHOT_DIR NATIVE_CASES
import {shots, layout, check, equal, browser, can, open, value, fill, key, settle, until, shows,
        focusOn, shot, isGone, ends, step, site, server, axeOn, stop, computed, run} from "./harness.mjs";

step("accessibility", async () => {
  const page = await open(site(server));
  const run = () => axeOn(page);
  equal(await run(), [], "axe-core on the window");
  equal(await page.$eval("#Edit1", (e) => e.getAttribute("aria-label")), "Wurzel aus", "Edit1's name");
  equal(await page.$eval("#BitBtn2", (e) => e.getAttribute("aria-keyshortcuts")), "Alt+B", "Berechnen's mnemonic");
  // A touch keyboard with the minus sign and the "E", whose Enter says "go".
  equal(await page.$$eval(".edit", (fields) => fields.map((e) => [e.getAttribute("inputmode"),
                                                                   e.getAttribute("enterkeyhint")])),
        Array(4).fill(["text", "go"]), "the fields' touch keyboard");
  await fill(page, "abc", "2");
  await key(page, "Enter");
  await until(page, () => document.querySelector("[role=alertdialog]"), "the error box for axe-core");
  equal(await run(), [], "axe-core with the error box");
  await page.close();
});


// The table as a screen reader gets it, from the browser's accessibility
// tree: its column headers; each loop's number a button named for the loop,
// pressed where that loop is chosen, its values told under their headers;
// and a press of the button, as a screen reader's browse mode gives it,
// choosing the loop.
const axNodes = (node, role, found = []) => {
  if (node.role === role) found.push(node);
  for (const child of node.children ?? []) axNodes(child, role, found);
  return found;
};
step("the table for a screen reader", async () => {
  const page = await open(site(server));
  await computed(page, "2", "10");
  const tree = async () => page.accessibility.snapshot({root: await page.$("#lesson-table"), interestingOnly: false});
  let table = await tree();
  equal(axNodes(table, "columnheader").map((node) => node.name),
        ["Schleife", "Seite x", "Seite y", "Unterschied |x \u2212 y|", "richtige Ziffern"], "the column headers");
  const loops = () => axNodes(table, "button").map((node) => [node.name, node.pressed === true]);
  equal(loops(), [["Schleife 0", false], ["Schleife 1", false], ["Schleife 2", false], ["Schleife 3", false],
                  ["Schleife 4", true]], "each loop's number a button, the chosen one pressed");
  equal(axNodes(table, "button")[1].description,
        "Seite x: 1,5; Seite y: 1,3333333333333333; Unterschied |x \u2212 y|: 0,16666666666666674; richtige Ziffern: 1",
        "loop 1's values under their headers");
  await page.$eval("#lesson-table tbody tr[data-row='2'] .loop", (button) => button.click());
  table = await tree();
  equal([loops()[2], loops()[4], await page.$eval("#lesson-loop-heading", (e) => e.textContent.startsWith("Schleife 2"))],
        [["Schleife 2", true], ["Schleife 4", false], true], "a press in browse mode chooses loop 2");
  equal(await axeOn(page), [], "axe-core with the table");
  await page.close();
}, ["accessibilityTree"]);

// A tap at the middle of an element, as a finger gives it.
const tap = async (page, selector) => {
  const [x, y] = await page.$eval(selector, (e) => {
    e.scrollIntoView({block: "nearest", inline: "nearest"});
    const r = e.getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  });
  await page.touchscreen.tap(x, y);
};

const inView = (page, selector) => page.$eval(selector, (e) => {
  const r = e.getBoundingClientRect();
  return r.left >= 0 && r.top >= 0 && r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5;
});


// How many pixels across a picture of the window is drawn with: the width
// of the PNG the browser chose for the device's pixels.
const drawnWidth = (page, selector) => page.$eval(selector, (image) => {
  const png = atob(image.currentSrc.split(",")[1].slice(0, 32));
  return [16, 17, 18, 19].reduce((width, at) => width * 256 + png.charCodeAt(at), 0);
});

// Waits, a few seconds at most, for a test in node to hold.
const waitFor = async (test, timeout = 5000) => {
  const end = Date.now() + timeout;
  while (Date.now() < end && !(await test())) await settle(20);
};


// On a phone the whole window fits the width, and taps work on it.
step("phone", async () => {
  const page = await open(site(server));
  // Puppeteer reloads the page for a touch screen; once that page is there,
  // it opens once more at the phone's size. (A second reload while the first
  // page still fetches its module makes Firefox note the service worker's
  // interrupted answers as errors.)
  await page.setViewport({width: 360, height: 740, hasTouch: true, isMobile: true, deviceScaleFactor: 3});
  await page.waitForSelector("html[data-ready]", {timeout: 20000});
  await page.reload();
  await page.waitForSelector("html[data-ready]", {timeout: 20000});
  equal(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), true,
        "no scrolling across at 360 by 740");
  equal(await inView(page, "#Form1"), true, "the whole window in view");
  // Its pictures drawn for the device's pixels.
  equal([await drawnWidth(page, "#BitBtn2 .glyph"), await drawnWidth(page, "#Form1 .icon")], [54, 48],
        "the pictures' backing at a device pixel ratio of 3");
  await fill(page, "2", "2");
  await tap(page, "#BitBtn2");
  await shows(page, "1,41", "3", "a tap on Berechnen");
  await tap(page, "#BitBtn1");
  await until(page, () => document.getElementById("Edit1").value === "1", "a tap on Löschen");
  await fill(page, "abc", "2");
  await tap(page, "#BitBtn2");
  if (await until(page, () => document.querySelector("[role=alertdialog]"), "the error box on a phone")) {
    equal(await inView(page, "#error"), true, "the error box in view");
    await tap(page, "#error .ok");
    await until(page, () => !document.querySelector("[role=alertdialog]"), "a tap on OK");
  }
  await shot(page, "phone");
  equal(await axeOn(page), [], "axe-core at the phone's size");
  check(await ends(page, () => tap(page, "#BitBtn3")) !== "still open", "a tap on Ende ends the program");
  if (!(await isGone(page))) await page.close();
}, ["touch", "deviceScaleFactor"]);


// At 320 by 256 (1280 by 1024 at 400%) every control and box can be
// scrolled into view and used, by keys too.
step("reflow", async () => {
  const page = await open(site(server));
  // As the browser's zoom makes it, with the page open.
  await page.setViewport({width: 320, height: 256, deviceScaleFactor: 4});
  await until(page, () => devicePixelRatio === 4, "a device pixel ratio of 4");
  await waitFor(async () => (await drawnWidth(page, "#BitBtn2 .glyph")) === 72);
  equal(await drawnWidth(page, "#BitBtn2 .glyph"), 72, "the glyphs drawn for a device pixel ratio of 4");
  for (const placed of layout) {
    const selector = `#${placed.name}`;
    await page.$eval(selector, (e) => e.scrollIntoView({block: "nearest", inline: "nearest"}));
    equal(await inView(page, selector), true, `${placed.name} in view at 320 by 256`);
  }
  await fill(page, "2", "2");
  await page.click("#BitBtn2");
  await shows(page, "1,41", "3", "a click on Berechnen at 320 by 256");
  await focusOn(page, "Edit1");
  await fill(page, "abc", "2");
  await key(page, "Enter");
  if (await until(page, () => document.querySelector("[role=alertdialog]"), "the error box at 320 by 256")) {
    await page.$eval("#error .ok", (e) => e.scrollIntoView({block: "nearest"}));
    equal(await inView(page, "#error .ok"), true, "its OK in view");
    await page.click("#error .ok");
    await until(page, () => !document.querySelector("[role=alertdialog]"), "a click on OK");
  }
  await page.close();
}, ["deviceScaleFactor"]);


// The colours of a picture, read in a page of its own.
const coloursOf = async (png) => {
  const reader = await browser.newPage();
  const colours = await reader.evaluate(async (data) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = Object.assign(document.createElement("canvas"), {width: image.width, height: image.height});
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4) seen.add(`${pixels[i]},${pixels[i + 1]},${pixels[i + 2]}`);
    return [...seen];
  }, png);
  await reader.close();
  return colours;
};

const pictureOf = async (page, selector, inset = 0) => {
  const r = await page.$eval(selector, (e) => {
    const box = e.getBoundingClientRect();
    return {x: box.left, y: box.top, width: box.width, height: box.height};
  });
  return page.screenshot({encoding: "base64", clip: {x: r.x + inset, y: r.y + inset,
                                                     width: r.width - 2 * inset, height: r.height - 2 * inset}});
};


// With forced colours (Windows' high contrast) every drawing stays visible:
// the caption boxes' glyphs, the stop icon, the default frame, the focus.
step("high contrast", async () => {
  const page = await open(site(server));
  const session = await page.createCDPSession();
  await session.send("Emulation.setEmulatedMedia", {features: [{name: "forced-colors", value: "active"}]});
  equal(await page.evaluate(() => matchMedia("(forced-colors: active)").matches), true, "forced colours");
  for (const box of ["minimise", "maximise", "close"]) {
    // Inside its frame, the glyph against the face.
    check((await coloursOf(await pictureOf(page, `#Form1 .box.${box}`, 2))).length >= 2,
          `the ${box} box's glyph shows`);
  }
  // One pixel inside each button's left edge, both taken while the page is
  // in front (reading a picture opens another page) and drawn as it stands.
  const edges = async (...ids) => {
    await page.bringToFront();
    await page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))));
    const shots = [];
    for (const id of ids) {
      shots.push(await page.screenshot({encoding: "base64", clip: await page.$eval(`#${id}`, (e) => {
        const r = e.getBoundingClientRect();
        return {x: r.left + 2, y: r.top + r.height / 2, width: 1, height: 1};
      })}));
    }
    return Promise.all(shots.map(async (shot) => (await coloursOf(shot))[0]));
  };
  await focusOn(page, "Edit1");
  await until(page, () => document.getElementById("BitBtn2").classList.contains("default"), "the default button");
  const [onDefault, onOther] = await edges("BitBtn2", "BitBtn1");
  check(onDefault !== onOther, `the default button's frame shows: ${onDefault} against ${onOther}`);
  await focusOn(page, "BitBtn1");
  const focusRing = await coloursOf(await pictureOf(page, "#BitBtn1", 4));
  check(focusRing.length >= 2, "the focus shows on a button");
  await fill(page, "abc", "2");
  await focusOn(page, "Edit1");
  await key(page, "Enter");
  if (await until(page, () => document.querySelector("[role=alertdialog]"), "the error box")) {
    check((await coloursOf(await pictureOf(page, "#error .stop"))).length >= 2, "the stop icon shows");
    await shot(page, "high-contrast");
    equal(await axeOn(page), [], "axe-core with forced colours");
    await key(page, "Enter");
  }
  await page.close();
}, ["forcedColors"]);


// On a projector, and at the browser's zoom of 200% and 300%, the window
// stays whole in view and its pictures sharp.
step("projector", async () => {
  for (const [width, height, ratio] of [[1920, 1080, 2], [960, 540, 4], [640, 360, 6]]) {
    const page = await open(site(server));
    await page.setViewport({width, height, deviceScaleFactor: ratio});
    await page.reload();
    await page.waitForSelector("html[data-ready]", {timeout: 20000});
    equal([await inView(page, "#Form1"),
           await drawnWidth(page, "#BitBtn2 .glyph")], [true, 18 * ratio],
          `the window whole and sharp at ${width} by ${height}, ${ratio} pixels to the CSS pixel`);
    await page.close();
  }
}, ["deviceScaleFactor"]);


// The caption boxes' targets are 24 pixels wide, and the close box stands
// apart from maximise, so that no finger ends the program by mistake.
// Every control, of the window, its boxes, the lesson view and the page's
// foot, takes a pointer over a square of at least 24 by 24 of the page's
// pixels (WCAG 2.2, 2.5.8), at the window's full scale and scaled down on a
// phone; the caption boxes' hit areas keep apart.
const smallTargets = (page, selector) => page.evaluate((selector) => {
  const targets = [...document.querySelectorAll(selector)].filter((e) => e.getClientRects().length > 0);
  const ownerOf = (element) => {
    if (!element) return null;
    if (element.localName === "label" && element.control) return element.control;
    return targets.find((target) => target.contains(element)) ??
           (element.closest("label")?.control ?? null);
  };
  const small = [];
  for (const target of targets) {
    target.scrollIntoView({block: "center", inline: "center"});
    const r = target.getBoundingClientRect();
    // Which pixels around the control hit it, and whether a square of 24
    // by 24 of them does (a table of sums over the grid).
    const left = Math.floor(r.left) - 16, top = Math.floor(r.top) - 16;
    const width = Math.ceil(r.right) + 16 - left, height = Math.ceil(r.bottom) + 16 - top;
    const sums = new Int32Array((width + 1) * (height + 1));
    let count = 0;
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) {
        const hit = ownerOf(document.elementFromPoint(left + x + 0.5, top + y + 0.5)) === target ? 1 : 0;
        count += hit;
        sums[(y + 1) * (width + 1) + x + 1] = hit + sums[y * (width + 1) + x + 1] + sums[(y + 1) * (width + 1) + x] -
                                              sums[y * (width + 1) + x];
      }
    }
    const sum = (x, y) => sums[y * (width + 1) + x];
    let square = false;
    for (let y = 0; !square && y + 24 <= height; ++y) {
      for (let x = 0; !square && x + 24 <= width; ++x) {
        square = sum(x + 24, y + 24) - sum(x, y + 24) - sum(x + 24, y) + sum(x, y) === 576;
      }
    }
    if (!square) {
      small.push(`${target.id || target.className || target.localName} (${target.textContent.trim().slice(0, 16)}): ` +
                 `drawn ${r.width.toFixed(1)} by ${r.height.toFixed(1)}, ${count} pixels hit it`);
    }
  }
  scrollTo(0, 0);
  return small;
}, selector);

step("targets", async () => {
  const screens = [[1024, 768, false], ...(can.touch ? [[390, 844, true], [320, 568, true]] : [])];
  for (const [width, height, touch] of screens) {
    const page = await open(site(server));
    if (touch) {
      await page.setViewport({width, height, hasTouch: true, isMobile: true});
      await page.waitForSelector("html[data-ready]", {timeout: 20000});
      await page.reload();
      await page.waitForSelector("html[data-ready]", {timeout: 20000});
    } else {
      await page.setViewport({width, height});
    }
    const where = `at ${width} by ${height}${touch ? " under touch" : ""}`;
    await computed(page, "2", "10");
    // Below a scale of 24 : 30.5 the close box and the maximise box have no
    // room for 24 pixels each: the close box, whose "Ende" does the same,
    // gives way.
    const scale = await page.evaluate(() => Number(document.querySelector("main").style.getPropertyValue("--scale") || 1));
    const small = await smallTargets(page, "#Form1 .box, #Form1 .edit, #Form1 .button, #rechenweg button, " +
                                           "#rechenweg a[href], #rechenweg input, #rechenweg summary, #page-foot a");
    equal(small.filter((name) => scale >= 24 / 30.5 || !name.startsWith("box close")), [],
          `no control takes a pointer over less than 24 by 24 ${where} (the window at ${scale.toFixed(3)})`);
    await fill(page, "abc", "2");
    await focusOn(page, "Edit1");
    await key(page, "Enter");
    if (await until(page, () => document.querySelector("[role=alertdialog]"), "the error box")) {
      equal(await smallTargets(page, "#error button"), [], `the error box's OK ${where}`);
    }
    await page.close();
  }
  // The caption boxes' hit areas: each its own, and a gap before the close box.
  const page = await open(site(server));
  const seen = await page.evaluate(() => {
    const boxes = ["minimise", "maximise", "close"].map((name) => document.querySelector(`#Form1 .box.${name}`));
    const hit = (x, y) => boxes.find((box) => box.contains(document.elementFromPoint(x, y)))?.classList[1] ?? "";
    return boxes.map((box) => {
      const r = box.getBoundingClientRect();
      const middle = Math.floor(r.top + r.height / 2);
      return [Math.round(r.width), hit(r.left, middle), hit(r.right - 1, middle)];
    }).concat([[hit(Math.floor((boxes[1].getBoundingClientRect().right +
                                boxes[2].getBoundingClientRect().left) / 2),
                    boxes[2].getBoundingClientRect().top + 8)]]);
  });
  equal(seen, [[24, "minimise", "minimise"], [24, "maximise", "maximise"], [24, "close", "close"], [""]],
        "24 pixels across each caption box, and a gap before the close box");
  await page.close();
});

await run();
