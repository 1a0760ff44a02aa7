// Almanor's page in the engine under test: the table, the error boxes, the browser
// language's decimal separator, the keys, and what a screen reader gets.
import assert from 'node:assert/strict';
import { describe } from 'node:test';
import {
  accessibilityTree, accessibleOf, allowClipboard, announced, control, coreCalendar, coreRows, coreWords, devtools, engine, errorBox, finish, focusedName,
  openProgram, readClipboard, rows, tabWalk, test, textbox, typeInto, useSite, where, writeClipboard,
} from './support.mjs';

const site = useSite();

async function calculate(page) {
  await control(page, 'Button2').click();
}

test('the default fields give the core\'s table, and a listener is told what it holds', async () => {
  const visit = await openProgram(site, 'almanor');
  const { page } = visit;
  assert.equal(await page.title(), 'Tirvane Sunrise/Sunset');
  assert.deepEqual(await rows(page), []);
  await calculate(page);
  const shown = await rows(page);
  assert.equal(shown.length, 32);
  assert.deepEqual(shown, coreRows());
  assert.equal(shown[0], '1313          0011          2/15            1703          0658             46');
  assert.equal(await control(page, 'Edit3').inputValue(), '77');
  assert.equal(await announced(page), '32 rows, February 15 to March 18');
  assert.equal(await focusedName(page), 'Button2');  // the announcement does not move the focus
  // A second click lists the same table again, not twice.
  await calculate(page);
  assert.deepEqual(await rows(page), shown);
  await finish(visit);
});

describe('the table is copied, every row as drawn, one per line, and a listener hears how many', () => {
  const ways = [
    { name: 'Ctrl+C', keys: ['Control+KeyC'] },
    { name: 'Ctrl+Insert', keys: ['Control+Insert'] },
    { name: 'Copy in the list\'s menu', keys: ['Shift+F10', 'c'] },
  ];
  for (const way of ways) {
    test(way.name, async () => {
      const visit = await openProgram(site, 'almanor');
      const { page } = visit;
      await allowClipboard(visit, site);
      await calculate(page);
      await writeClipboard(page, 'earlier');
      await control(page, 'ListBox1').focus();
      for (const keys of way.keys) await page.keyboard.press(keys);
      await page.waitForFunction(() => document.querySelector('[role=status]').textContent === '32 rows copied');
      assert.equal(await readClipboard(page), coreRows().join('\n') + '\n');
      assert.equal(await focusedName(page), 'ListBox1');
      await finish(visit);
    });
  }
  test('an empty table leaves the clipboard', async () => {
    const visit = await openProgram(site, 'almanor');
    const { page } = visit;
    await allowClipboard(visit, site);
    await writeClipboard(page, 'earlier');
    await control(page, 'ListBox1').focus();
    await page.keyboard.press('Control+KeyC');
    assert.equal(await announced(page), 'no rows to copy');
    assert.equal(await readClipboard(page), 'earlier');
    await finish(visit);
  });
});

