// Times the pages in headless Chromium and weighs what each loads: node page_bench.mjs SITE.
// Not a test: it prints figures. First paint and the window shown are measured from the
// start of navigation with nothing cached; a click from the press to the end of its handler
// (the core's run and the page updated) and to the next frame drawn, the median of many.
// Almanor is also timed as on a phone: a 390 x 844 screen with the processor slowed 4 and 6
// times (Chromium's own throttling).
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { openSite } from '../../tests/web/browser.mjs';

const siteDir = process.argv[2];
const clicks = 50;
const site = await openSite(siteDir);
const { base, browser } = site;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(1)} ms`;

async function measure(program, button, shown, phone = null) {
  const context = await browser.newContext(phone
    ? { serviceWorkers: 'block', viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true }
    : { serviceWorkers: 'block' });
  const page = await context.newPage();
  if (phone) {
    const devtools = await context.newCDPSession(page);
    await devtools.send('Emulation.setCPUThrottlingRate', { rate: phone.slowdown });
  }
  const loaded = new Set();
  page.on('response', (response) => loaded.add(new URL(response.url()).pathname));
  // When the window's first control joins the page, and the frame that draws it.
  await page.addInitScript(() => {
    new MutationObserver((changes, observer) => {
      if (!document.querySelector('.window .client > *')) return;
      observer.disconnect();
      requestAnimationFrame(() => { window.windowShownAt = performance.now(); });
    }).observe(document, { childList: true, subtree: true });
  });
  await page.goto(base + program + '.html');
  await page.waitForFunction(() => window.windowShownAt !== undefined);
  const firstPaint = await page.evaluate(() =>
    performance.getEntriesByType('paint').find((entry) => entry.name === 'first-paint')?.startTime ?? NaN);
  const windowShown = await page.evaluate(() => window.windowShownAt);
  const times = await page.evaluate(async ({ button, shown, clicks }) => {
    const press = document.querySelector(`[data-name="${button}"]`);
    const result = { handled: [], drawn: [] };
    for (let i = 0; i < clicks; i++) {
      const start = performance.now();
      press.click();
      result.handled.push(performance.now() - start);
      await new Promise((drawn) => requestAnimationFrame(() => setTimeout(drawn)));
      const table = document.querySelectorAll('[data-name=ListBox1] .row').length;
      const distance = document.querySelector('[data-name=Edit8]')?.value;
      if (shown === 'table' ? table !== 32 : distance !== '7744') throw new Error('nothing shown after the click');
      result.drawn.push(performance.now() - start);
    }
    return result;
  }, { button, shown, clicks });
  let raw = 0, gzipped = 0;
  for (const path of loaded) {
    const bytes = await readFile(join(siteDir, path === '/' ? 'index.html' : path));
    raw += bytes.length;
    gzipped += gzipSync(bytes, { level: 9 }).length;
  }
  await context.close();
  const as = phone ? ` on a 390 px phone, the processor ${phone.slowdown}x slower` : '';
  console.log(`${program}${as}: first paint ${ms(firstPaint)}, window shown ${ms(windowShown)}; ` +
    `Calculate, median of ${clicks}: handled in ${ms(median(times.handled))}, ` +
    `drawn ${ms(median(times.drawn))} after the press; ` +
    `${loaded.size} files, ${(raw / 1024).toFixed(0)} KB, ${(gzipped / 1024).toFixed(0)} KB gzipped`);
}

await measure('almanor', 'Button2', 'table');
await measure('loxbear', 'Button1', 'distance');
await measure('almanor', 'Button2', 'table', { slowdown: 4 });
await measure('almanor', 'Button2', 'table', { slowdown: 6 });
await site.close();
