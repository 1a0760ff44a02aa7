// Loxbear's page in the engine under test: the results, "too long!", the error box, capitals as
// typed with undo, the browser language's separator, the keys, and what a screen reader gets.
import assert from 'node:assert/strict';
import {
  accessibilityTree, allowClipboard, announced, control, devtools, engine, errorBox, finish, focusedName, openProgram, tabWalk,
  readClipboard, test, textbox, typeInto, useSite, where, writeClipboard,
} from './support.mjs';

const site = useSite();

async function calculate(page) {
  await control(page, 'Button1').click();
}

const value = (page, name) => control(page, name).inputValue();

async function results(page) {
  return { bearing: await value(page, 'Edit3'), distance: await value(page, 'Edit8') };
}

test('the results copy as any field\'s text does: select it, Ctrl+C', async () => {
  const visit = await openProgram(site, 'loxbear');
  const { page } = visit;
  await allowClipboard(visit, site);
  await calculate(page);
  for (const [name, shown] of [['Edit3', '41'], ['Edit8', '7744']]) {
    await writeClipboard(page, 'earlier');
    await control(page, name).focus();
    await page.keyboard.press('Control+KeyA');
    await page.keyboard.press('Control+KeyC');
    assert.equal(await readClipboard(page), shown);
  }
  await finish(visit);
});

// An Android keyboard delivers each letter inside an input method's composition, committed
// at its end (Chrome's DevTools compose the same way): the fields end as capitals, and the
// answer is the capitals' answer. Neither Firefox's nor WebKit's driver can compose.
test('letters composed by an input method end as capitals and give the capitals\' answer', async (t) => {
  if (!where(t, 'input method composition')) return;
  const visit = await openProgram(site, 'loxbear');
  const { page, context } = visit;
  const cdp = await context.newCDPSession(page);
  const compose = async (name, text) => {
    await control(page, name).focus();
    await page.keyboard.press('Control+KeyA');
    for (let i = 1; i <= text.length; i++) {
      await cdp.send('Input.imeSetComposition', { text: text.slice(0, i), selectionStart: i, selectionEnd: i });
    }
    await cdp.send('Input.insertText', { text });
  };
  await compose('Edit4', 'io91wm');
  await page.waitForFunction(() => document.querySelector('[data-name=Edit4]').value === 'IO91WM');
  await calculate(page);
  assert.deepEqual(await results(page), { bearing: '111', distance: '137' });
  await compose('Edit7', 'io91wm');
  await compose('Edit4', 'em13na');
  await page.waitForFunction(() => document.querySelector('[data-name=Edit4]').value === 'EM13NA');
  assert.equal(await value(page, 'Edit7'), 'IO91WM');
  await calculate(page);
  assert.deepEqual(await results(page), { bearing: '42', distance: '7608' });
  // Undo goes back through the edits, and never leaves small letters for Calculate to read.
  await control(page, 'Edit4').focus();
  await page.keyboard.press('Control+KeyZ');
  const undone = await value(page, 'Edit4');
  assert.equal(undone, undone.toUpperCase());
  await finish(visit);
});

// The hidden fields that carry the two locators' coordinates as text.
async function hidden(page) {
  return Promise.all(['Edit5', 'Edit6', 'Edit1', 'Edit2'].map((name) => value(page, name)));
}

test('the default locators give bearing and distance, told to a listener', async (t) => {
  const visit = await openProgram(site, 'loxbear');
  const { page } = visit;
  assert.equal(await page.title(), 'Tirvane Grid to Grid');
  assert.deepEqual(await results(page), { bearing: '', distance: '' });
  await calculate(page);
  assert.deepEqual(await results(page), { bearing: '41', distance: '7744' });
  assert.deepEqual(await hidden(page), ['33.020', '96.875', '51.060', '-1.708']);
  assert.equal(await announced(page), 'Bearing 41 degrees, distance 7744 kilometers; long path 221 degrees, 32196 kilometers');
  assert.equal(await value(page, 'Edit9'), 'Long path 221\u00B0, 32196 km');
  assert.equal(await focusedName(page), 'Button1');
  if (!devtools) {
    t.diagnostic('what a screen reader gets is read in Chromium only');
    await finish(visit);
    return;
  }
  const tree = await accessibilityTree(page);
  const field = (name) => textbox(tree, name);
  assert.equal(field('Bearing from G1 to G2').description, 'for EM13NA to JO01UB');
  assert.equal(field('Distance in kilometers').description, 'for EM13NA to JO01UB');
  assert.equal(field('Distance in kilometers').value, '7744');
  assert.equal(field('Long path').description, 'for EM13NA to JO01UB');
  assert.equal(field('Long path').value, 'Long path 221\u00B0, 32196 km');
  assert.equal(field('1st Grid').value, 'EM13NA');
  assert.ok(field('2nd Grid'));
  assert.equal(tree.filter((node) => node.role === 'textbox').length, 5);  // the hidden four are not there
  await finish(visit);
});

