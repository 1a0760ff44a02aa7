// The local server of ./run web and the page tests, as a table of requests: only the site's
// own files, nothing through a link out of the folder, a malformed address answered without
// stopping the server, any folder path.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtemp, mkdir, symlink, writeFile } from 'node:fs/promises';
import { request } from 'node:http';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { serveSite } from '../../tools/serve_web.mjs';

let server, port;

before(async () => {
  // A folder whose path holds a space, with a page, a program file, a link to a file outside
  // it and a file of a kind a site does not serve.
  const base = await mkdtemp(join(tmpdir(), 'tirvane site '));
  const site = join(base, 'site folder');
  await mkdir(join(site, 'icons'), { recursive: true });
  await writeFile(join(site, 'index.html'), '<p>start</p>');
  await writeFile(join(site, 'almanor.wasm'), Buffer.from([0, 97, 115, 109]));
  await writeFile(join(site, 'notes.txt'), 'not served');
  await writeFile(join(base, 'outside.html'), 'secret');
  await symlink(join(base, 'outside.html'), join(site, 'link.html'));
  // Files no static site has, named as pages: a FIFO nobody writes to, a folder, a link to
  // a folder.
  execFileSync('mkfifo', [join(site, 'fifo.html')]);
  await mkdir(join(site, 'folder.html'));
  await symlink(join(site, 'icons'), join(site, 'folder-link.html'));
  server = await serveSite(site);
  port = server.address().port;
});

after(() => server.close());

function send(method, path, at = port) {
  return new Promise((done, fail) => {
    const asked = request({ host: '127.0.0.1', port: at, method, path }, (response) => {
      let body = '';
      response.on('data', (chunk) => { body += chunk; });
      response.on('end', () => done({ status: response.statusCode, headers: response.headers, body }));
    });
    asked.on('error', fail);
    asked.end();
  });
}

const cases = [
  { why: 'the start page', method: 'GET', path: '/', status: 200, type: 'text/html; charset=utf-8', body: '<p>start</p>' },
  { why: 'a page by its name', method: 'GET', path: '/index.html', status: 200, body: '<p>start</p>' },
  { why: 'WebAssembly with its type', method: 'GET', path: '/almanor.wasm', status: 200, type: 'application/wasm' },
  { why: 'HEAD has no body', method: 'HEAD', path: '/index.html', status: 200, body: '' },
  { why: 'a malformed escape', method: 'GET', path: '/%E0%A4%A', status: 400 },
  { why: 'a NUL in the path', method: 'GET', path: '/index.html%00.png', status: 400 },
  { why: 'up out of the folder', method: 'GET', path: '/../outside.html', status: 404 },
  { why: 'up out of the folder, escaped', method: 'GET', path: '/..%2f..%2foutside.html', status: 404 },
  { why: 'a link to a file outside', method: 'GET', path: '/link.html', status: 404 },
  { why: 'a kind of file a site does not have', method: 'GET', path: '/notes.txt', status: 404 },
  { why: 'a file that is not there', method: 'GET', path: '/loxbear.html', status: 404 },
  { why: 'a folder without its page', method: 'GET', path: '/icons/', status: 404 },
  { why: 'a FIFO, answered without waiting on it', method: 'GET', path: '/fifo.html', status: 404 },
  { why: 'a folder named as a page', method: 'GET', path: '/folder.html', status: 404 },
  { why: 'a link to a folder', method: 'GET', path: '/folder-link.html', status: 404 },
  { why: 'POST', method: 'POST', path: '/index.html', status: 405, allow: 'GET, HEAD' },
  { why: 'PUT', method: 'PUT', path: '/index.html', status: 405, allow: 'GET, HEAD' },
];

for (const c of cases) {
  test(`${c.why}: ${c.method} ${c.path} answers ${c.status}`, async () => {
    const answer = await send(c.method, c.path);
    assert.equal(answer.status, c.status);
    assert.equal(answer.headers['x-content-type-options'], 'nosniff');
    assert.equal(answer.headers['content-security-policy'], "frame-ancestors 'none'");
    if (c.type) assert.equal(answer.headers['content-type'], c.type);
    if (c.body !== undefined) assert.equal(answer.body, c.body);
    if (c.allow) assert.equal(answer.headers.allow, c.allow);
  });
}

