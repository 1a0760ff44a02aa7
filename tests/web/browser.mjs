// A built site served on this machine and a browser to look at it: what the page tests, the
// pages' benchmark and the README's pictures share. The engine is Chromium (Playwright over
// its DevTools protocol) unless TIRVANE_ENGINE names firefox or webkit.
import { chromium } from 'playwright-core';
import { serveSite } from '../../tools/serve_web.mjs';
import { firefox } from './firefox.mjs';
import { webkit } from './webkit.mjs';

export const engine = process.env.TIRVANE_ENGINE || 'chromium';

// What only Chromium's DevTools protocol gives the tests: the accessibility tree as a
// screen reader gets it, an input method's composition, the installability check, and
// answering a request in place of the server.
export const devtools = engine === 'chromium';

// The browser asks nothing of the network by itself; it runs as root in CI.
const browserArgs = ['--no-sandbox', '--disable-background-networking', '--disable-component-update',
  '--disable-default-apps', '--disable-sync', '--no-first-run', '--disable-domain-reliability',
  '--metrics-recording-only', '--disable-features=Translate,OptimizationHints,MediaRouter'];

// Chromium takes only language tags: a context asked for another language ("C", as WebKitGTK
// says under C.UTF-8) gets it put in its pages before their scripts run. Firefox and WebKit
// are started under it.
async function chromiumBrowser() {
  const browser = await chromium.launch({ executablePath: process.env.TIRVANE_CHROMIUM || '/usr/bin/chromium', args: browserArgs });
  const newContext = browser.newContext.bind(browser);
  browser.newContext = async ({ locale, ...options } = {}) => {
    const tag = locale === undefined || /^[a-z]{2,3}(-|$)/i.test(locale);
    const context = await newContext(tag ? { locale, ...options } : options);
    if (!tag) {
      await context.addInitScript((language) => {
        Object.defineProperty(Navigator.prototype, 'language', { get: () => language });
      }, locale);
    }
    return context;
  };
  return browser;
}

async function launch() {
  if (engine === 'firefox') return firefox();
  if (engine === 'webkit') return webkit();
  if (engine !== 'chromium') throw new Error(`TIRVANE_ENGINE=${engine}: chromium, firefox or webkit`);
  return chromiumBrowser();
}

// { base, browser, close() }: the site's address, the browser, and the end of both.
export async function openSite(siteDir) {
  const server = await serveSite(siteDir);
  const browser = await launch();
  return {
    base: `http://127.0.0.1:${server.address().port}/`,
    browser,
    close: async () => {
      await browser.close();
      server.close();
    },
  };
}
