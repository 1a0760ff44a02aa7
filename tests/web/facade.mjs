// The few page, locator and keyboard calls the page tests make, built on a small driver, so
// that the same tests drive Firefox and WebKit as they drive Chromium through Playwright.
// A driver gives: goto(url), reload(), evaluate(source) of an expression's text, clickAt(x,
// y) with the pointer, chord(keys) pressed together, type(text) key by key, screenshot(path),
// close(), readClipboard() and writeClipboard(text) of the system's clipboard, and
// on(event, handler) for 'pageerror' and 'console' where it can.

// The keys the tests press, by their Playwright names ("Control+KeyC", "Control+Z"), as the
// drivers take them: a letter's key as the letter it types, the others by name.
// A browser's driver that stopped answering: the driver's fault, not the page's (the test
// runs once more in a fresh browser; see support.mjs).
export class DriverHang extends Error {
  name = 'DriverHang';
}

export function keyNames(combination) {
  return combination.split('+').map((key) => (/^(Key)?[A-Z]$/.test(key) ? key.slice(-1).toLowerCase() : key));
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// `fn` as the text the page runs with `arg`: a function or an expression's text.
function source(fn, arg) {
  return typeof fn === 'function' ? `(${fn})(${JSON.stringify(arg)})` : `(${fn})`;
}

export class Page {
  constructor(driver) {
    this.driver = driver;
    this.keyboard = {
      press: (keys) => driver.chord(keyNames(keys)),
      type: (text) => driver.type(text),
      // Text delivered whole, as a paste: put on the clipboard and pasted with Ctrl+V, so the
      // browser's own editing delivers it (Chromium's driver inserts it as an input method).
      insertText: async (text) => {
        await driver.writeClipboard(text);
        await driver.chord(['Control', 'v']);
      },
    };
    this.clipboard = { read: () => driver.readClipboard(), write: (text) => driver.writeClipboard(text) };
  }

  async evaluate(fn, arg) {
    return this.driver.evaluate(source(fn, arg));
  }

  // Asks again and again until the answer is true (a promise is awaited first); a question
  // that fails while a new page loads is asked again.
  async waitForFunction(fn, arg, { timeout = 10000 } = {}) {
    const until = Date.now() + timeout;
    for (;;) {
      try {
        if (await this.evaluate(fn, arg)) return;
      } catch (error) {
        if (Date.now() > until) throw error;
      }
      if (Date.now() > until) throw new Error(`timed out waiting for ${String(fn)}`);
      await sleep(50);
    }
  }

  async waitForSelector(selector, options) {
    await this.waitForFunction((s) => document.querySelector(s) !== null, selector, options);
  }

  locator(selector) {
    return new Locator(this, selector);
  }

  async goto(url) {
    await this.driver.goto(url);
  }

  async reload() {
    await this.driver.reload();
  }

  async title() {
    return this.evaluate(() => document.title);
  }

  async content() {
    return this.evaluate(() => new XMLSerializer().serializeToString(document));
  }

  async click(selector) {
    await this.locator(selector).click();
  }

  async screenshot({ path }) {
    await this.driver.screenshot(path);
  }

  async close() {
    await this.driver.close();
  }

  // Script errors and console errors, where the driver reports them.
  on(event, handler) {
    this.driver.on?.(event, handler);
  }
}

// The elements a selector matches (or the first of them), asked for each time anew.
class Locator {
  constructor(page, selector, first = false) {
    Object.assign(this, { page, selector, only: first });
  }

  first() {
    return new Locator(this.page, this.selector, true);
  }

  // Runs `fn(elements, arg)` in the page on what the locator matches now.
  #all(fn, arg) {
    return this.page.evaluate(`((selector, only, arg) => {
      const all = Array.from(document.querySelectorAll(selector)).slice(0, only ? 1 : undefined);
      return (${fn})(all, arg);
    })(${JSON.stringify(this.selector)}, ${this.only}, ${JSON.stringify(arg)})`);
  }

  // Runs `fn(element, arg)` on the one element, waiting a while for it to appear.
  async #one(fn, arg) {
    await this.waitFor();
    return this.#all(`(all, arg) => (${fn})(all[0], arg)`, arg);
  }

  async waitFor({ timeout = 10000 } = {}) {
    const until = Date.now() + timeout;
    while ((await this.count()) === 0) {
      if (Date.now() > until) throw new Error(`no element ${this.selector}`);
      await sleep(50);
    }
  }

  count() { return this.#all((all) => all.length); }
  inputValue() { return this.#one((e) => e.value); }
  textContent() { return this.#one((e) => e.textContent); }
  getAttribute(name) { return this.#one((e, n) => e.getAttribute(n), name); }
  allTextContents() { return this.#all((all) => all.map((e) => e.textContent)); }
  focus() { return this.#one((e) => e.focus()); }
  evaluate(fn, arg) { return this.#one(fn, arg); }
  evaluateAll(fn, arg) { return this.#all(fn, arg); }
  dispatchEvent(type) { return this.#one((e, t) => { e.dispatchEvent(new MouseEvent(t, { bubbles: true })); }, type); }

  // A pointer's click in the middle of the element once it would get it, as a person's:
  // an element under another one (a modal box), inert or off the screen is not clicked.
  async click({ timeout = 5000 } = {}) {
    const until = Date.now() + timeout;
    for (;;) {
      const at = await this.#one((e) => {
        e.scrollIntoView({ block: 'nearest', inline: 'nearest' });
        const box = e.getBoundingClientRect();
        const x = box.left + box.width / 2;
        const y = box.top + box.height / 2;
        const hit = document.elementFromPoint(x, y);
        return hit !== null && e.contains(hit) && !e.closest('[inert]') ? { x, y } : null;
      });
      if (at) return this.page.driver.clickAt(Math.round(at.x), Math.round(at.y));
      if (Date.now() > until) throw new Error(`${this.selector} does not receive a click`);
      await sleep(50);
    }
  }

  tap() { return this.click(); }

  // As Playwright's fill: focused, its text selected, the new text put in its place.
  async fill(text) {
    await this.#one((e) => { e.focus(); e.select(); });
    await this.page.evaluate((t) => {
      if (t === '') document.execCommand('delete');
      else document.execCommand('insertText', false, t);
    }, text);
  }
}
