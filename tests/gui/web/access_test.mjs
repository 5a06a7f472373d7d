// SPDX-License-Identifier: GPL-3.0-or-later
// The page for everyone: axe-core's checks and the fields' names, a phone's viewport with
// taps, 400% zoom, forced colours, a projector's pixels, the size of every target.
//
//   node access_test.mjs chromium|firefox|webkit SITE_DIR SINGLE_FILE SCREENSHOT_DIR NATIVE_CASES
import {shots, layout, check, equal, browser, can, open, value, fill, key, settle, until, shows,
        focusOn, shot, isGone, ends, step, site, server, axeOn, stop, run} from "./harness.mjs";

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
step("targets", async () => {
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