describe('each error shows the box and keeps the state', () => {
  const cases = [
    { name: 'not a coordinate', typed: { Edit2: 'abc' }, text: "'abc' is not a valid floating point value.", rows: 32, edit3: '77' },
    { name: 'markup shown as typed', typed: { Edit1: '<b>abc</b>' }, text: "'<b>abc</b>' is not a valid floating point value.", rows: 32, edit3: '77' },
    { name: 'first failing field in reading order', typed: { Edit11: 'south', Edit10: 'east', Edit5: 'x' }, text: "'east' is not a valid floating point value.", rows: 32, edit3: '77' },
    { name: 'empty year', typed: { Edit9: '' }, text: "'' is not a valid integer value.", rows: 32, edit3: '77' },
    { name: 'not a month', typed: { Edit4: 'Feb' }, text: "'Feb' is not a valid integer value.", rows: 32, edit3: '77' },
    { name: 'beyond the double range', typed: { Edit1: '1E400' }, text: 'Floating point overflow.', rows: 32, edit3: '77' },
    { name: 'fault during the run', typed: { Edit2: '66.98', Edit4: '12', Edit5: '1' }, text: 'Invalid floating point operation.', rows: 6, edit3: '340' },
    { name: 'typed as UTF-8', typed: { Edit10: 'ést' }, text: "'ést' is not a valid floating point value.", rows: 32, edit3: '77' },
  ];
  for (const c of cases) {
    test(c.name, async () => {
      const visit = await openProgram(site, 'almanor');
      const { page } = visit;
      await calculate(page);
      const shown = {};
      for (const [name, text] of Object.entries(c.typed)) {
        shown[name] = await control(page, name).inputValue();
        await typeInto(page, name, text);
      }
      await calculate(page);
      assert.deepEqual(await errorBox(page), { caption: 'Sunrise/Sunset', text: c.text, buttons: ['OK'] });
      assert.equal(await focusedName(page), 'BUTTON');  // OK has the focus
      assert.equal((await rows(page)).length, c.rows);
      assert.equal(await control(page, 'Edit3').inputValue(), c.edit3);
      // The box is modal: the window cannot be clicked meanwhile.
      await assert.rejects(control(page, 'Button2').click({ timeout: 300 }));
      await page.keyboard.press('Enter');
      assert.equal(await errorBox(page), null);
      assert.equal(await focusedName(page), 'Button2');  // back where it was
      // After OK the window works as before.
      for (const [name, text] of Object.entries(shown)) await typeInto(page, name, text);
      await calculate(page);
      assert.deepEqual(await rows(page), coreRows());
      await finish(visit);
    });
  }
});

test('under a German browser language the separator is a comma, read again when the language changes', async () => {
  const visit = await openProgram(site, 'almanor', { locale: 'de-DE' });
  const { page } = visit;
  await calculate(page);
  assert.equal((await errorBox(page)).text, "'96.892' is not a valid floating point value.");
  await page.keyboard.press('Enter');
  assert.deepEqual(await rows(page), []);
  await typeInto(page, 'Edit1', '96,892');
  await typeInto(page, 'Edit2', '33,01');
  await typeInto(page, 'Edit10', '176,5');
  await typeInto(page, 'Edit11', '-43,83');
  await calculate(page);
  assert.equal(await errorBox(page), null);
  assert.deepEqual(await rows(page), coreRows());
  // The user switches the browser to English: the comma texts are refused from then on.
  await page.evaluate(() => {
    Object.defineProperty(navigator, 'language', { value: 'en-GB', configurable: true });
    window.dispatchEvent(new Event('languagechange'));
  });
  await calculate(page);
  assert.equal((await errorBox(page)).text, "'96,892' is not a valid floating point value.");
  await finish(visit);
});

test('Tab walks the visible fields in the described order; Enter in a field calculates nothing', async () => {
  const visit = await openProgram(site, 'almanor');
  const { page } = visit;
  assert.deepEqual(await tabWalk(page, 'Edit1', 8), ['Edit1', 'Edit2', 'Edit4', 'Edit5', 'Button2', 'Edit9', 'Edit10', 'Edit11', 'ListBox1']);
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focusedName(page), 'Edit11');

  await page.keyboard.press('Enter');
  assert.deepEqual(await rows(page), []);
  assert.equal(await errorBox(page), null);
  await control(page, 'Button2').focus();
  await page.keyboard.press('Enter');
  assert.equal((await rows(page)).length, 32);
  await page.keyboard.press('Space');
  assert.equal((await rows(page)).length, 32);
  assert.equal(await control(page, 'Edit3').inputValue(), '77');
  await finish(visit);
});