// What reaches the server as bytes: whether it closed the connection within `seconds`, and
// what it sent before.
function sendRaw(bytes, seconds) {
  return new Promise((done) => {
    const socket = connect(port, '127.0.0.1', () => socket.write(bytes));
    let answer = '';
    const timer = setTimeout(() => { socket.destroy(); done({ closed: false, answer }); }, seconds * 1000);
    socket.on('data', (chunk) => { answer += chunk; });
    socket.on('close', () => { clearTimeout(timer); done({ closed: true, answer }); });
    socket.on('error', () => {});
  });
}

test('an HTTP/0.9 request is closed at once', async () => {
  assert.deepEqual(await sendRaw('GET /\r\n', 1), { closed: true, answer: '' });
});

test('a request whose head never ends is closed within seconds', async () => {
  const started = Date.now();
  const { closed } = await sendRaw('GET / HTTP/1.1\r\nHost: x\r\n', 15);
  assert.ok(closed && Date.now() - started < 10000, `closed: ${closed} after ${Date.now() - started} ms`);
});

test('requests for a FIFO hold up no other request', async () => {
  await Promise.all(Array.from({ length: 8 }, () => send('GET', '/fifo.html')));
  const started = Date.now();
  assert.equal((await send('GET', '/index.html')).status, 200);
  assert.ok(Date.now() - started < 1000);
});

test('the server goes on after every one of them', async () => {
  for (const c of cases) await send(c.method, c.path);
  assert.equal((await send('GET', '/')).status, 200);
});

// What each kind of host the server can play makes of a page's address: the site as it is
// then served, with a program's page at almanor.html and in its folder almanor/.
const hostCases = [
  { pages: 'plain', path: '/almanor.html', body: 'page' },
  { pages: 'plain', path: '/almanor/', body: 'folder page' },
  { pages: 'plain', path: '/almanor', status: 404 },
  { pages: 'both', path: '/almanor', body: 'page' },
  { pages: 'both', path: '/almanor.html', body: 'page' },
  { pages: 'drop-html', path: '/almanor.html', status: 308, location: '/almanor' },
  { pages: 'drop-html', path: '/almanor.html?x=1', status: 308, location: '/almanor?x=1' },
  { pages: 'drop-html', path: '/almanor', body: 'page' },
  { pages: 'drop-html', path: '/index.html', status: 308, location: '/' },
  { pages: 'drop-html', path: '/almanor/index.html', status: 308, location: '/almanor/' },
  { pages: 'drop-html', path: '/almanor/', body: 'folder page' },
  { pages: 'drop-html', path: '/almanor.wasm', body: '\0asm' },
  { pages: 'add-slash', path: '/almanor.html', status: 301, location: '/almanor/' },
  { pages: 'add-slash', path: '/almanor', status: 301, location: '/almanor/' },
  { pages: 'add-slash', path: '/almanor/', body: 'folder page' },
  { pages: 'add-slash', path: '/loxbear/', body: 'loxbear page' },
  { pages: 'add-slash', path: '/', body: '<p>start</p>' },
  { pages: 'add-slash', path: '/icons/', status: 404 },
];

describe('the kinds of host', () => {
  const ports = {};
  const servers = [];
  let pagesSite;
  before(async () => {
    pagesSite = await mkdtemp(join(tmpdir(), 'tirvane-pages-'));
    await mkdir(join(pagesSite, 'almanor'));
    await mkdir(join(pagesSite, 'icons'));
    await writeFile(join(pagesSite, 'index.html'), '<p>start</p>');
    await writeFile(join(pagesSite, 'almanor.html'), 'page');
    await writeFile(join(pagesSite, 'almanor', 'index.html'), 'folder page');
    await writeFile(join(pagesSite, 'almanor.wasm'), Buffer.from([0, 97, 115, 109]));
    await writeFile(join(pagesSite, 'loxbear.html'), 'loxbear page');
    for (const pages of new Set(hostCases.map((c) => c.pages))) {
      const kind = await serveSite(pagesSite, 0, '127.0.0.1', { pages });
      servers.push(kind);
      ports[pages] = kind.address().port;
    }
  });
  after(() => servers.forEach((kind) => kind.close()));

  for (const c of hostCases) {
    test(`${c.pages}: GET ${c.path} answers ${c.status ?? 200}`, async () => {
      const answer = await send('GET', c.path, ports[c.pages]);
      assert.equal(answer.status, c.status ?? 200);
      assert.equal(answer.headers.location, c.location);
      if (c.body !== undefined) assert.equal(answer.body, c.body);
    });
  }

  test('an unknown kind of host is refused', async () => {
    await assert.rejects(serveSite(pagesSite, 0, '127.0.0.1', { pages: 'odd' }), /pages: odd/);
  });
});
