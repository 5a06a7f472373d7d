// SPDX-License-Identifier: GPL-3.0-or-later
// The page test's second driver: WebKitGTK (the engine of Safari and of
// every browser on an iPad) through Debian's WebKitWebDriver and a W3C
// WebDriver client. Puppeteer cannot drive WebKit, so this gives the suite
// the part of puppeteer's Page that it uses, one WebDriver session a page.
// What WebDriver cannot do here (a device pixel ratio, touch, forced
// colours, a script before the page's own) it says in `can`.
import {spawn} from "node:child_process";
import {existsSync, readdirSync, writeFileSync} from "node:fs";
import {setTimeout as sleep} from "node:timers/promises";
import {Builder, Key} from "selenium-webdriver";

const keys = {Enter: Key.ENTER, Escape: Key.ESCAPE, Tab: Key.TAB, Shift: Key.SHIFT,
              Control: Key.CONTROL, Alt: Key.ALT, " ": " ", ArrowDown: Key.ARROW_DOWN, ArrowUp: Key.ARROW_UP,
              Backspace: Key.BACK_SPACE};
const keyOf = (name) => keys[name] ?? (name.startsWith("Key") ? name.slice(3).toLowerCase() : name);

// A function of the suite's, run in the page with its arguments; what it
// gives back, or what it throws, comes back here.
const script = (fn, prefix = "") => `
  const done = arguments[arguments.length - 1];
  const args = Array.prototype.slice.call(arguments, 0, -1);
  try {
    ${prefix}
    Promise.resolve((${fn}).apply(null, args)).then(
      (value) => done({value: value === undefined ? null : value}),
      (error) => done({error: String(error && error.stack || error)}));
  } catch (error) {
    done({error: String(error && error.stack || error)});
  }`;

class WebDriverPage {
  constructor(session) {
    this.session = session;
    this.closed = false;
    // The modifiers held go with each key in one sequence of actions, since
    // WebKit lets go of them between two.
    const held = [];
    this.keyboard = {
      down: async (name) => {
        held.push(keyOf(name));
      },
      up: async (name) => {
        held.splice(held.indexOf(keyOf(name)), 1);
      },
      press: (name) => {
        let actions = session.actions();
        for (const modifier of held) actions = actions.keyDown(modifier);
        actions = actions.keyDown(keyOf(name)).keyUp(keyOf(name));
        for (const modifier of [...held].reverse()) actions = actions.keyUp(modifier);
        return actions.perform();
      },
      type: (text) => session.actions().sendKeys(text).perform(),
    };
    this.mouse = {
      move: (x, y) => session.actions().move({x: Math.round(x), y: Math.round(y), origin: "viewport"})
          .perform(),
      down: () => session.actions().press().perform(),
      up: () => session.actions().release().perform(),
    };
  }

  async run(fn, args, prefix) {
    const answer = await this.session.executeAsyncScript(script(fn, prefix), ...args);
    if (answer.error !== undefined) throw new Error(answer.error);
    return answer.value;
  }

  // A function with its arguments, or a script's text, which runs as the
  // driver's own, past the page's Content-Security-Policy.
  async evaluate(fn, ...args) {
    if (typeof fn === "string") return this.session.executeScript(fn);
    return this.run(fn, args);
  }

  $eval(selector, fn, ...args) {
    return this.run(`(selector, ...rest) => {
      const element = document.querySelector(selector);
      if (!element) throw new Error("no element " + selector);
      return (${fn})(element, ...rest);
    }`, [selector, ...args]);
  }

  $$eval(selector, fn, ...args) {
    return this.run(`(selector, ...rest) => (${fn})([...document.querySelectorAll(selector)], ...rest)`,
                    [selector, ...args]);
  }

  async goto(url) {
    await this.session.get(url);
  }

  async reload() {
    await this.session.navigate().refresh();
  }

