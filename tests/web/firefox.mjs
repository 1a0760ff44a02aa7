// Debian's Firefox ESR over WebDriver BiDi (puppeteer-core), behind the tests' page calls.
import puppeteer from 'puppeteer-core';
import { Page } from './facade.mjs';

// One browser per language: Firefox takes its language from a preference, for all its pages.
async function launch(language) {
  return puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.TIRVANE_FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
    extraPrefsFirefox: {
      'intl.accept_languages': language,
      // The tests read back what the page copied without the browser's paste prompt.
      'dom.events.testing.asyncClipboard': true,
      'browser.shell.checkDefaultBrowser': false,
    },
  });
}

function driverOf(page) {
  return {
    goto: (url) => page.goto(url),
    reload: () => page.reload(),
    evaluate: (text) => page.evaluate(text),
    clickAt: (x, y) => page.mouse.click(x, y),
    async chord(keys) {
      for (const key of keys) await page.keyboard.down(key);
      for (const key of [...keys].reverse()) await page.keyboard.up(key);
    },
    type: (text) => page.keyboard.type(text),
    screenshot: (path) => page.screenshot({ path }),
    readClipboard: () => page.evaluate(() => navigator.clipboard.readText()),
    writeClipboard: (text) => page.evaluate((t) => navigator.clipboard.writeText(t), text),
    close: () => page.close(),
    on: (event, handler) => page.on(event, handler),
  };
}

export async function firefox() {
  const browsers = new Map();
  const browserFor = async (language) => {
    if (!browsers.has(language)) browsers.set(language, await launch(language));
    return browsers.get(language);
  };
  await browserFor('en-US');
  return {
    async newContext({ viewport = { width: 800, height: 600 }, locale = 'en-US', deviceScaleFactor = 1 } = {}) {
      const context = await (await browserFor(locale)).createBrowserContext();
      return {
        async newPage() {
          const page = await context.newPage();
          await page.setViewport({ ...viewport, deviceScaleFactor });
          const facade = new Page(driverOf(page));
          facade.context = () => this;
          return facade;
        },
        close: () => context.close(),
      };
    },
    async close() {
      for (const browser of browsers.values()) await browser.close();
    },
  };
}
