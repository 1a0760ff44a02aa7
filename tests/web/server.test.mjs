// The local server of ./run web and the page tests, as a table of requests: only the site's
// own files, nothing through a link out of the folder, a malformed address answered without
// stopping the server, any folder path.
import assert from 'node:assert/strict';
import { mkdtemp, mkdir, symlink, writeFile } from 'node:fs/promises';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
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
  server = await serveSite(site);
  port = server.address().port;
});

after(() => server.close());

function send(method, path) {
  return new Promise((done, fail) => {
    const asked = request({ host: '127.0.0.1', port, method, path }, (response) => {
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

test('the server goes on after every one of them', async () => {
  for (const c of cases) await send(c.method, c.path);
  assert.equal((await send('GET', '/')).status, 200);
});
