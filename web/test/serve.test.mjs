// The static server hands out the files of its folder with the types browsers insist on, and
// nothing outside it, however the path is spelled.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import zlib from 'node:zlib';
import { startServer } from '../serve.mjs';

let dir;
let served;

before(async () => {
  dir = mkdtempSync(path.join(os.tmpdir(), 'tolvane-serve-'));
  const site = path.join(dir, 'site');
  mkdirSync(path.join(site, 'sub'), { recursive: true });
  writeFileSync(path.join(site, 'index.html'), '<p>menu</p>');
  writeFileSync(path.join(site, 'tolvane.wasm'), Buffer.from([0, 0x61, 0x73, 0x6d]));
  writeFileSync(path.join(site, 'tolvane.js'), 'let a = 1;');
  writeFileSync(path.join(site, 'sub', 'index.html'), '<p>sub</p>');
  writeFileSync(path.join(dir, 'secret.txt'), 'secret');
  writeFileSync(path.join(dir, 'site-other.txt'), 'beside');
  symlinkSync(path.join(dir, 'secret.txt'), path.join(site, 'link.txt'));
  served = await startServer({ folder: site, port: 0, gzip: true });
});

after(async () => {
  await served.close();
  rmSync(dir, { recursive: true, force: true });
});

// A raw GET, the path sent exactly as written (no client-side normalising).
function get(urlPath, headers = {}) {
  const { port } = new URL(served.address);
  return new Promise((resolve, reject) => {
    http
      .get({ host: '127.0.0.1', port, path: urlPath, headers }, (res) => {
        const chunks = [];
        res.on('data', (c) => chunks.push(c));
        res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
      })
      .on('error', reject);
  });
}

test('files come with their types, a folder with its index', async () => {
  const cases = [
    ['/', 200, 'text/html', '<p>menu</p>'],
    ['/index.html?debug', 200, 'text/html', '<p>menu</p>'],
    ['/sub/', 200, 'text/html', '<p>sub</p>'],
    ['/tolvane.js', 200, 'text/javascript', 'let a = 1;'],
    ['/tolvane.wasm', 200, 'application/wasm', '\0asm'],
    ['/nothing.data', 404],
  ];
  for (const [urlPath, status, type, body] of cases) {
    const res = await get(urlPath);
    assert.equal(res.status, status, urlPath);
    if (type) assert.ok(res.headers['content-type'].startsWith(type), `${urlPath}: ${res.headers['content-type']}`);
    if (body !== undefined) assert.equal(res.body.toString('latin1'), body, urlPath);
  }
});

test('no path leads out of the folder', async () => {
  const escapes = [
    '/../secret.txt',
    '/sub/../../secret.txt',
    '/%2e%2e/secret.txt',
    '/%2e%2e%2fsecret.txt',
    '/..%5csecret.txt',
    '/../site-other.txt',
    '/link.txt',
    '/index.html%00.js',
    '/%E0%A4%A',
    `/${encodeURIComponent(path.join(dir, 'secret.txt'))}`,
  ];
  for (const urlPath of escapes) {
    const res = await get(urlPath);
    assert.equal(res.status, 404, urlPath);
    assert.ok(!res.body.toString().includes('secret') && !res.body.toString().includes('beside'), urlPath);
  }
});

test('gzip only for a browser that takes it', async () => {
  const zipped = await get('/tolvane.wasm', { 'accept-encoding': 'gzip, br' });
  assert.equal(zipped.headers['content-encoding'], 'gzip');
  assert.equal(zlib.gunzipSync(zipped.body).toString('latin1'), '\0asm');
  const plain = await get('/tolvane.wasm');
  assert.equal(plain.headers['content-encoding'], undefined);
  assert.equal(plain.headers['content-length'], '4');
});