describe('"Day and night" opens from the list\'s key and its menu, beside the window, and follows Calculate', () => {
  const ways = [
    { name: 'Ctrl+D', open: (page) => page.keyboard.press('Control+KeyD') },
    {
      name: 'the menu, by the keyboard',
      open: async (page) => {
        await page.keyboard.press('Shift+F10');
        await page.waitForSelector('[role=menu]');
        assert.deepEqual(await page.locator('[role=menuitem]').allTextContents(), ['CopyCtrl+C', 'Day and nightCtrl+D']);
        assert.equal(await page.locator('[role=menuitem] u').first().textContent(), 'C');
        await page.keyboard.press('ArrowDown');
        await page.keyboard.press('Enter');
      },
    },
  ];
  const box = '.picture-window:not([hidden])';
  const words = (page) => page.locator(`${box} textarea`).inputValue();
  for (const way of ways) {
    test(way.name, async () => {
      // A desktop with room for the window and the picture side by side.
      const visit = await openProgram(site, 'almanor', { viewport: { width: 1200, height: 800 } });
      const { page } = visit;
      // Before any table the box says so; Escape closes it and the focus is back on the list.
      await control(page, 'ListBox1').focus();
      await way.open(page);
      await page.waitForSelector(box);
      assert.equal(await words(page), 'There is no table yet: press Calculate first.');
      assert.equal(await page.locator(`${box} h2`).textContent(), 'Day and night at both stations');
      assert.equal(await page.evaluate(() => document.activeElement.labels[0].textContent), 'Common hours');
      await page.keyboard.press('Escape');
      assert.equal(await page.locator(box).count(), 0);
      assert.equal(await focusedName(page), 'ListBox1');

      // After Calculate: the core's words, read first, and the picture beside the window,
      // one row a day; the window's place and size are its own.
      await calculate(page);
      const windowBefore = await page.evaluate(() => document.querySelector('main.window').getBoundingClientRect().toJSON());
      await control(page, 'ListBox1').focus();
      await way.open(page);
      await page.waitForSelector(box);
      assert.equal(await words(page), coreWords());
      assert.equal(await page.evaluate(() => document.activeElement.className), 'words');
      const placed = await page.evaluate((selector) => ({
        window: document.querySelector('main.window').getBoundingClientRect().toJSON(),
        box: document.querySelector(selector).getBoundingClientRect().toJSON(),
        rows: document.querySelectorAll(`${selector} svg rect.ink-both-dark`).length,
        picture: document.querySelector(`${selector} svg`).getAttribute('aria-label'),
      }), box);
      assert.ok(placed.box.left >= placed.window.right, JSON.stringify(placed));
      assert.equal(placed.window.width, windowBefore.width);
      assert.equal(placed.window.height, windowBefore.height);
      assert.ok(placed.rows >= 32, `${placed.rows} shaded stretches`);
      assert.equal(placed.picture, 'Day and night at both stations');

      // While it is open it follows Calculate: polar night cuts the table short.
      for (const [name, text] of [['Edit2', '67'], ['Edit1', '0'], ['Edit4', '12'], ['Edit5', '1']])
        await typeInto(page, name, text);
      await calculate(page);
      assert.match(await words(page),
        /The table stops after December 6: the next day the sun neither rises nor sets at one of the stations\.$/);
      await page.locator(`${box} button`).click();
      assert.equal(await page.locator(box).count(), 0);
      await finish(visit);
    });
  }
});

test('the day-and-night box offers the run\'s calendar, made on the page', async () => {
  const visit = await openProgram(site, 'almanor', { viewport: { width: 1200, height: 800 } });
  const { page } = visit;
  const offered = () => page.evaluate(() => {
    const link = document.querySelector('.picture-window a.offer');
    return getComputedStyle(link).display === 'none' ? null : link.textContent;
  });
  // The page's rules let it fetch from its own site only; the file behind the link is read
  // from the blob the link was made of, kept aside as the page makes it.
  await page.evaluate(() => {
    const make = URL.createObjectURL;
    window.madeBlobs = new Map();
    URL.createObjectURL = (blob) => { const url = make(blob); window.madeBlobs.set(url, blob); return url; };
  });
  const taken = () => page.evaluate(async () => {
    const link = document.querySelector('.picture-window a.offer');
    return { text: await window.madeBlobs.get(link.href).text(), href: link.href, name: link.download, type: link.type };
  });
  const stamped = (text) => text.replace(/^DTSTAMP:\d{8}T\d{6}Z\r$/gm, 'DTSTAMP\r');
  // No table yet: nothing to offer.
  await control(page, 'ListBox1').focus();
  await page.keyboard.press('Control+KeyD');
  await page.waitForSelector('.picture-window:not([hidden])');
  assert.equal(await offered(), null);
  await page.keyboard.press('Escape');

  await calculate(page);
  await control(page, 'ListBox1').focus();
  await page.keyboard.press('Control+KeyD');
  await page.waitForSelector('.picture-window:not([hidden])');
  assert.equal(await offered(), 'Add to calendar');
  const file = await taken();
  assert.match(file.href, /^blob:/);
  assert.equal(file.name, 'almanor-2002-02-15.ics');
  assert.equal(file.type, 'text/calendar');
  assert.equal(stamped(file.text), stamped(coreCalendar()));
  // After the words, the offer, then Close.
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Add to calendar');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Close');

  // It follows the next Calculate while the box is open.
  await typeInto(page, 'Edit4', '3');
  await calculate(page);
  const next = await taken();
  assert.notEqual(next.href, file.href);
  assert.equal(next.name, 'almanor-2002-03-15.ics');
  assert.match(next.text, /^DTSTART:20020315T/m);
  await finish(visit);
});

