// WebKitGTK, Safari's engine, through Debian's WebKitWebDriver and its MiniBrowser (classic
// WebDriver over HTTP), behind the tests' page calls. MiniBrowser draws a real window: the
// tests run it under a private X server (xvfb-run), whose clipboard xclip reads and writes.
import { spawn, execFileSync } from 'node:child_process';
import { existsSync, mkdirSync } from 'node:fs';
import { writeFile } from 'node:fs/promises';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { DriverHang, Page } from './facade.mjs';

const miniBrowser = process.env.TIRVANE_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// WebKitGTK's language is the process's locale: the locales the tests ask for are compiled
// once into a private folder (no system locale is needed or changed).
const localeDir = join(tmpdir(), 'tirvane-test-locales');
function localeOf(language) {
  if (language === 'C') return 'C.UTF-8';
  const name = `${language.replace('-', '_')}.UTF-8`;
  if (!existsSync(join(localeDir, name))) {
    mkdirSync(localeDir, { recursive: true });
    execFileSync('localedef', ['-i', language.replace('-', '_'), '-f', 'UTF-8', join(localeDir, name)]);
  }
  return name;
}

// WebDriver's codes for the keys that are not characters.
const keyCodes = {
  Control: '\uE009', Shift: '\uE008', Alt: '\uE00A', Tab: '\uE004', Enter: '\uE007', Escape: '\uE00C',
  Space: ' ', Backspace: '\uE003', Delete: '\uE017', Insert: '\uE016', Home: '\uE011', End: '\uE010',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', F10: '\uE03A',
};
const keyCode = (name) => keyCodes[name] ?? name;

// How long a WebDriver command may take: loading a page or running a script takes seconds.
const commandLimitMs = 60_000;

function freePort() {
  return new Promise((resolve) => {
    const probe = createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// One driver and one MiniBrowser per context: each has its own language and storage.
async function session(language, viewport) {
  const port = await freePort();
  // The driver and the MiniBrowser it starts are one process group, ended together.
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
    env: { ...process.env, LANG: localeOf(language), LC_ALL: '', LANGUAGE: '', LOCPATH: localeDir },
    stdio: 'ignore', detached: true,
  });
  const end = () => {
    try {
      process.kill(-driver.pid, 'SIGKILL');
    } catch {
      // already gone
    }
  };
  // WebKitWebDriver now and then leaves a command unanswered (a pointer action, seen once in
  // some hundreds): after a minute the command is taken as hung, the browser is ended and
  // the test is told so, rather than waiting for the HTTP client's five minutes.
  const call = async (method, path, body) => {
    let response;
    try {
      response = await fetch(`http://127.0.0.1:${port}${path}`, {
        method, headers: { 'content-type': 'application/json' }, body: body && JSON.stringify(body),
        signal: AbortSignal.timeout(commandLimitMs),
      });
    } catch (error) {
      if (error.name !== 'TimeoutError') throw error;
      end();
      throw new DriverHang(`WebKitWebDriver left ${method} ${path.replace(/^\/session\/[^/]+/, '')} unanswered for ${commandLimitMs / 1000} s`);
    }
    const { value } = await response.json();
    if (value?.error) throw new Error(`WebDriver ${path}: ${value.error}: ${value.message}`);
    return value;
  };
  for (let tries = 0; ; tries++) {
    try {
      await call('GET', '/status');
      break;
    } catch (error) {
      if (tries > 100) throw error;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }
  const { sessionId } = await call('POST', '/session', { capabilities: { alwaysMatch: {
    'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] } } } });
  const at = (path) => `/session/${sessionId}${path}`;
  const perform = (actions) => call('POST', at('/actions'), { actions });
  const keys = (actions) => perform([{ type: 'key', id: 'keyboard', actions }]);
  const evaluate = async (text) => {
    const answer = await call('POST', at('/execute/async'), { args: [], script: `const done = arguments[0];
      Promise.resolve().then(() => ${text}).then((value) => done({ value: value === undefined ? null : value }),
        (error) => done({ error: String(error && error.stack || error) }));` });
    if ('error' in answer) throw new Error(answer.error);
    return answer.value;
  };
  // The window is sized so that the page gets the viewport asked for; MiniBrowser's window
  // is never narrower than its tool bar, so a phone's width may not be had (the test asks).
  const size = { width: viewport.width, height: viewport.height };
  for (let tries = 0; tries < 3; tries++) {
    await call('POST', at('/window/rect'), size);
    const [width, height] = await evaluate('[innerWidth, innerHeight]');
    if (width === viewport.width && height === viewport.height) break;
    size.width += viewport.width - width;
    size.height += viewport.height - height;
  }
  return {
    goto: (url) => call('POST', at('/url'), { url }),
    reload: () => call('POST', at('/refresh'), {}),
    evaluate,
    clickAt: (x, y) => perform([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [
      { type: 'pointerMove', x, y, origin: 'viewport' }, { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }]),
    chord: (names) => keys([...names.map((name) => ({ type: 'keyDown', value: keyCode(name) })),
      ...[...names].reverse().map((name) => ({ type: 'keyUp', value: keyCode(name) }))]),
    type: (text) => keys([...text].flatMap((c) => [{ type: 'keyDown', value: c }, { type: 'keyUp', value: c }])),
    // WebKit lets a page at the clipboard only on a person's gesture: the tests go to the X
    // server's clipboard, which MiniBrowser's copy and paste use.
    readClipboard: () => execFileSync('xclip', ['-o', '-selection', 'clipboard'], { encoding: 'utf8' }),
    // xclip serves the text from a process of its own once it holds the clipboard: the text
    // is read back before anyone pastes it (on a busy machine that takes a moment).
    writeClipboard: async (text) => {
      execFileSync('xclip', ['-i', '-selection', 'clipboard'], { input: text, stdio: ['pipe', 'ignore', 'ignore'] });
      for (let tries = 0; tries < 40; tries++) {
        let held = null;
        try {
          held = execFileSync('xclip', ['-o', '-selection', 'clipboard'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
        } catch {
          // nobody holds the clipboard yet
        }
        if (held === text) return;
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      throw new Error(`the clipboard did not take ${JSON.stringify(text)}`);
    },
    // The role and name WebKit's accessibility gives the element `selector` matches.
    async accessible(selector) {
      const found = await call('POST', at('/element'), { using: 'css selector', value: selector });
      const element = Object.values(found)[0];
      return { role: await call('GET', at(`/element/${element}/computedrole`)),
        name: await call('GET', at(`/element/${element}/computedlabel`)) };
    },
    screenshot: async (path) => writeFile(path, Buffer.from(await call('GET', at('/screenshot')), 'base64')),
    async close() {
      await call('DELETE', at('')).catch(() => {});
      end();
    },
  };
}

export async function webkit() {
  const open = new Set();
  return {
    async newContext({ viewport = { width: 800, height: 600 }, locale = 'en-US' } = {}) {
      const pages = [];
      const context = {
        async newPage() {
          const driver = await session(locale, viewport);
          open.add(driver);
          const page = new Page(driver);
          page.context = () => context;
          pages.push(driver);
          return page;
        },
        async close() {
          for (const driver of pages) {
            await driver.close();
            open.delete(driver);
          }
        },
      };
      return context;
    },
    async close() {
      for (const driver of open) await driver.close();
    },
  };
}
