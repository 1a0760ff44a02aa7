// Both pages scored by Lighthouse (its version pinned in package.json, one that runs on
// Debian's Node 20) for accessibility, best practices and search engines, as a phone and as
// a desktop: every score 100, or the audits that took points away are named. Lighthouse
// drives Chromium alone.
import assert from 'node:assert/strict';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';
import { engine } from './browser.mjs';
import { test, useSite } from './support.mjs';

const site = useSite();
const categories = ['accessibility', 'best-practices', 'seo'];

// Chromium as Lighthouse starts it: headless, asking nothing of the network; without its
// sandbox only where it runs as root (CI), where it would not start otherwise.
async function chromium() {
  const flags = ['--headless=new', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', '--disable-default-apps'];
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  return chromeLauncher.launch({ chromePath: process.env.TIRVANE_CHROMIUM || '/usr/bin/chromium', chromeFlags: flags });
}

for (const [form, config] of [['phone', undefined], ['desktop', desktopConfig]]) {
  for (const page of ['almanor.html', 'loxbear.html', 'index.html']) {
    test(`Lighthouse scores ${page} 100 for ${categories.join(', ')} as a ${form}`, { skip: engine !== 'chromium' && 'Lighthouse drives Chromium alone' }, async () => {
      const browser = await chromium();
      try {
        const { lhr } = await lighthouse(site.base + page, { port: browser.port, logLevel: 'error', onlyCategories: categories }, config);
        const short = [];
        for (const category of categories) {
          for (const ref of lhr.categories[category].auditRefs) {
            const audit = lhr.audits[ref.id];
            if (ref.weight > 0 && audit.score !== null && audit.score < 1) short.push(`${category}: ${ref.id} (${audit.title})`);
          }
        }
        assert.deepEqual(short, []);
        assert.deepEqual(categories.map((c) => lhr.categories[c].score), categories.map(() => 1));
      } finally {
        await browser.kill();
      }
    });
  }
}