test('a locator too long is answered in its field, the earlier results kept and described so', async (t) => {
  const visit = await openProgram(site, 'loxbear');
  const { page } = visit;
  await calculate(page);
  await typeInto(page, 'Edit4', 'EM13NAX');
  await calculate(page);
  assert.equal(await value(page, 'Edit4'), 'too long!');
  assert.equal(await value(page, 'Edit7'), 'JO01UB');
  assert.deepEqual(await hidden(page), ['33.020', '96.875', '0', '0']);
  assert.deepEqual(await results(page), { bearing: '41', distance: '7744' });
  assert.equal(await value(page, 'Edit9'), 'Long path 221\u00B0, 32196 km');  // kept as the results are
  if (devtools) {
    const tree = await accessibilityTree(page);
    assert.equal(textbox(tree, 'Bearing from G1 to G2').description,
      'earlier result, for EM13NA to JO01UB; the last Calculate gave none');
  } else {
    t.diagnostic('what a screen reader gets is read in Chromium only');
  }
  // The second field too long: answered there, the first one's coordinates written.
  await typeInto(page, 'Edit4', 'JO01UB');
  await typeInto(page, 'Edit7', 'JO01UBX');
  await calculate(page);
  assert.equal(await value(page, 'Edit4'), 'JO01UB');
  assert.equal(await value(page, 'Edit7'), 'too long!');
  assert.deepEqual(await hidden(page), ['51.060', '-1.708', '0', '0']);
  assert.deepEqual(await results(page), { bearing: '41', distance: '7744' });
  await finish(visit);
});

test('a division by zero shows the box, keeps the results, and the window goes on', async () => {
  const visit = await openProgram(site, 'loxbear');
  const { page } = visit;
  await calculate(page);
  await typeInto(page, 'Edit4', 'CR09TX');
  await typeInto(page, 'Edit7', 'LA00TA');
  await calculate(page);
  assert.deepEqual(await errorBox(page),
    { caption: 'Tirvane Grid to Grid', text: 'Floating point division by zero.', buttons: ['OK'] });
  assert.deepEqual(await results(page), { bearing: '41', distance: '7744' });
  assert.deepEqual(await hidden(page), ['89.980', '138.380', '-89.980', '-41.625']);
  // Tab keeps the focus in the box; Escape closes it like OK.
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.closest('dialog') !== null), true);
  await page.keyboard.press('Escape');
  assert.equal(await errorBox(page), null);
  assert.equal(await focusedName(page), 'Button1');
  await typeInto(page, 'Edit4', 'JO01UB');
  await typeInto(page, 'Edit7', 'EM13NA');
  await calculate(page);
  assert.deepEqual(await results(page), { bearing: '298', distance: '7745' });
  await finish(visit);
});

// WebKitWebDriver's keys reach the page but not WebKitGTK's editing shortcuts (Ctrl+Z is seen
// by the page and not acted on): there the test asks the editor for the same undo and redo.
const editingKeysReachTheEditor = engine !== 'webkit';

