// The site as a whole in the engine under test: the start page, use without a network after
// the first visit, what the pages may load, a start that fails, and a phone's narrow screen.
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe } from 'node:test';
import { serveSite } from '../../tools/serve_web.mjs';
import { control, devtools, engine, finish, openProgram, rows, rowSelector, siteDir, test, useSite, waitUntil } from './support.mjs';

// A copy of the built site, changed by `change(folder)`, served on its own origin until the
// test `t` ends, by a host that treats pages' addresses as `pages` says (serve_web.mjs):
// { base, folder, close() }.
async function servedCopy(t, change = async () => {}, pages = 'plain') {
  const folder = await mkdtemp(join(tmpdir(), 'tirvane-site-'));
  await cp(siteDir, folder, { recursive: true });
  await change(folder);
  const server = await serveSite(folder, 0, '127.0.0.1', { pages });
  let open = true;
  const close = async () => {
    if (!open) return;
    open = false;
    server.closeAllConnections();
    server.close();
    await rm(folder, { recursive: true, force: true });
  };
  t.after(close);
  return { base: `http://127.0.0.1:${server.address().port}/`, folder, close };
}

async function edit(file, change) {
  await writeFile(file, change(await readFile(file, 'utf8')));
}

const site = useSite();

test('the start page links both programs, and the site can be installed', async (t) => {
  const context = await site.browser.newContext();
  const page = await context.newPage();
  await page.goto(site.base);
  const links = await page.locator('.programs a').evaluateAll((all) => all.map((a) => a.getAttribute('href')));
  assert.deepEqual(links, ['almanor.html', 'loxbear.html']);
  const manifest = JSON.parse(await readFile(join(siteDir, 'manifest.webmanifest'), 'utf8'));
  const paths = [manifest.start_url, ...manifest.icons.map((icon) => icon.src),
    ...manifest.shortcuts.flatMap((s) => [s.url, ...s.icons.map((icon) => icon.src)])];
  for (const path of paths) {
    const response = await fetch(new URL(path, site.base));
    assert.equal(response.status, 200, path);
  }
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  // The browser would offer to install the site (but for the tests' private window).
  if (!devtools) {
    t.diagnostic(`${engine}: its installability check is not asked (Chromium's DevTools only)`);
    await context.close();
    return;
  }
  const cdp = await context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors.map((error) => error.errorId).filter((id) => id !== 'in-incognito'), []);
  await context.close();
});

test('every page forbids scripts from elsewhere, inline scripts and requests to other origins', async () => {
  for (const file of ['index.html', 'almanor.html', 'loxbear.html', 'almanor/index.html', 'loxbear/index.html']) {
    const html = await readFile(join(siteDir, file), 'utf8');
    const policy = html.match(/http-equiv="Content-Security-Policy" content="([^"]+)"/)[1];
    assert.match(policy, /default-src 'self'/, file);
    assert.match(policy, /script-src 'self' 'wasm-unsafe-eval';/, file);
    assert.doesNotMatch(policy, /'unsafe-inline'|'unsafe-eval'|https?:|\*/, file);
    assert.doesNotMatch(html, /<script>|<script [^>]*>[^<]|style=/, file);
  }
  // A static host is told the same policy, with framing forbidden, nosniff and the type of
  // WebAssembly, by the site's _headers file.
  const pagePolicy = (await readFile(join(siteDir, 'almanor.html'), 'utf8'))
    .match(/http-equiv="Content-Security-Policy" content="([^"]+)"/)[1];
  const hostHeaders = await readFile(join(siteDir, '_headers'), 'utf8');
  assert.ok(hostHeaders.includes(`/*\n  Content-Security-Policy: ${pagePolicy}; frame-ancestors 'none'\n`));
  assert.match(hostHeaders, /\n  X-Content-Type-Options: nosniff\n/);
  assert.match(hostHeaders, /\n\/\*\.wasm\n  Content-Type: application\/wasm\n/);
  // The policy holds while a program runs: nothing refused, nothing elsewhere asked for.
  const visit = await openProgram(site, 'almanor');
  await visit.page.evaluate(() => {
    window.refused = [];
    document.addEventListener('securitypolicyviolation', (event) => window.refused.push(event.violatedDirective));
  });
  await control(visit.page, 'Button2').click();
  assert.equal((await rows(visit.page)).length, 32);
  assert.deepEqual(await visit.page.evaluate(() => window.refused), []);
  await finish(visit);
});