test('under a high-contrast theme the picture takes the theme\'s colours', async (t) => {
  if (!where(t, 'forced colours')) return;
  const visit = await openProgram(site, 'almanor', { viewport: { width: 1200, height: 800 }, forcedColors: 'active' });
  const { page } = visit;
  await calculate(page);
  await control(page, 'ListBox1').focus();
  await page.keyboard.press('Control+KeyD');
  await page.waitForSelector('.picture-window:not([hidden])');
  const fills = await page.evaluate(() => Object.fromEntries(['daylight-a', 'daylight-b', 'both-dark', 'text'].map((ink) => [
    ink, getComputedStyle(document.querySelector(`.figure .ink-${ink}`)).fill])));
  const theme = await page.evaluate(() => {
    const probe = document.createElement('span');
    document.body.append(probe);
    const colour = (name) => { probe.style.color = name; return getComputedStyle(probe).color; };
    const answer = { Highlight: colour('Highlight'), LinkText: colour('LinkText'), GrayText: colour('GrayText'),
      CanvasText: colour('CanvasText') };
    probe.remove();
    return answer;
  });
  assert.deepEqual(fills, { 'daylight-a': theme.Highlight, 'daylight-b': theme.LinkText, 'both-dark': theme.GrayText,
    text: theme.CanvasText });
  await finish(visit);
});

test('on a phone the picture is a box over the page, and Close brings the focus back to the list', async () => {
  const visit = await openProgram(site, 'almanor', { viewport: { width: 480, height: 844 } });
  const { page } = visit;
  await calculate(page);
  await control(page, 'ListBox1').focus();
  await page.keyboard.press('Control+KeyD');
  await page.waitForSelector('.picture-window:not([hidden])');
  const covered = await page.evaluate(() => {
    const box = document.querySelector('.picture-window').getBoundingClientRect();
    return { left: box.left, top: box.top, right: box.right, bottom: box.bottom,
      width: document.documentElement.clientWidth, height: document.documentElement.clientHeight };
  });
  assert.deepEqual([covered.left, covered.top, covered.right, covered.bottom],
    [0, 0, covered.width, covered.height], JSON.stringify(covered));
  assert.equal(await page.evaluate(() => document.activeElement.className), 'words');
  await page.locator('.picture-window button').click();
  assert.equal(await page.locator('.picture-window:not([hidden])').count(), 0);
  assert.equal(await focusedName(page), 'ListBox1');
  await finish(visit);
});

// Every engine that tells its accessibility to its driver, WebKit (Safari's, VoiceOver's
// engine) among them: each control's role and name as a screen reader says them.
test('each control has the role and the name a screen reader says', async (t) => {
  const visit = await openProgram(site, 'almanor');
  const { page } = visit;
  if (!(await accessibleOf(page, '[data-name=Edit1]'))) {
    t.skip(`${engine}'s driver tells no element's role and name`);
    await visit.context.close();
    return;
  }
  const expected = [
    ['Edit1', 'textbox', 'Station A longitude'], ['Edit2', 'textbox', 'Station A latitude'],
    ['Edit4', 'textbox', 'Month'], ['Edit5', 'textbox', 'Day'], ['Edit9', 'textbox', 'Year'],
    ['Edit10', 'textbox', 'Station B longitude'], ['Edit11', 'textbox', 'Station B latitude'],
    ['Button2', 'button', 'Calculate'], ['ListBox1', 'listbox', 'Sunrise and sunset table'],
  ];
  for (const [name, role, spoken] of expected)
    assert.deepEqual(await accessibleOf(page, `[data-name=${name}]`), { role, name: spoken }, name);
  await finish(visit);
});

