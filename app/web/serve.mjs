// Serves the built site (BUILD_DIR/page) on 127.0.0.1 and prints its address, one line.
// Usage: node serve.mjs SITE_DIR [PORT]   (PORT 0: any free port; default 8080)
// It answers as a web host should: each file as its Brotli or gzip copy when the browser accepts
// it (the copies the build wrote beside it), with its compressed length (the page's loading bar
// counts the bytes as they arrive); the versioned files (a content hash in the name) cached for
// good, the page, the manifest and the service worker revalidated on every visit.
import { readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve as resolvePath, sep } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};

// A versioned name holds ten hexadecimal digits of its content's hash: "plankway.1a2b3c4d5e.wasm".
export const versioned = /\.[0-9a-f]{10}\.[a-z]+$/;

export function cacheControl(path) {
  return versioned.test(path) ? 'public, max-age=31536000, immutable' : 'no-cache';
}

// The codings an Accept-Encoding header allows (q above 0), e.g. "gzip, deflate, br".
function accepted(header = '') {
  const out = new Set();
  for (const part of header.split(',')) {
    const [coding, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (coding && !(q && Number(q.slice(2)) === 0)) out.add(coding);
  }
  return out;
}

// The best copy of a file for the request: its Brotli or gzip copy, or the file itself.
function representation(file, acceptEncoding) {
  const codings = accepted(acceptEncoding);
  for (const [coding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
    if (!codings.has(coding) && !codings.has('*')) continue;
    try {
      const info = statSync(file + suffix);
      if (info.isFile()) return { path: file + suffix, info, coding };
    } catch {
      // no copy of this coding
    }
  }
  return { path: file, info: statSync(file), coding: null };
}

export function startServer(root, port = 0) {
  const server = createServer((req, res) => {
    let path;
    try {
      path = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    } catch {
      // A malformed escape such as "/%zz": the request is bad, the server goes on.
      res.writeHead(400).end();
      return;
    }
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(root, path));
    // Only files below the site folder, and only the page's kinds of file.
    if (!(file + sep).startsWith(normalize(root) + sep) && file !== normalize(root)) {
      res.writeHead(403).end();
      return;
    }
    let chosen;
    try {
      if (!statSync(file).isFile() || !types[extname(file)]) throw new Error('not a page file');
      chosen = representation(file, req.headers['accept-encoding']);
    } catch {
      res.writeHead(404).end();
      return;
    }
    const etag = `"${chosen.info.size.toString(16)}-${Math.floor(chosen.info.mtimeMs).toString(16)}` +
                 `${chosen.coding ? '-' + chosen.coding : ''}"`;
    const headers = { 'Content-Type': types[extname(file)], 'Cache-Control': cacheControl(path),
                      'Vary': 'Accept-Encoding', 'ETag': etag };
    if (chosen.coding) headers['Content-Encoding'] = chosen.coding;
    const match = req.headers['if-none-match'];
    if (match && match.split(',').some((t) => t.trim().replace(/^W\//, '') === etag)) {
      res.writeHead(304, headers).end();
      return;
    }
    const body = readFileSync(chosen.path);
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers);
    res.end(req.method === 'HEAD' ? undefined : body);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const root = process.argv[2];
  if (!root) {
    console.error('usage: node serve.mjs SITE_DIR [PORT]');
    process.exit(2);
  }
  const server = await startServer(resolvePath(root),
                                   Number(process.argv[3] ?? 8080));
  console.log(`Plankway is served at http://127.0.0.1:${server.address().port}/`);
}