describe('a page that cannot start says so and what it needs, instead of staying blank', () => {
  // Each way a start can fail, made in a copy of the site served on its own.
  const cases = [
    { why: 'a browser without WebAssembly exception handling', program: 'loxbear', note: /^Loxbear cannot run in this browser: .*Safari 16/,
      change: async (folder) => {
        await writeFile(join(folder, 'old_engine.js'),
          'WebAssembly.instantiate = () => Promise.reject(new WebAssembly.CompileError("no exception handling"));\n');
        await edit(join(folder, 'loxbear.html'), (html) => html.replace('<script src="site.js"', '<script src="old_engine.js"></script>\n<script src="site.js"'));
      } },
    { why: 'a browser without inert, so its error box could not be modal', program: 'almanor',
      note: /^Almanor cannot run in this browser: .*inert \(Chrome or Edge 102, Firefox 112/, noWindow: true,
      change: async (folder) => {
        await writeFile(join(folder, 'old_engine.js'), 'delete HTMLElement.prototype.inert;\n');
        await edit(join(folder, 'almanor.html'), (html) => html.replace('<script src="site.js"', '<script src="old_engine.js"></script>\n<script src="site.js"'));
      } },
    { why: 'a content policy the engine refuses WebAssembly under', program: 'almanor', note: /^Almanor cannot run in this browser/,
      change: (folder) => edit(join(folder, 'almanor.html'), (html) => html.replace(" 'wasm-unsafe-eval'", '')) },
    { why: 'a failed download of the program', program: 'almanor', note: /^Almanor could not start \(.*\)\. Reload the page/,
      change: (folder) => rm(join(folder, 'almanor.wasm')) },
    { why: 'the glue that does not load', program: 'almanor', note: /^Almanor could not start \(almanor\.js did not load\)/,
      change: (folder) => rm(join(folder, 'almanor.js')) },
    { why: 'an error while the program starts', program: 'loxbear', note: /^Loxbear could not start \(.*broken glue.*\)/,
      change: (folder) => writeFile(join(folder, 'loxbear.js'), 'throw new Error("broken glue");\n') },
  ];
  for (const c of cases) {
    test(c.why, async (t) => {
      const copy = await servedCopy(t, c.change);
      const context = await site.browser.newContext();
      const page = await context.newPage();
      await page.goto(copy.base + c.program + '.html');
      const note = page.locator('.cannot-run[role=alert]');
      await note.waitFor();
      assert.match(await note.textContent(), c.note);
      assert.equal(await note.count(), 1);
      if (c.noWindow) {
        // Long enough for the program to have come up had it been started.
        await new Promise((done) => setTimeout(done, 3000));
        assert.equal(await page.locator('main.window').count(), 0);
      }
      await context.close();
    });
  }
  test('a browser that can run them shows no note', async () => {
    const visit = await openProgram(site, 'almanor');
    assert.equal(await visit.page.locator('.cannot-run').count(), 0);
    await finish(visit);
  });
  test('a browser language that is no language tag ("C", as WebKitGTK under C.UTF-8) reads as "."', async () => {
    const visit = await openProgram(site, 'almanor', { locale: 'C' });
    const { page } = visit;
    assert.equal(await page.evaluate(() => navigator.language), 'C');
    await control(page, 'Button2').click();
    assert.equal((await rows(page)).length, 32);
    assert.equal(await page.locator('.cannot-run').count(), 0);
    await finish(visit);
  });
});

// The site's first visit, until its worker answers: the start page, reloaded once the worker
// is active (it stored every file of the site before that).
async function firstVisit(page, base) {
  await page.goto(base);
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await page.reload();
  await waitUntil(page, () => navigator.serviceWorker.controller !== null);
}

test('the service worker deletes only its own earlier caches, and a new build waits for the pages of the old one', async (t) => {
  // A copy of the site that this test publishes again, served on its own.
  const { base, folder: copy } = await servedCopy(t);
  const context = await site.browser.newContext();
  const page = await context.newPage();
  const siteCaches = async (on) => (await on.evaluate(() => caches.keys())).filter((name) => name.startsWith('tirvane-site-'));
  // Before any worker (on the style sheet, which every browser shows as text): another
  // program's cache on the same host, and an earlier build's.
  await page.goto(base + 'tirvane.css');
  await page.evaluate(async () => {
    await (await caches.open('another-app')).put('/elsewhere', new Response('kept'));
    await caches.open('tirvane-site-0.9-earlier');
  });
  await firstVisit(page, base);
  const worker = await readFile(join(copy, 'service_worker.js'), 'utf8');
  const first = 'tirvane-site-' + worker.match(/const CACHE = PREFIX \+ '([^']+)'/)[1];
  assert.deepEqual(await siteCaches(page), [first]);
  const names = await page.evaluate(() => caches.keys());
  assert.ok(names.includes('another-app'), names.join());
  assert.equal(await page.evaluate(async () => (await caches.match('/elsewhere')).text()), 'kept');

  // A new build is published while a page of this one is open: another glue, start page and
  // worker.
  const next = 'tirvane-site-1.0.0.0-nextbuild0000000';
  await edit(join(copy, 'index.html'), (html) => html.replace('</body>', '<!-- the next build --></body>'));
  await edit(join(copy, 'almanor.js'), (glue) => glue + '\n// the next build\n');
  await writeFile(join(copy, 'service_worker.js'), worker.replace(first.slice('tirvane-site-'.length), next.slice('tirvane-site-'.length)));
  await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  await waitUntil(page, () => navigator.serviceWorker.getRegistration().then((registration) => registration.waiting !== null));
  // The new build waits; a program's page that starts loading now is the old build's,
  // page, glue and WebAssembly, and runs. In a second tab, where the engine's driver shares
  // one browser between pages (WebKit's gives each page a browser of its own); else in this.
  const loading = engine === 'webkit' ? page : await context.newPage();
  await loading.goto(base + 'almanor.html');
  await loading.waitForSelector('[data-name=Button2]');
  await control(loading, 'Button2').click();
  assert.equal((await rows(loading)).length, 32);
  assert.doesNotMatch(await loading.evaluate(() => fetch('almanor.js').then((answer) => answer.text())), /the next build/);
  assert.deepEqual((await siteCaches(loading)).sort(), [first, next].sort());

  // With every page of the old build closed (WebKit: gone elsewhere, since closing its only
  // page ends its browser), the next visit is the new build's, and only the new build's
  // cache is left.
  let visit = page;
  if (loading !== page) {
    await loading.close();
    await page.close();
  }
  for (let tries = 0; ; tries++) {
    if (engine === 'webkit') await visit.goto('about:blank');
    else visit = await context.newPage();
    await new Promise((resolve) => setTimeout(resolve, 200));
    await visit.goto(base);
    if (/<!-- the next build -->/.test(await visit.content())) break;
    assert.ok(tries < 50, 'the new build never took over');
    if (engine !== 'webkit') await visit.close();
  }
  assert.match(await visit.evaluate(() => fetch('almanor.js').then((answer) => answer.text())), /the next build/);
  assert.ok((await visit.evaluate(() => caches.keys())).includes('another-app'));
  assert.deepEqual(await siteCaches(visit), [next]);
  await context.close();
});

