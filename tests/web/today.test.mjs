// "Today" on Almanor's page: today's UTC date, by the page's clock, written into the month,
// day and year fields and nothing else; the next Calculate lists from it. Alt+T presses it.
import assert from 'node:assert/strict';
import { announced, control, finish, openProgram, rows, test, typeInto, useSite } from './support.mjs';

const site = useSite();
const values = (page, names) => Promise.all(names.map((name) => control(page, name).inputValue()));
const dateFields = ['Edit4', 'Edit5', 'Edit9'];
const otherFields = ['Edit1', 'Edit2', 'Edit3', 'Edit10', 'Edit11'];

// The page's clock from now on: 2 January 2027, 22:14 UTC, late enough in the day that a
// clock read in local time east of Greenwich would give the 3rd.
async function fixClock(page) {
  await page.evaluate(() => {
    const fixed = Date.UTC(2027, 0, 2, 22, 14);
    Date.now = () => fixed;
  });
}

for (const way of ['a click', 'its access key']) {
  test(`Today by ${way} writes today's UTC date and nothing else`, async () => {
    const visit = await openProgram(site, 'almanor');
    const { page } = visit;
    await control(page, 'Button2').click();
    const listed = await rows(page);
    await typeInto(page, 'Edit4', '7');
    const others = await values(page, otherFields);
    await fixClock(page);
    if (way === 'a click') await control(page, 'Button4').click();
    else {
      await control(page, 'Edit1').focus();
      await page.keyboard.press('Alt+KeyT');
    }
    await page.waitForFunction(() => document.querySelector('.client [data-name=Edit9]').value === '2027');
    assert.deepEqual(await values(page, dateFields), ['1', '2', '2027']);
    assert.deepEqual(await values(page, otherFields), others);
    assert.deepEqual(await rows(page), listed);
    assert.equal(await announced(page), 'Today in UTC: January 2, 2027');
    await control(page, 'Button2').click();
    assert.equal((await rows(page))[0].split(/\s+/)[2], '1/2');
    await finish(visit);
  });
}

test('Today shows its key: the T underlined, the chord named for a screen reader', async () => {
  const visit = await openProgram(site, 'almanor');
  const { page } = visit;
  const button = control(page, 'Button4');
  assert.equal(await button.textContent(), 'Today');
  assert.equal(await page.evaluate(() => {
    const b = document.querySelector('.client [data-name=Button4]');
    return [b.querySelector('u')?.textContent, b.getAttribute('aria-keyshortcuts')].join(' ');
  }), 'T Alt+T');
  await finish(visit);
});

test('the day-and-night box of a run that holds today tells the sky now, and keeps it current', async () => {
  const visit = await openProgram(site, 'almanor', { viewport: { width: 1200, height: 800 } });
  const { page } = visit;
  // Half a second before 2215 UTC, so the box's next minute comes at once.
  await page.evaluate(() => {
    const fixed = Date.UTC(2027, 0, 2, 22, 14, 59, 500);
    Date.now = () => fixed;
  });
  await control(page, 'Button4').click();
  await control(page, 'Button2').click();
  await control(page, 'ListBox1').focus();
  await page.keyboard.press('Control+KeyD');
  await page.waitForSelector('.picture-window:not([hidden])');
  const words = () => page.evaluate(() => document.querySelector('.picture-window textarea').value);
  assert.match(await words(), /^Now 2214 UTC: both stations in daylight until 2332 UTC \(1 h 18 min\); no grey line in the rest of the table\.\nStation A at 33\.01° N/);
  assert.equal(await page.evaluate(() => document.querySelectorAll('.picture-window svg line.ink-now').length), 1);
  // The reader is in the middle of the words when the minute turns. The place is set once
  // the engine has settled the focus it gave the words on opening (WebKit does that on a
  // timer of its own), and read back before the clock moves on.
  const place = await page.evaluate(async () => {
    for (let frame = 0; frame < 3; ++frame) await new Promise((done) => requestAnimationFrame(done));
    const field = document.querySelector('.picture-window textarea');
    field.setSelectionRange(40, 45);
    await new Promise((done) => setTimeout(done, 50));
    return [field.selectionStart, field.selectionEnd];
  });
  assert.deepEqual(place, [40, 45]);
  await page.evaluate(() => {
    const later = Date.UTC(2027, 0, 2, 22, 15, 30);
    Date.now = () => later;
  });
  await page.waitForFunction(() => document.querySelector('.picture-window textarea').value.startsWith('Now 2215 UTC: '));
  assert.deepEqual(await page.evaluate(() => {
    const field = document.querySelector('.picture-window textarea');
    return [field.selectionStart, field.selectionEnd];
  }), [40, 45]);
  await finish(visit);
});
