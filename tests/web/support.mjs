// What the page tests share: the built site served on this machine, headless Chromium, and
// the program's window as a user and a screen reader meet it.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { after, before } from 'node:test';
import { openSite } from './browser.mjs';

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

// Opens a program's page in a fresh context (after `prepare(page)`) and waits for its window. `visit.foreign` lists
// every request to another origin, `visit.problems` every script error and refused content.
export async function openProgram(site, program, contextOptions = {}, prepare = async () => {}) {
  const context = await site.browser.newContext({ viewport: { width: 800, height: 600 }, ...contextOptions });
  const page = await context.newPage();
  await prepare(page);
  const visit = { context, page, foreign: [], problems: [] };
  const origin = new URL(site.base).origin;
  context.on('request', (request) => {
    if (new URL(request.url()).origin !== origin) visit.foreign.push(request.url());
  });
  page.on('pageerror', (error) => visit.problems.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') visit.problems.push(message.text());
  });
  await page.goto(site.base + program + '.html');
  // The window is up once its first tab stop shows (labels do not show on a phone).
  await page.waitForSelector('.window .client > [tabindex]:not([hidden])');
  return visit;
}

// Ends a visit: nothing went to another origin and nothing failed or was refused in the
// page meanwhile.
export async function finish(visit) {
  assert.deepEqual(visit.foreign, []);
  assert.deepEqual(visit.problems, []);
  await visit.context.close();
}

export const control = (page, name) => page.locator(`.client > [data-name="${name}"]`);

export async function typeInto(page, name, text) {
  await control(page, name).fill(text);
}

export async function rows(page) {
  return page.locator('[data-name=ListBox1] .row').allTextContents();
}

export async function announced(page) {
  return page.locator('[role=status]').textContent();
}

// The error box as shown: caption, message, its buttons' texts; null when none is open.
export async function errorBox(page) {
  const box = page.locator('dialog[open]:not(.closing)');
  if ((await box.count()) === 0) return null;
  return {
    caption: await box.locator('.caption').textContent(),
    text: await box.locator('.message').textContent(),
    buttons: await box.locator('button').allTextContents(),
  };
}

// The page as a screen reader gets it from Chromium: every node with its role, name,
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