// On each kind of host (serve_web.mjs): both programs open from every address a host may
// give them, through the start page's links and typed, online with the worker and then with
// the server gone.
for (const pages of ['plain', 'both', 'drop-html', 'add-slash']) {
  test(`on a host whose pages are "${pages}", every address of both programs works online and offline`, async (t) => {
    const served = await servedCopy(t, undefined, pages);
    const context = await site.browser.newContext();
    const page = await context.newPage();
    await firstVisit(page, served.base);
    const everyAddress = async (when) => {
      for (const program of ['almanor', 'loxbear']) {
        await page.goto(served.base);
        await page.click(`a[href="${program}.html"]`);
        await calculates(page, program, `${when}, the start page's link`, t, served.base + program + '.html');
        for (const address of [program + '.html', program, program + '/', program + '/index.html']) {
          await page.goto(served.base + address);
          await calculates(page, program, `${when}, ${address}`, t, served.base + address);
        }
      }
    };
    await everyAddress('online');
    await served.close();
    await everyAddress('offline');
    await context.close();
  });
}

// The program's window is up on `page` and its Calculate gives the defaults' answer.
// WebKitGTK under WebDriver has once left a page of a host that serves both addresses
// without its window (not seen in the other engines): there the address is
// asked once more, and the runner's output says so.
async function calculates(page, program, what, t, address) {
  const button = program === 'almanor' ? 'Button2' : 'Button1';
  const windowUp = () => page.waitForSelector(`[data-name=${button}]`).then(() => true, () => false);
  if (!(await windowUp())) {
    if (engine !== 'webkit' || !address) assert.fail(`${what}: no window`);
    t.diagnostic(`webkit: ${what}: no window after 10 s; the address is asked again`);
    await page.goto(address);
    if (!(await windowUp())) assert.fail(`${what}: no window, also when asked again`);
  }
  await control(page, button).click();
  if (program === 'almanor') {
    // The table as soon as the page has handled the click, within 5 s: WebKitGTK under load
    // has once been read with no rows right after the click. A click that never computes
    // fails below, with what was asked.
    await page
      .waitForFunction((row) => document.querySelectorAll(row).length === 32, rowSelector, { timeout: 5000 })
      .catch(() => {});
    assert.equal((await rows(page)).length, 32, what);
  } else assert.equal(await control(page, 'Edit8').inputValue(), '7744', what);
}