test('locators become capitals as typed or pasted, and undo and redo still work', async (t) => {
  const visit = await openProgram(site, 'loxbear');
  const { page } = visit;
  if (!editingKeysReachTheEditor) t.diagnostic(`${engine}: undo and redo asked of the editor, not by Ctrl+Z`);
  const edit = async (command, keys) => {
    if (editingKeysReachTheEditor) await page.keyboard.press(keys);
    else await page.evaluate((c) => document.execCommand(c), command);
  };
  const first = control(page, 'Edit4');
  await first.click();
  await page.keyboard.press('Control+A');
  await page.keyboard.type('jo01ub');
  assert.equal(await first.inputValue(), 'JO01UB');
  await page.keyboard.insertText('x');  // as an input method or a paste delivers text
  assert.equal(await first.inputValue(), 'JO01UBX');
  let undone = 0;
  while ((await first.inputValue()) !== 'EM13NA' && undone < 12) {
    await edit('undo', 'Control+Z');
    undone += 1;
  }
  assert.equal(await first.inputValue(), 'EM13NA');
  await edit('redo', 'Control+Shift+Z');
  assert.notEqual(await first.inputValue(), 'EM13NA');
  // ß has a capital of two letters: it stays, so the field keeps its length.
  await page.keyboard.press('Control+A');
  await page.keyboard.type('ßa');
  assert.equal(await first.inputValue(), 'ßA');
  await finish(visit);
});

test('Tab walks the visible fields in the described order; Enter in a field calculates nothing', async () => {
  const visit = await openProgram(site, 'loxbear');
  const { page } = visit;
  assert.deepEqual(await tabWalk(page, 'Button1', 5), ['Button1', 'Edit4', 'Edit7', 'Edit3', 'Edit8', 'Edit9']);
  // The long path's line is read, never typed into.
  await control(page, 'Edit9').focus();
  await page.keyboard.type('x');
  assert.equal(await value(page, 'Edit9'), '');
  await control(page, 'Edit7').focus();
  await page.keyboard.press('Enter');
  assert.deepEqual(await results(page), { bearing: '', distance: '' });
  await control(page, 'Button1').focus();
  await page.keyboard.press('Enter');
  assert.deepEqual(await results(page), { bearing: '41', distance: '7744' });
  await finish(visit);
});

test('under a German browser language the hidden fields take the comma and the results stay', async () => {
  const visit = await openProgram(site, 'loxbear', { locale: 'de-DE' });
  const { page } = visit;
  await calculate(page);
  assert.deepEqual(await hidden(page), ['33,020', '96,875', '51,060', '-1,708']);
  assert.deepEqual(await results(page), { bearing: '41', distance: '7744' });
  await finish(visit);
});

// "Map" by a click and by Alt+M: before any result it says so; after one, the map's words
// read first and the map beside the window, both paths and the night in it; it follows the
// next result and keeps it when a Calculate gives none; Escape closes it.
test('Map shows the great-circle map of the latest result and follows each Calculate', async () => {
  const visit = await openProgram(site, 'loxbear', { viewport: { width: 1200, height: 800 } });
  const { page } = visit;
  await page.evaluate(() => {
    const noon = Date.UTC(2027, 0, 2, 12, 0, 0);  // day in Europe
    Date.now = () => noon;
  });
  const box = '.picture-window:not([hidden])';
  const words = () => page.locator(`${box} textarea`).inputValue();
  // The land comes when the map is first shown, not with the page.
  const landFetched = () => page.evaluate(() =>
    performance.getEntriesByType('resource').filter((entry) => entry.name.endsWith('/land-110m.bin')).length);
  assert.equal(await landFetched(), 0);
  await control(page, 'Button3').click();
  await page.waitForSelector(box);
  assert.equal(await words(), 'There is no map yet: press Calculate first.');
  assert.equal(await landFetched(), 1);
  assert.equal(await page.locator(`${box} h2`).textContent(), 'Great-circle map');
  assert.equal(await page.evaluate(() => document.activeElement.labels[0].textContent), 'Map in words');
  await page.keyboard.press('Escape');
  assert.equal(await page.locator(box).count(), 0);

  await calculate(page);
  await control(page, 'Edit4').focus();
  await page.keyboard.press('Alt+KeyM');
  await page.waitForSelector(box);
  const defaults = 'Map centred on EM13NA. JO01UB lies northeast, short path 41 degrees, 7744 km; long path 221 degrees, '
    + '32196 km; daylight at JO01UB now.';
  assert.equal(await words(), defaults);
  assert.equal(await page.evaluate(() => document.activeElement.className), 'words');
  const drawn = await page.evaluate((selector) => {
    const svg = document.querySelector(`${selector} svg`);
    return {
      label: svg.getAttribute('aria-label'),
      land: svg.querySelectorAll('.ink-land').length,
      night: svg.querySelectorAll('.ink-night').length,
      shortPath: svg.querySelectorAll('polyline.ink-short-path').length,
      longPath: svg.querySelectorAll('polyline.ink-long-path').length,
      texts: [...svg.querySelectorAll('text')].map((t) => t.textContent).filter((t) => /^[A-Z]{2}\d\d/.test(t)),
    };
  }, box);
  assert.ok(drawn.land > 100, `${drawn.land} land outlines`);
  assert.equal(await landFetched(), 1, 'the land is fetched once');
  assert.deepEqual({ ...drawn, land: undefined },
    { label: 'Great-circle map', land: undefined, night: 1, shortPath: 1, longPath: 2, texts: ['EM13NA', 'JO01UB'] });

  await typeInto(page, 'Edit4', 'JO01UB');
  await typeInto(page, 'Edit7', 'EM13NA');
  await calculate(page);
  const swapped = await words();
  assert.ok(swapped.startsWith('Map centred on JO01UB. EM13NA lies northwest, short path 298 degrees, 7745 km;'), swapped);
  await typeInto(page, 'Edit4', 'EM13NAX');
  await calculate(page);
  assert.equal(await words(), swapped);
  await page.locator(`${box} textarea`).focus();
  await page.keyboard.press('Escape');
  assert.equal(await page.locator(box).count(), 0);
  await finish(visit);
});

