// Both pages audited by axe-core, the accessibility engine behind most audit tools, against
// WCAG 2.2 A and AA and its best practices: at a desktop's size and a phone's, as loaded,
// after Calculate, with the error box open, and Almanor with its list's menu and its day and
// night box open. Every violation fails, named with the elements it was found on.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { control, finish, openProgram, test, typeInto, useSite } from './support.mjs';

const site = useSite();
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const tags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa', 'best-practice'];

// Decided against a rule, for what a screen reader's user needs (README, "The pages by
// others' rules"): the table's rows show digits in columns ("1313  0011  2/15 ...") and are
// named in words ("February 15: station A sunrise 13:13, ..."), which the digits' visible text
// is not part of. axe-core's check of that (WCAG 2.5.3, an experimental rule) runs, and its
// findings on the rows, and only those, are taken as decided.
const decided = [{ rule: 'label-content-name-mismatch', where: /^#wf-row-\d+$/ }];

// The violations axe finds in the page as it stands, less the decided ones: "rule: what
// (where, ...)".
async function violations(page) {
  const found = await page.evaluate(`(function () {
    if (!window.axe) { ${axeSource}; }
    return window.axe.run(document, { runOnly: { type: 'tag', values: ${JSON.stringify(tags)} },
      rules: { 'label-content-name-mismatch': { enabled: true } }, resultTypes: ['violations'] })
      .then((r) => r.violations.map((v) => ({ id: v.id, help: v.help, where: v.nodes.map((n) => n.target.join(' ')) })));
  })()`);
  return found.map((v) => ({ ...v, where: v.where.filter((w) => !decided.some((d) => d.rule === v.id && d.where.test(w))) }))
    .filter((v) => v.where.length > 0).map((v) => `${v.id}: ${v.help} (${v.where.join(', ')})`);
}

const screens = {
  desktop: { viewport: { width: 1200, height: 800 } },
  phone: { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true },
};

const states = {
  almanor: [
    ['as loaded', async () => {}],
    ['after Calculate', async (page) => control(page, 'Button2').click()],
    ['with the error box', async (page) => {
      await typeInto(page, 'Edit1', 'abc');
      await control(page, 'Button2').click();
      await page.waitForSelector('dialog[open]');
    }],
    ['with the list\'s menu', async (page) => {
      await control(page, 'Button2').click();
      await control(page, 'ListBox1').focus();
      await page.keyboard.press('Shift+F10');
      await page.waitForSelector('[role=menu]');
    }],
    ['with the day and night box', async (page) => {
      await control(page, 'Button2').click();
      await control(page, 'ListBox1').focus();
      await page.keyboard.press('Control+KeyD');
      await page.waitForSelector('.picture-window:not([hidden])');
    }],
  ],
  loxbear: [
    ['as loaded', async () => {}],
    ['after Calculate', async (page) => control(page, 'Button1').click()],
    ['with the error box', async (page) => {
      await typeInto(page, 'Edit4', 'CR09TX');
      await typeInto(page, 'Edit7', 'LA00TA');
      await control(page, 'Button1').click();
      await page.waitForSelector('dialog[open]');
    }],
  ],
};

for (const [program, programStates] of Object.entries(states)) {
  for (const [screen, options] of Object.entries(screens)) {
    for (const [state, reach] of programStates) {
      test(`axe-core finds nothing on ${program}'s page on a ${screen}, ${state}`, async () => {
        const visit = await openProgram(site, program, options);
        const { page } = visit;
        await reach(page);
        // The error box makes the page behind it inert a moment after it shows.
        await new Promise((resolve) => setTimeout(resolve, 600));
        assert.deepEqual(await violations(page), []);
        await finish(visit);
      });
    }
  }
}