// Each window's lines on a phone, top to bottom, and what each visible field brings up on a
// phone's keyboard: [inputmode, autocapitalize, read only].
const phoneLayout = {
  almanor: {
    lines: [['Edit2', 'Edit1'], ['Button3'], ['Edit11', 'Edit10'], ['Edit4', 'Edit5', 'Edit9', 'Button4'], ['Button2'],
      ['ListBox1']],
    keyboards: {
      Edit2: ['decimal', '', false], Edit1: ['decimal', '', false], Edit11: ['decimal', '', false],
      Edit10: ['decimal', '', false], Edit4: ['numeric', '', false], Edit5: ['numeric', '', false],
      Edit9: ['numeric', '', false],
    },
  },
  loxbear: {
    lines: [['Edit4', 'Edit7'], ['Button2'], ['Button1'], ['Edit3', 'Edit8'], ['Edit9'], ['Button3']],
    keyboards: {
      Edit4: ['', 'characters', false], Edit7: ['', 'characters', false],
      Edit3: ['', '', true], Edit8: ['', '', true], Edit9: ['', '', true],
    },
  },
};

// Where each visible control of the window stands and how large its text is drawn, in reading
// order (the page's order), and how each field asks for its keyboard.
async function controlsAsSeen(page) {
  return page.locator('.client :is(.edit, .button, .listbox):not([hidden])').evaluateAll((all) => all.map((e) => {
    const box = e.getBoundingClientRect();
    const zoom = Number(getComputedStyle(e.closest('.window')).zoom || 1);
    return { name: e.dataset.name, left: box.left, right: box.right, top: box.top, bottom: box.bottom,
      width: box.width, height: box.height, font: parseFloat(getComputedStyle(e).fontSize) * zoom,
      keyboard: e.tagName === 'INPUT' ? [e.inputMode, e.getAttribute('autocapitalize') || '', e.readOnly] : null,
      quiet: e.tagName !== 'INPUT' || (e.spellcheck === false && e.getAttribute('autocorrect') === 'off') };
  }));
}