// With no network and no stored site the land cannot come: the map is shown without it, its
// words and paths whole, and the land is asked for again the next time.
test('Map without its land shows the paths and words, and asks for the land again next time', async (t) => {
  // A script of Firefox's driver runs apart from the page: the page's own fetch, handed back
  // from there, fetches nothing.
  if (engine === 'firefox') return t.skip('firefox\'s driver cannot hand the page its own fetch back');
  const visit = await openProgram(site, 'loxbear', { viewport: { width: 1200, height: 800 } });
  const { page } = visit;
  await page.evaluate(() => {
    const kept = window.fetch;
    window.offline = true;
    window.fetch = (...asked) => (window.offline ? Promise.reject(new TypeError('offline')) : kept(...asked));
  });
  await calculate(page);
  const box = '.picture-window:not([hidden])';
  const drawn = () => page.evaluate((selector) => {
    const svg = document.querySelector(`${selector} svg`);
    return [svg.querySelectorAll('.ink-land').length > 0, svg.querySelectorAll('polyline.ink-short-path').length,
      document.querySelector(`${selector} textarea`).value.split(';')[0]];
  }, box);
  await control(page, 'Button3').click();
  await page.waitForSelector(box);
  const words = 'Map centred on EM13NA. JO01UB lies northeast, short path 41 degrees, 7744 km';
  assert.deepEqual(await drawn(), [false, 1, words]);
  await page.keyboard.press('Escape');
  await page.evaluate(() => { window.offline = false; });
  await control(page, 'Button3').click();
  await page.waitForFunction(() => document.querySelector('.picture-window:not([hidden]) svg .ink-land'));
  assert.deepEqual(await drawn(), [true, 1, words]);
  await finish(visit);
});

test('under a high-contrast theme the map takes the theme\'s colours', async (t) => {
  if (!where(t, 'forced colours')) return;
  const visit = await openProgram(site, 'loxbear', { viewport: { width: 1200, height: 800 }, forcedColors: 'active' });
  const { page } = visit;
  await calculate(page);
  await control(page, 'Button3').click();
  await page.waitForSelector('.picture-window:not([hidden]) svg .ink-land');
  const seen = await page.evaluate(() => {
    const style = (selector) => getComputedStyle(document.querySelector(`.figure ${selector}`));
    const probe = document.createElement('span');
    document.body.append(probe);
    const colour = (name) => { probe.style.color = name; return getComputedStyle(probe).color; };
    const answer = {
      land: [style('.ink-land').fill, colour('GrayText')],
      shortPath: [style('polyline.ink-short-path').stroke, colour('Highlight')],
      longPath: [style('polyline.ink-long-path').stroke, colour('LinkText')],
      station: [style('.ink-station').fill, colour('CanvasText')],
    };
    probe.remove();
    return answer;
  });
  for (const [ink, [drawn, theme]] of Object.entries(seen)) assert.equal(drawn, theme, ink);
  await finish(visit);
});
