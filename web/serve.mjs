// A small static file server for the web build: enough to play it on this machine and for the
// browser test, with nothing but node's own modules.
//
//   node web/serve.mjs [folder] [port] [--gzip]
//
// Serves `folder` (default build/web/site) on http://127.0.0.1:<port>/ (default 8080; 0 picks a
// free port). Only files inside the folder are ever read.
import { createReadStream } from 'node:fs';
import { realpath, stat } from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

// The page, its script, the module and the packed data; anything else goes as plain bytes.
const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.map': 'application/json; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.webmanifest': 'application/manifest+json',
  '.ttf': 'font/ttf',
  '.woff2': 'font/woff2',
};
const COMPRESSIBLE = new Set(['.html', '.js', '.mjs', '.css', '.json', '.map', '.txt', '.wasm', '.data', '.svg']);

function reply(res, status, text) {
  res.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8', 'Content-Length': Buffer.byteLength(text) });
  res.end(text);
}

// The file a request path names inside `root` (a resolved, real folder), or null when it names
// nothing there: a path that climbs out, directly or through a link, is treated as missing.
async function fileFor(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (decoded.includes('\0')) return null;
  let file = path.resolve(root, '.' + path.posix.normalize('/' + decoded));
  try {
    if ((await stat(file)).isDirectory()) file = path.join(file, 'index.html');
    file = await realpath(file);
    const inside = path.relative(root, file);
    if (inside.startsWith('..') || path.isAbsolute(inside)) return null;
    const info = await stat(file);
    return info.isFile() ? { file, size: info.size } : null;
  } catch {
    return null;
  }
}

// Starts serving `folder`; resolves to the listening server and its address.
export async function startServer({ folder, port = 8080, host = '127.0.0.1', gzip = false, log = false }) {
  const root = await realpath(folder);
  const server = http.createServer(async (req, res) => {
    if (req.method !== 'GET' && req.method !== 'HEAD') return reply(res, 405, 'method not allowed\n');
    const urlPath = (req.url || '/').split(/[?#]/)[0];
    const found = await fileFor(root, urlPath);
    if (log) console.log(`${req.method} ${urlPath} ${found ? 200 : 404}`);
    if (!found) return reply(res, 404, 'not found\n');
    const ext = path.extname(found.file).toLowerCase();
    const headers = {
      'Content-Type': TYPES[ext] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      // Lets the page use shared memory (threads) should the build ask for it.
      'Cross-Origin-Opener-Policy': 'same-origin',
      'Cross-Origin-Embedder-Policy': 'require-corp',
      'X-Content-Type-Options': 'nosniff',
    };
    const zipped = gzip && COMPRESSIBLE.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] || '');
    if (zipped) {
      headers['Content-Encoding'] = 'gzip';
      headers['Vary'] = 'Accept-Encoding';
    } else {
      headers['Content-Length'] = found.size;
    }
    res.writeHead(200, headers);
    if (req.method === 'HEAD') return res.end();
    const body = createReadStream(found.file);
    body.on('error', () => res.destroy());
    (zipped ? body.pipe(zlib.createGzip({ level: 6 })) : body).pipe(res);
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, resolve);
  });
  const address = `http://${host}:${server.address().port}/`;
  const close = () =>
    new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    });
  return { server, address, close };
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const gzip = args.includes('--gzip');
  const rest = args.filter((a) => a !== '--gzip');
  const here = path.dirname(fileURLToPath(import.meta.url));
  const folder = rest[0] || path.join(here, '..', 'build', 'web', 'site');
  const port = rest[1] === undefined ? 8080 : Number(rest[1]);
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error(`serve: "${rest[1]}" is not a port number`);
    process.exit(2);
  }
  try {
    const { address } = await startServer({ folder, port, gzip, log: true });
    console.log(`Serving ${folder} at ${address} (Ctrl+C stops)`);
  } catch (e) {
    console.error(`serve: cannot serve ${folder} on port ${port}: ${e.message}`);
    process.exit(1);
  }
}