describe('on a phone each window is laid out for the phone, from the same description', () => {
  // Two phones' widths, and the widest screen laid out for a phone.
  for (const width of [360, 390, 480]) {
    for (const [program, button] of [['almanor', 'Button2'], ['loxbear', 'Button1']]) {
      test(`${program} at ${width} CSS pixels`, async (t) => {
        const phone = { viewport: { width, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
        const visit = await openProgram(site, program, phone);
        const { page } = visit;
        const opened = await page.evaluate(() => innerWidth);
        if (opened !== width) {
          t.skip(`${engine} opens no window narrower than ${opened} CSS pixels`);
          await visit.context.close();
          return;
        }
        // Every control a finger or an eye meets: field text of 16 CSS pixels at least (iOS
        // zooms into smaller), targets of 24 at least (WCAG 2.2), nothing to scroll sideways.
        const controls = await controlsAsSeen(page);
        assert.ok(controls.length >= 3);
        for (const c of controls) {
          assert.ok(c.font >= 16, `${c.name}: text of ${c.font} px`);
          assert.ok(c.width >= 24 && c.height >= 24, `${c.name}: ${c.width}x${c.height}`);
          if (c.name.startsWith('Button') || c.name.startsWith('Edit')) assert.ok(c.height >= 44, `${c.name}: ${c.height} px tall`);
          assert.ok(c.right <= width, `${c.name} reaches ${c.right}`);
        }
        assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth));
        // Each visible field has its name above it, the one a screen reader says.
        const named = await page.locator('.client .edit:not([hidden])').evaluateAll((all) =>
          all.map((edit) => [edit.getAttribute('aria-label'), edit.previousElementSibling?.textContent]));
        for (const [name, shown] of named) assert.equal(shown, name);
        // Placed by meaning: line by line, each line's controls side by side from the left,
        // read and tabbed in that order; each field with the keyboard that fits it.
        const { lines, keyboards } = phoneLayout[program];
        assert.deepEqual(controls.map((c) => c.name), lines.flat());
        const at = Object.fromEntries(controls.map((c) => [c.name, c]));
        lines.forEach((line, index) => {
          for (let i = 1; i < line.length; i++) {
            assert.ok(Math.abs(at[line[i]].bottom - at[line[0]].bottom) < 1, `${line} share a line`);
            assert.ok(at[line[i]].left >= at[line[i - 1]].right, `${line[i]} right of ${line[i - 1]}`);
          }
          if (index > 0) assert.ok(at[line[0]].top >= at[lines[index - 1][0]].bottom, `${line} below the line before`);
        });
        assert.deepEqual(Object.fromEntries(controls.filter((c) => c.keyboard).map((c) => [c.name, c.keyboard])), keyboards);
        assert.ok(controls.every((c) => c.quiet), 'no field is spell-checked or corrected');
        await control(page, button).tap();
        if (program === 'almanor') {
          assert.equal((await rows(page)).length, 32);
          // The table reads without zooming: each row's six parts in columns under their
          // heads, every row's the same, none cut off.
          const table = await page.locator('[data-name=ListBox1]').evaluate((list) => {
            const parts = (element) => {
              const text = element.firstChild;
              let at = 0;
              return text.data.split('\t').map((part) => {
                const range = document.createRange();
                range.setStart(text, at);
                range.setEnd(text, at + part.length);
                at += part.length + 1;
                const box = range.getBoundingClientRect();
                return { part, left: box.left, right: box.right };
              });
            };
            const rows = list.querySelectorAll('.row');
            return {
              heads: parts(list.querySelector('.heads')),
              first: parts(rows[0]),
              last: parts(rows[rows.length - 1]),
              font: parseFloat(getComputedStyle(rows[0]).fontSize),
              fits: Array.from(rows).every((row) => row.scrollWidth <= row.clientWidth),
            };
          });
          assert.deepEqual(table.first.map((c) => c.part), ['1313', '0011', '2/15', '1703', '0658', '46']);
          assert.deepEqual(table.heads.map((c) => c.part), ['A rise', 'A set', 'Date', 'B rise', 'B set', 'Day']);
          for (const cells of [table.first, table.last, table.heads]) {
            assert.equal(cells.length, 6);
            cells.forEach((cell, i) => {
              assert.ok(Math.abs(cell.left - table.heads[i].left) < 1, `${cell.part} under ${table.heads[i].part}`);
              if (i > 0) assert.ok(cells[i - 1].right < cell.left, `${cells[i - 1].part} ends before ${cell.part}`);
            });
          }
          assert.ok(table.font >= 16 && table.fits, JSON.stringify(table));
        } else {
          assert.equal(await control(page, 'Edit8').inputValue(), '7744');
        }
        if (process.env.TIRVANE_PICTURE_DIR && width !== 480)
          await page.screenshot({ path: join(process.env.TIRVANE_PICTURE_DIR, `${program}-phone-${width}.png`) });
        await finish(visit);
      });
    }
  }
  // One calculation as a user on a phone makes it: both stations (or both locators) changed
  // from the top down, then Calculate; the page never has to be scrolled back up, and the
  // result comes into view with the focus left on Calculate.
  for (const [program, fields, button, result] of [
    ['almanor', [['Edit2', '51.5'], ['Edit1', '0.12'], ['Edit11', '-33.9'], ['Edit10', '-151.2']], 'Button2',
      '[data-name=ListBox1] .row'],
    ['loxbear', [['Edit4', 'IO91WM'], ['Edit7', 'QF56OD']], 'Button1', '[data-name=Edit8]'],
  ]) {
    test(`${program} on a 390x844 phone: one calculation without scrolling back up`, async (t) => {
      const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
      const visit = await openProgram(site, program, phone);
      const { page } = visit;
      const opened = await page.evaluate(() => innerWidth);
      if (opened !== 390) {
        t.skip(`${engine} opens no window narrower than ${opened} CSS pixels`);
        await visit.context.close();
        return;
      }
      const positions = [await page.evaluate(() => scrollY)];
      for (const [name, text] of fields) {
        await control(page, name).tap();
        await control(page, name).fill(text);
        positions.push(await page.evaluate(() => scrollY));
      }
      await control(page, button).tap();
      positions.push(await page.evaluate(() => scrollY));
      const up = positions.slice(1).reduce((sum, y, i) => sum + Math.max(0, positions[i] - y), 0);
      const total = positions.slice(1).reduce((sum, y, i) => sum + Math.abs(y - positions[i]), 0);
      t.diagnostic(`${program}: scrolled ${total} CSS pixels in all (${positions.join(', ')}), ${up} of them back up`);
      assert.equal(up, 0, `scrolled back up: ${positions}`);
      assert.equal(await page.evaluate(() => document.activeElement.dataset.name), button);
      const shown = await page.locator(result).first().evaluate((e) => {
        const box = e.getBoundingClientRect();
        return box.top >= 0 && box.bottom <= document.documentElement.clientHeight && (e.value ?? e.textContent) !== '';
      });
      assert.ok(shown, 'the first row or the result is in view after Calculate');
      if (program === 'almanor') {
        // The column heads stay in view while the table scrolls.
        const heads = await page.locator('[data-name=ListBox1]').evaluate((list) => {
          list.scrollTop = list.scrollHeight;
          const top = list.getBoundingClientRect().top + list.clientTop;
          const box = list.querySelector('.heads').getBoundingClientRect();
          return { text: list.querySelector('.heads').textContent, atTop: Math.abs(box.top - top) < 1, scrolled: list.scrollTop > 0 };
        });
        assert.deepEqual(heads, { text: 'A rise\tA set\tDate\tB rise\tB set\tDay', atTop: true, scrolled: true });
      } else {
        assert.equal(await control(page, 'Edit8').inputValue(), '16953');  // as tirvane grid IO91WM QF56OD answers
      }
      await finish(visit);
    });
  }

  test('a phone turned into a desktop\'s width and back keeps the described geometry, the tab order and the focus', async (t) => {
    if (engine !== 'chromium') return t.skip(`${engine}'s driver here does not resize an open page`);
    const visit = await openProgram(site, 'almanor', { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
    const { page } = visit;
    const order = () => page.locator('.client [tabindex]:not([hidden])').evaluateAll((all) => all.map((e) => e.dataset.name));
    await control(page, 'Edit11').focus();
    await page.setViewportSize({ width: 1024, height: 768 });
    await page.waitForFunction(() => !document.querySelector('.window.phone'));
    assert.deepEqual(await order(), ['Edit1', 'Edit2', 'Edit4', 'Edit5', 'Button2', 'Edit9', 'Edit10', 'Edit11', 'ListBox1', 'Button4', 'Button3']);
    assert.deepEqual(await control(page, 'Edit1').evaluate((e) => [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight]), [16, 48, 57, 21]);
    assert.equal(await page.locator('.phone-line').count(), 0);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'Edit11');
    await page.setViewportSize({ width: 390, height: 844 });
    await page.waitForFunction(() => document.querySelector('.window.phone'));
    assert.deepEqual(await order(), phoneLayout.almanor.lines.flat());
    assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'Edit11');
    await finish(visit);
  });

  test('Loxbear\'s results described on a phone keep their description when the phone is turned to a desktop\'s width', async (t) => {
    if (engine !== 'chromium') return t.skip(`${engine}'s driver here does not resize an open page`);
    const visit = await openProgram(site, 'loxbear', { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
    const { page } = visit;
    await control(page, 'Button1').tap();
    const description = () => control(page, 'Edit8').evaluate((e) => document.getElementById(e.getAttribute('aria-describedby'))?.textContent);
    const onPhone = await description();
    assert.ok(onPhone, 'described after Calculate');
    await page.setViewportSize({ width: 1024, height: 768 });
    await page.waitForFunction(() => !document.querySelector('.window.phone'));
    assert.equal(await description(), onPhone);
    assert.equal(await control(page, 'Edit8').evaluate((e) => e.readOnly), false, 'typed into on a desktop, as described');
    await finish(visit);
  });

  test('on an iPhone a coordinate brings up the keyboard whose numbers have a minus sign', async (t) => {
    if (engine !== 'chromium') return t.skip(`${engine}'s driver here does not give a page another user agent`);
    const iPhone = 'Mozilla/5.0 (iPhone; CPU iPhone OS 18_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/18.0 Mobile/15E148 Safari/604.1';
    const visit = await openProgram(site, 'almanor', { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, userAgent: iPhone });
    const keyboards = (await controlsAsSeen(visit.page)).filter((c) => c.keyboard).map((c) => [c.name, c.keyboard[0]]);
    assert.deepEqual(Object.fromEntries(keyboards),
      { Edit2: 'text', Edit1: 'text', Edit11: 'text', Edit10: 'text', Edit4: 'numeric', Edit5: 'numeric', Edit9: 'numeric' });
    await finish(visit);
  });

  test('at a desktop\'s width the described geometry is kept exactly', async () => {
    const visit = await openProgram(site, 'almanor', { viewport: { width: 1024, height: 768 } });
    const { page } = visit;
    const places = await page.locator('.client > :is(.edit, .button, .listbox):not([hidden])').evaluateAll((all) =>
      Object.fromEntries(all.map((e) => [e.dataset.name, [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight]])));
    assert.deepEqual(places.Edit1, [16, 48, 57, 21]);
    assert.deepEqual(places.Button2, [320, 8, 57, 41]);
    assert.deepEqual(places.ListBox1, [24, 128, 433, 273]);
    assert.equal(await page.locator('.phone-caption').evaluateAll((all) => all.filter((e) => e.getClientRects().length > 0).length), 0);
    assert.equal(await page.locator('.window.phone').count(), 0);
    await finish(visit);
  });
});

