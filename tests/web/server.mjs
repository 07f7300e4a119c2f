// The page's server answers as a web host should: the best compressed copy the browser accepts,
// the versioned files cached for good, the page, the manifest and the service worker revalidated
// (a repeated request with the same tag is answered 304, bodiless).
// Usage: node server.mjs SITE_DIR   (the built site, build-web/page)
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { request } from 'node:http';
import { join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

const site = resolve(process.argv[2]);
const { startServer } = await import(fileURLToPath(new URL('../../app/web/serve.mjs', import.meta.url)));
const wasm = readdirSync(site).find((n) => /^plankway\.[0-9a-f]{10}\.wasm$/.test(n));
let server, port;

before(async () => {
  server = await startServer(site, 0);
  port = server.address().port;
});
after(() => server.close());

// Node's own http client: it leaves the body as sent (fetch would decode it).
function get(path, headers = {}) {
  return new Promise((done, fail) => {
    request({ host: '127.0.0.1', port, path, headers }, (res) => {
      const parts = [];
      res.on('data', (part) => parts.push(part));
      res.on('end', () => done({ status: res.statusCode, headers: res.headers,
                                 body: Buffer.concat(parts) }));
    }).on('error', fail).end();
  });
}

test('each file goes out as the best copy the browser accepts', async () => {
  const file = readFileSync(join(site, wasm));
  const cases = [
    ['gzip, deflate, br', 'br', brotliDecompressSync],
    ['gzip;q=1.0, br;q=0', 'gzip', gunzipSync],
    ['gzip', 'gzip', gunzipSync],
    ['', undefined, (b) => b],
    ['identity', undefined, (b) => b],
  ];
  for (const [accept, coding, decode] of cases) {
    const res = await get(`/${wasm}`, accept ? { 'accept-encoding': accept } : {});
    assert.equal(res.status, 200, accept);
    assert.equal(res.headers['content-encoding'], coding, accept);
    assert.equal(res.headers['content-type'], 'application/wasm');
    assert.equal(Number(res.headers['content-length']), res.body.length);
    assert.equal(res.headers.vary, 'Accept-Encoding');
    assert.ok(decode(res.body).equals(file), `${accept}: not the file`);
  }
});

test('versioned files are cached for good; the page, manifest and worker are revalidated', async () => {
  const forGood = 'public, max-age=31536000, immutable';
  const cases = [[`/${wasm}`, forGood], ['/', 'no-cache'], ['/index.html', 'no-cache'],
                 ['/manifest.webmanifest', 'no-cache'], ['/sw.js', 'no-cache']];
  for (const [path, cache] of cases) {
    const res = await get(path, { 'accept-encoding': 'br' });
    assert.equal(res.status, 200, path);
    assert.equal(res.headers['cache-control'], cache, path);
    assert.ok(res.headers.etag, path);
    const again = await get(path, { 'accept-encoding': 'br', 'if-none-match': res.headers.etag });
    assert.equal(again.status, 304, path);
    assert.equal(again.body.length, 0, path);
    assert.equal(again.headers['cache-control'], cache, path);
    // Another coding is another body, with a tag of its own.
    const gzip = await get(path, { 'accept-encoding': 'gzip', 'if-none-match': res.headers.etag });
    assert.equal(gzip.status, 200, path);
  }
  assert.equal((await get('/manifest.webmanifest')).headers['content-type'],
               'application/manifest+json');
});

test('only the site\'s own files; a malformed address is a bad request and serving goes on',
     async () => {
  for (const [path, status] of [[`/${wasm}.br`, 404], ['/missing.js', 404], ['/%zz', 400],
                                ['/..%2f..%2fetc/passwd', 403], ['/index.html', 200]]) {
    assert.equal((await get(path)).status, status, path);
  }
});