  async waitForFunction(fn, {timeout = 5000, polling = 20} = {}) {
    const end = Date.now() + timeout;
    // Only whether it holds crosses: the driver cannot hand back every value
    // (an element of a frame's document, a service worker).
    const holds = `() => Promise.resolve((${fn})()).then(Boolean)`;
    while (Date.now() < end) {
      if (await this.run(holds, [])) return;
      await sleep(polling);
    }
    throw new Error("waited in vain");
  }

  waitForSelector(selector, {timeout = 5000} = {}) {
    return this.waitForFunction(`() => document.querySelector(${JSON.stringify(selector)}) !== null`,
                                {timeout});
  }

  async focus(selector) {
    await this.$eval(selector, (e) => e.focus());
  }

  // A click at the element's middle, or at `offset` from its corner, once it
  // is scrolled into view.
  async click(selector, {offset} = {}) {
    const [x, y] = await this.$eval(selector, (e, at) => {
      e.scrollIntoView({block: "nearest", inline: "nearest"});
      const r = e.getBoundingClientRect();
      return at ? [r.left + at.x, r.top + at.y] : [r.left + r.width / 2, r.top + r.height / 2];
    }, offset ?? null);
    await this.session.actions().move({x: Math.round(x), y: Math.round(y), origin: "viewport"})
        .press().release().perform();
  }

  // The window sized so that the page's viewport is `width` by `height`.
  async setViewport({width, height}) {
    for (let attempt = 0; attempt < 3; ++attempt) {
      const [innerWidth, innerHeight] = await this.evaluate(() => [innerWidth, innerHeight]);
      if (innerWidth === width && innerHeight === height) return;
      const rect = await this.session.manage().window().getRect();
      await this.session.manage().window().setRect({width: rect.width + width - innerWidth,
                                                    height: rect.height + height - innerHeight});
      await sleep(100);
    }
  }

  async screenshot({path}) {
    writeFileSync(path, Buffer.from(await this.session.takeScreenshot(), "base64"));
  }

  title() {
    return this.session.getTitle();
  }

  // Noted for the page's next load, where it runs as soon as the page is
  // there: after the page's own scripts, not before them.
  async evaluateOnNewDocument() {}

  on() {}

  isClosed() {
    return this.closed;
  }

  async close() {
    if (this.closed) return;
    this.closed = true;
    await this.session.quit().catch(() => {});
  }
}

// WebKitWebDriver in the language given (it takes it from LANG and LC_ALL),
// starting MiniBrowser for each session.
export const launchWebKit = async (language) => {
  const miniBrowser = readdirSync("/usr/lib").map((dir) => `/usr/lib/${dir}/webkit2gtk-4.1/MiniBrowser`)
      .find((path) => existsSync(path));
  if (!miniBrowser) throw new Error("no MiniBrowser: install libwebkit2gtk-4.1-0");
  const port = 20000 + Math.floor(Math.random() * 20000);
  const locale = language === "de-DE" ? "de_DE.UTF-8" : "en_US.UTF-8";
  const driver = spawn("WebKitWebDriver", [`--port=${port}`, "--replace-on-new-session"],
                       {env: {...process.env, LANG: locale, LC_ALL: locale}, stdio: "ignore"});
  const server = `http://127.0.0.1:${port}`;
  for (let attempt = 0; attempt < 100; ++attempt) {
    try {
      await fetch(`${server}/status`);
      break;
    } catch {
      await sleep(100);
    }
  }
  const capabilities = {browserName: "MiniBrowser",
                        "webkitgtk:browserOptions": {binary: miniBrowser, args: ["--automation"]}};
  const pages = [];
  return {
    can: {deviceScaleFactor: false, touch: false, forcedColors: false, scriptBeforePage: false,
          languageChange: false, requests: false},
    async newPage() {
      const session = await new Builder().usingServer(server).withCapabilities(capabilities).build();
      await session.manage().setTimeouts({script: 60000});
      const page = new WebDriverPage(session);
      pages.push(page);
      return page;
    },
    async close() {
      for (const page of pages) await page.close();
      driver.kill();
    },
  };
};
