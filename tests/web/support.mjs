// What the page tests share: the built site served on this machine, a browser of the engine
// under test, and the program's window as a user and a screen reader meet it.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { after, before, test as nodeTest } from 'node:test';
import { devtools, engine, openSite } from './browser.mjs';
import { DriverHang } from './facade.mjs';

export { devtools, engine };

// node's test, except that a test whose browser driver hung (DriverHang) runs once more, in
// a fresh browser, and says so in the runner's output; any other failure stands, and so
// does a second hang.
export function test(name, ...rest) {
  const body = rest.pop();
  return nodeTest(name, ...rest, async (t) => {
    try {
      return await body(t);
    } catch (error) {
      if (!(error instanceof DriverHang)) throw error;
      t.diagnostic(`${error.message}; the test runs once more`);
      return body(t);
    }
  });
}

export const siteDir = process.env.TIRVANE_SITE_DIR;

// One server and one browser per test file: `site.base` and `site.browser` once `before` ran.
export function useSite() {
  const site = {};
  before(async () => {
    Object.assign(site, await openSite(siteDir));
  });
  after(async () => {
    await site.close?.();
  });
  return site;
}

// Opens a program's page in a fresh context and waits for its window. `visit.problems` lists
// every script error and refused content, as the engine reports them and as the page itself
// sees them once its window is up (all WebDriver lets WebKit's tests see).
export async function openProgram(site, program, contextOptions = {}) {
  const context = await site.browser.newContext({ viewport: { width: 800, height: 600 }, ...contextOptions });
  const page = await context.newPage();
  const visit = { context, page, problems: [] };
  page.on('pageerror', (error) => visit.problems.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') visit.problems.push(message.text());
  });
  await page.goto(site.base + program + '.html');
  // The window is up once its first tab stop shows (labels do not show on a phone).
  await page.waitForSelector('.window .client [tabindex]:not([hidden])');
  await page.evaluate(() => {
    window.seenProblems = [];
    const note = (what) => window.seenProblems.push(String(what));
    window.addEventListener('error', (event) => note(event.message));
    window.addEventListener('unhandledrejection', (event) => note(event.reason));
    document.addEventListener('securitypolicyviolation', (event) => note(`refused: ${event.violatedDirective}`));
  });
  return visit;
}

// Ends a visit: nothing was asked of another origin, no note that the program cannot run,
// and nothing failed or was refused in the page meanwhile.
export async function finish(visit) {
  const { page } = visit;
  const foreign = await page.evaluate(() => performance.getEntriesByType('resource').map((entry) => entry.name)
    .filter((address) => new URL(address).origin !== location.origin));
  assert.deepEqual(foreign, []);
  assert.equal(await page.locator('.cannot-run').count(), 0);
  assert.deepEqual([...visit.problems, ...await page.evaluate(() => window.seenProblems)], []);
  await visit.context.close();
}

// True where the engine gives the tests `what` (only Chromium's DevTools do); elsewhere the
// test says it was skipped there, and why, in the runner's output.
export function where(t, what) {
  if (!devtools) t.skip(`${engine} gives the tests no ${what}`);
  return devtools;
}

export const control = (page, name) => page.locator(`.client [data-name="${name}"]`);

export async function typeInto(page, name, text) {
  await control(page, name).fill(text);
}

// Almanor's table rows as the page shows them.
export const rowSelector = '[data-name=ListBox1] .row';

export async function rows(page) {
  return page.locator(rowSelector).allTextContents();
}

export async function announced(page) {
  return page.locator('[role=status]').textContent();
}

// The error box as shown: caption, message, its buttons' texts; null when none is open.
export async function errorBox(page) {
  return page.evaluate(() => {
    const box = document.querySelector('dialog[open]:not(.closing)');
    return box && {
      caption: box.querySelector('.caption').textContent,
      text: box.querySelector('.message').textContent,
      buttons: Array.from(box.querySelectorAll('button'), (button) => button.textContent),
    };
  });
}

// The page as a screen reader gets it from Chromium (only there: see `where`): every node with its role, name,
// description and value, in the order of the page.
export async function accessibilityTree(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  return nodes.filter((node) => !node.ignored).map((node) => ({
    role: node.role?.value,
    name: node.name?.value ?? '',
    description: node.description?.value ?? '',
    value: node.value?.value ?? '',
    focused: (node.properties ?? []).some((p) => p.name === 'focused' && p.value.value),
    selected: (node.properties ?? []).some((p) => p.name === 'selected' && p.value.value),
    modal: (node.properties ?? []).some((p) => p.name === 'modal' && p.value.value),
  }));
}

// The role and name the engine's accessibility gives the element `selector` matches, as a
// screen reader gets them: from Chromium's DevTools, from WebKit through WebDriver's computed
// role and label; null where the engine's driver has neither (Firefox over BiDi).
export async function accessibleOf(page, selector) {
  if (page.driver?.accessible) return page.driver.accessible(selector);
  if (!devtools) return null;
  const cdp = await page.context().newCDPSession(page);
  const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
  const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
  const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
  await cdp.detach();
  return { role: nodes[0].role?.value, name: nodes[0].name?.value ?? '' };
}

// The edit field a screen reader knows by `name`, in such a tree.
export function textbox(tree, name) {
  return tree.find((node) => node.role === 'textbox' && node.name === name);
}

// The name of the control that has the keyboard focus.
export async function focusedName(page) {
  return page.evaluate(() => document.activeElement?.dataset.name ?? document.activeElement?.tagName);
}

// The controls the focus visits from `first` on, pressing Tab `presses` times.
export async function tabWalk(page, first, presses) {
  await control(page, first).focus();
  const walk = [await focusedName(page)];
  for (let i = 0; i < presses; i++) {
    await page.keyboard.press('Tab');
    walk.push(await focusedName(page));
  }
  return walk;
}

// The rows the sunrise/sunset core computes for the window's default fields.
export function coreRows() {
  const output = execFileSync('node', ['--no-experimental-fetch', process.env.TIRVANE_CORE_ROWS], { encoding: 'utf8' });
  return output.split('\n').filter((line) => line.length > 0);
}

// That table's calendar file, stamped at 1970's first second.
export function coreCalendar() {
  return execFileSync('node', ['--no-experimental-fetch', process.env.TIRVANE_CORE_ROWS, 'calendar'], { encoding: 'utf8' });
}

// The common hours of that table, in the core's words.
export function coreWords() {
  return execFileSync('node', ['--no-experimental-fetch', process.env.TIRVANE_CORE_ROWS, 'words'], { encoding: 'utf8' }).replace(/\n$/, '');
}

// Lets the page write and the test read the clipboard: Chromium asks for the permission,
// Firefox is started with its testing preference, WebKit's tests use the X server's.
export async function allowClipboard(visit, site) {
  if (engine === 'chromium') await visit.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: site.base });
}

// The system's clipboard, as the engine's driver reaches it.
export async function readClipboard(page) {
  return page.clipboard ? page.clipboard.read() : page.evaluate(() => navigator.clipboard.readText());
}

export async function writeClipboard(page, text) {
  if (page.clipboard) await page.clipboard.write(text);
  else await page.evaluate((t) => navigator.clipboard.writeText(t), text);
}

// Asks the page `question` (an expression's text or a function, whose promise is awaited)
// again and again until it answers true, for ten seconds at most.
export async function waitUntil(page, question) {
  for (let tries = 0; tries < 200 && !(await page.evaluate(question)); tries++)
    await new Promise((resolve) => setTimeout(resolve, 50));
  assert.ok(await page.evaluate(question), String(question));
}
