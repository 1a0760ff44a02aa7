// "Use my location" on both pages: the fields written from where the device is, in the
// fields' own form, and nothing else; without a position the error box says why (a screen
// reader reads it) and no field changes. The device is played by the page's own geolocation
// replaced before the click, in every engine; in Chromium also the browser's real one, with
// the permission granted and not.
import assert from 'node:assert/strict';
import {
  announced, control, errorBox, finish, openProgram, tabWalk, test, typeInto, useSite, where,
} from './support.mjs';

const site = useSite();

// The device's answer from now on: a position, or the browser's error code (1 not allowed,
// 2 not known, 3 not in time); `insecure`: the page is no secure one.
async function device(page, answer) {
  await page.evaluate((a) => {
    const geolocation = {
      getCurrentPosition(found, failed) {
        setTimeout(() => (a.code ? failed({ code: a.code }) : found({ coords: { latitude: a.latitude, longitude: a.longitude } })), 0);
      },
    };
    Object.defineProperty(Navigator.prototype, 'geolocation', { configurable: true, get: () => geolocation });
    if (a.insecure) Object.defineProperty(globalThis, 'isSecureContext', { configurable: true, value: false });
  }, answer);
}

const values = (page, names) => Promise.all(names.map((name) => control(page, name).inputValue()));
const fields = {
  almanor: ['Edit1', 'Edit2', 'Edit4', 'Edit5', 'Edit9', 'Edit10', 'Edit11'],
  loxbear: ['Edit4', 'Edit7', 'Edit3', 'Edit8', 'Edit9'],
};
const button = { almanor: 'Button3', loxbear: 'Button2' };

async function useMyLocation(page, program) {
  await control(page, button[program]).click();
}

// The fields as they stand, once the page has answered the click (a field written, or a box).
async function answered(page, program, before) {
  await page.waitForFunction(([names, was]) => Boolean(document.querySelector('dialog[open]:not(.closing)'))
    || names.some((name, i) => document.querySelector(`.client [data-name="${name}"]`).value !== was[i]), [fields[program], before]);
  return values(page, fields[program]);
}

for (const [program, latitude, longitude, written, told] of [
  // London: 51.5074 N, 0.1278 W; the window takes west-positive longitudes.
  ['almanor', 51.5074, -0.1278, { Edit2: '51.507', Edit1: '0.128' },
    'Station A is now where you are: latitude 51.507, longitude 0.128'],
  // Sydney: 33.8688 S, 151.2093 E.
  ['almanor', -33.8688, 151.2093, { Edit2: '-33.869', Edit1: '-151.209' },
    'Station A is now where you are: latitude -33.869, longitude -151.209'],
  ['loxbear', 51.5074, -0.1278, { Edit4: 'IO91WM' }, '1st Grid is now where you are: IO91WM'],
  ['loxbear', -33.8688, 151.2093, { Edit4: 'QF56OD' }, '1st Grid is now where you are: QF56OD'],
]) {
  test(`${program}: a position ${latitude}, ${longitude} writes ${Object.values(written).join(' ')} and nothing else`, async () => {
    const visit = await openProgram(site, program);
    const { page } = visit;
    const before = await values(page, fields[program]);
    await device(page, { latitude, longitude });
    await useMyLocation(page, program);
    const after = await answered(page, program, before);
    assert.equal(await errorBox(page), null);
    const expected = fields[program].map((name, i) => written[name] ?? before[i]);
    assert.deepEqual(after, expected);
    assert.equal(await announced(page), told);
    await finish(visit);
  });
}

test('almanor under a German browser language writes the comma', async () => {
  const visit = await openProgram(site, 'almanor', { locale: 'de-DE' });
  const { page } = visit;
  const before = await values(page, fields.almanor);
  await device(page, { latitude: 51.5074, longitude: -0.1278 });
  await useMyLocation(page, 'almanor');
  const after = await answered(page, 'almanor', before);
  assert.deepEqual([after[1], after[0]], ['51,507', '0,128']);
  await finish(visit);
});

for (const [why, answer, message] of [
  ['not allowed', { code: 1 }, 'Your location was not given: the browser was not allowed to tell it; no field was changed.'],
  ['not known', { code: 2 }, 'Your location is not known: the device could not tell it; no field was changed.'],
  ['not in time', { code: 3 }, 'Your location did not come in time; no field was changed.'],
  ['an insecure page', { insecure: true }, 'Your location can be asked for only on a secure (https) page; no field was changed.'],
]) {
  for (const program of ['almanor', 'loxbear']) {
    test(`${program}: a location ${why} is told in the box and changes no field`, async () => {
      const visit = await openProgram(site, program);
      const { page } = visit;
      const before = await values(page, fields[program]);
      await device(page, answer);
      await useMyLocation(page, program);
      const after = await answered(page, program, before);
      const title = program === 'almanor' ? 'Sunrise/Sunset' : 'Tirvane Grid to Grid';  // the applications' titles
      assert.deepEqual(await errorBox(page), { caption: title, text: message, buttons: ['OK'] });
      assert.deepEqual(after, before);
      await page.keyboard.press('Escape');
      assert.equal(await errorBox(page), null);
      await finish(visit);
    });
  }
}

test('the action comes after every described stop, and on a phone below its station', async () => {
  for (const [program, first, stops] of [
    ['loxbear', 'Button1', ['Button1', 'Edit4', 'Edit7', 'Edit3', 'Edit8', 'Edit9', 'Button2']],
    ['almanor', 'Edit1', ['Edit1', 'Edit2', 'Edit4', 'Edit5', 'Button2', 'Edit9', 'Edit10', 'Edit11', 'ListBox1', 'Button4',
      'Button3']],
  ]) {
    const visit = await openProgram(site, program);
    const { page } = visit;
    assert.deepEqual(await tabWalk(page, first, stops.length - 1), stops);
    assert.equal(await control(page, button[program]).textContent(), 'Use my location');
    await finish(visit);
  }
});

// The browser's own geolocation, which only Chromium's driver can grant and place.
test('chromium: the browser\'s own location, granted and not', async (t) => {
  if (!where(t, 'granted geolocation')) return;
  {
    const visit = await openProgram(site, 'loxbear', { permissions: ['geolocation'], geolocation: { latitude: 33.02, longitude: -96.875 } });
    const { page } = visit;
    await typeInto(page, 'Edit4', 'JO01UB');
    const before = await values(page, fields.loxbear);
    await useMyLocation(page, 'loxbear');
    assert.deepEqual(await answered(page, 'loxbear', before), ['EM13NA', ...before.slice(1)]);
    await finish(visit);
  }
  {
    const visit = await openProgram(site, 'almanor');
    const { page } = visit;
    const before = await values(page, fields.almanor);
    await useMyLocation(page, 'almanor');
    assert.deepEqual(await answered(page, 'almanor', before), before);
    assert.equal((await errorBox(page)).text,
      'Your location was not given: the browser was not allowed to tell it; no field was changed.');
    await finish(visit);
  }
});
