// Serves a built site folder on this machine only, as a static host would, for trying the
// pages and for the page tests: node tools/serve_web.mjs FOLDER [PORT [PAGES]]. Port 0 takes
// a free one; PAGES names how a host treats pages' addresses (below); the address is printed
// on the first line.
import { createServer } from 'node:http';
import { constants, existsSync } from 'node:fs';
import { open, realpath } from 'node:fs/promises';
import { extname, join, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.bin': 'application/octet-stream',
};

// The headers every answer carries, as a host serving the site should send them.
const headers = {
  'X-Content-Type-Options': 'nosniff',
  'Content-Security-Policy': "frame-ancestors 'none'",
};

// What static hosts make of a page's address, to try the site as each serves it (the
// `pages` option; the plain one by default):
//   plain      each file at its own name, a folder's address as its index.html;
//   both       also "almanor" served as almanor.html, without a redirect;
//   drop-html  "almanor.html" sent on (308) to "almanor", served as almanor.html, and a
//              folder's "index.html" to the folder;
//   add-slash  "almanor.html" and "almanor" sent on (301) to "almanor/", served as the
//              folder's index.html or else as almanor.html.
// Each answers with the path of the file to serve, or with where to send the browser.
const pageRules = {
  plain: (path) => ({ path }),
  both: (path) => ({ path: withoutExtension(path) ? path + '.html' : path }),
  'drop-html': (path) => {
    if (path.endsWith('/index.html')) return { to: path.slice(0, -'index.html'.length), status: 308 };
    if (path.endsWith('.html')) return { to: path.slice(0, -'.html'.length), status: 308 };
    return { path: withoutExtension(path) ? path + '.html' : path };
  },
  'add-slash': (path, exists) => {
    if (path.endsWith('/index.html')) return { to: path.slice(0, -'index.html'.length), status: 301 };
    if (path.endsWith('.html')) return { to: path.slice(0, -'.html'.length) + '/', status: 301 };
    if (withoutExtension(path)) return { to: path + '/', status: 301 };
    if (path.endsWith('/') && path !== '/' && !exists(path + 'index.html')) return { path: path.slice(0, -1) + '.html' };
    return { path };
  },
};

function withoutExtension(path) {
  return !path.endsWith('/') && extname(path) === '';
}

// The file a request's path names inside `root`, or the status that refuses it: an address
// that does not decode, a path that leaves the folder (also through a link) or a kind of file
// a static site does not have; or where the host sends the browser instead.
async function fileOf(root, url, pages) {
  let path;
  let search;
  try {
    const address = new URL(url, 'http://localhost');
    path = decodeURIComponent(address.pathname);
    search = address.search;
  } catch {
    return { status: 400 };
  }
  if (path.includes('\0')) return { status: 400 };
  const rule = pageRules[pages](path, (page) => existsSync(join(root, page)));
  if (rule.to !== undefined) return { status: rule.status, location: encodeURI(rule.to) + search };
  path = rule.path;
  const named = resolve(join(root, path.endsWith('/') ? path + 'index.html' : path));
  if (!(extname(named) in types)) return { status: 404 };
  let file;
  try {
    file = await realpath(named);
  } catch {
    return { status: 404 };
  }
  if (!file.startsWith(root + sep)) return { status: 404 };
  return { status: 200, file };
}

// The file's bytes, or null when it is not a plain file (a folder, a FIFO, a device). Opened
// without waiting, so that a FIFO with no writer holds up neither this request nor others.
async function plainFileBytes(file) {
  const handle = await open(file, constants.O_RDONLY | constants.O_NONBLOCK);
  try {
    if (!(await handle.stat()).isFile()) return null;
    return await handle.readFile();
  } finally {
    await handle.close();
  }
}

// A request line without an HTTP version is HTTP/0.9, which no browser sends and which the
// parser would wait on: the connection is closed.
function closeOldRequests(socket) {
  socket.once('data', (chunk) => {
    const line = chunk.toString('latin1').split('\n', 2);
    if (line.length === 2 && !/ HTTP\/\d/.test(line[0])) socket.destroy();
  });
}

export async function serveSite(folder, port = 0, host = '127.0.0.1', { pages = 'plain' } = {}) {
  if (!(pages in pageRules)) throw new Error(`pages: ${pages}? one of ${Object.keys(pageRules).join(', ')}`);
  const root = await realpath(resolve(folder));
  // A request whose head has not come whole within a few seconds is ended, so that no
  // connection is held open for ever.
  const limits = { headersTimeout: 4000, requestTimeout: 8000, connectionsCheckingInterval: 500 };
  const server = createServer(limits, async (request, response) => {
    try {
      if (request.method !== 'GET' && request.method !== 'HEAD') {
        response.writeHead(405, { ...headers, Allow: 'GET, HEAD' }).end();
        return;
      }
      const found = await fileOf(root, request.url, pages);
      if (found.location !== undefined) {
        response.writeHead(found.status, { ...headers, Location: found.location }).end();
        return;
      }
      if (found.status !== 200) {
        response.writeHead(found.status, headers).end();
        return;
      }
      const body = await plainFileBytes(found.file);
      if (body === null) {
        response.writeHead(404, headers).end();
        return;
      }
      response.writeHead(200, { ...headers, 'Content-Type': types[extname(found.file)], 'Cache-Control': 'no-cache' });
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      // A file that went away or could not be read; the server goes on.
      if (!response.headersSent) response.writeHead(500, headers);
      response.end();
    }
  });
  server.on('connection', closeOldRequests);
  return new Promise((ready) => server.listen(port, host, () => ready(server)));
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder, port = '8080', pages = 'plain'] = process.argv.slice(2);
  const server = await serveSite(folder, Number(port), '127.0.0.1', { pages });
  console.log(`http://127.0.0.1:${server.address().port}/`);
}
