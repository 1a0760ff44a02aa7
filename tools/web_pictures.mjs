// Draws the README's pictures of the pages after "Calculate", in headless Chromium:
// node tools/web_pictures.mjs SITE DOCS. At a desktop's width each window alone; on phone
// screens 360 and 390 CSS pixels wide, the whole screen.
import { join } from 'node:path';
import { openSite } from '../tests/web/browser.mjs';

const [siteDir, docsDir] = process.argv.slice(2);
const site = await openSite(siteDir);
const { base, browser } = site;
const screens = {
  desktop: { viewport: { width: 1024, height: 640 } },
  'phone-360': { viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  'phone-390': { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
};
for (const [program, button] of [['almanor', 'Button2'], ['loxbear', 'Button1']]) {
  for (const [screen, options] of Object.entries(screens)) {
    const context = await browser.newContext({ ...options, serviceWorkers: 'block' });
    const page = await context.newPage();
    await page.goto(base + program + '.html');
    await page.click(`[data-name=${button}]`);
    await page.locator('body').click({ position: { x: 2, y: 2 } });  // the focus off the button
    const path = join(docsDir, `web-${program}-${screen}.png`);
    if (screen === 'desktop') await page.locator('.window').screenshot({ path });
    else await page.screenshot({ path });
    console.log(path);
    await context.close();
  }
}
await site.close();