test('a screen reader gets the names, the descriptions, the rows in words and the outcome', async (t) => {
  if (!where(t, 'accessibility tree')) return;
  const visit = await openProgram(site, 'almanor');
  const { page } = visit;
  const before = await accessibilityTree(page);
  const field = (name) => textbox(before, name);
  assert.equal(field('Station A longitude').description, 'degrees, west positive');
  assert.equal(field('Station A latitude').description, 'degrees, north positive');
  assert.equal(field('Station B longitude').value, '176.5');
  assert.equal(field('Day number of the last row'), undefined);  // hidden
  for (const name of ['Station B latitude', 'Month', 'Day', 'Year']) assert.ok(field(name), name);
  assert.ok(before.some((node) => node.role === 'button' && node.name === 'Calculate'));
  assert.ok(before.some((node) => node.role === 'heading' && node.name === 'Tirvane Sunrise/Sunset'));
  const list = before.find((node) => node.role === 'listbox');
  assert.equal(list.name, 'Sunrise and sunset table');
  assert.match(list.description, /^One row per day: station A sunrise/);

  await calculate(page);
  await control(page, 'ListBox1').focus();
  const after = await accessibilityTree(page);
  const options = after.filter((node) => node.role === 'option');
  assert.equal(options.length, 32);
  assert.equal(options[0].name,
    'February 15: station A sunrise 13:13, sunset 00:11; station B sunrise 17:03, sunset 06:58; day 46');
  assert.ok(options[0].selected);  // entering the list, the first row is the current one
  assert.ok(after.some((node) => node.role === 'status'));
  assert.equal(await page.locator('[role=status]').getAttribute('aria-live'), 'polite');
  assert.equal(await announced(page), '32 rows, February 15 to March 18');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('End');
  const moved = (await accessibilityTree(page)).filter((node) => node.role === 'option' && node.selected);
  assert.deepEqual(moved.map((node) => node.name.slice(0, 9)), ['March 18:']);

  await finish(visit);
});

test('while the error box is up nothing behind it can be reached, and a click that gets there opens no second box', async () => {
  const visit = await openProgram(site, 'almanor');
  const { page } = visit;
  await typeInto(page, 'Edit9', 'soon');
  await calculate(page);
  await page.waitForFunction(() => document.querySelector('main.window').inert);
  if (devtools) {
    // The box is an alert dialog named by its caption, its message the description.
    const withBox = await accessibilityTree(page);
    const dialog = withBox.find((node) => node.role === 'alertdialog');
    assert.equal(dialog.name, 'Sunrise/Sunset');
    assert.equal(dialog.description, "'soon' is not a valid integer value.");
    assert.ok(dialog.modal);
    // Nothing behind the box is left for a screen reader's browse mode or an action: no field,
    // no button but OK, no list, no row.
    assert.deepEqual(withBox.filter((node) => ['textbox', 'button', 'listbox', 'option'].includes(node.role))
      .map((node) => `${node.role} ${node.name}`), ['button OK']);
  }
  // No field, button, list or row outside the box is left out of the page's inert part.
  assert.deepEqual(await page.evaluate(() => Array.from(document.querySelectorAll('input, button, [tabindex], [role=option]'))
    .filter((element) => !element.closest('dialog[open]') && !element.closest('[inert]'))
    .map((element) => element.dataset.name ?? element.tagName)), []);
  // A click that reaches Calculate anyway (an assistive action, a script) opens no second box.
  await control(page, 'Button2').dispatchEvent('click');
  assert.equal(await page.locator('dialog[open]:not(.closing)').count(), 1);
  await page.keyboard.press('Enter');
  assert.equal(await focusedName(page), 'Button2');
  if (devtools) {
    const afterBox = await accessibilityTree(page);
    assert.ok(afterBox.some((node) => node.role === 'button' && node.name === 'Calculate'));
    assert.equal(afterBox.filter((node) => node.role === 'textbox').length, 7);
  }
  assert.equal(await page.evaluate(() => document.querySelector('main.window').inert), false);
  await finish(visit);
});
