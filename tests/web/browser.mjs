// A built site served on this machine and headless Chromium to look at it: what the page
// tests, the pages' benchmark and the README's pictures share.
import { chromium } from 'playwright-core';
import { serveSite } from '../../tools/serve_web.mjs';

// The browser asks nothing of the network by itself; it runs as root in CI.
const browserArgs = ['--no-sandbox', '--disable-background-networking', '--disable-component-update',
  '--disable-default-apps', '--disable-sync', '--no-first-run', '--disable-domain-reliability',
  '--metrics-recording-only', '--disable-features=Translate,OptimizationHints,MediaRouter'];

// { base, browser, close() }: the site's address, the browser, and the end of both.
export async function openSite(siteDir) {
  const server = await serveSite(siteDir);
  const browser = await chromium.launch({
    executablePath: process.env.TIRVANE_CHROMIUM || '/usr/bin/chromium',
    args: browserArgs,
  });
  return {
    base: `http://127.0.0.1:${server.address().port}/`,
    browser,
    close: async () => {
      await browser.close();
      server.close();
    },
  };
}
