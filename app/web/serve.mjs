// Serves the built page on 127.0.0.1 and prints its address, one line.
// Usage: node serve.mjs BUILD_DIR [PORT]   (PORT 0: any free port; default 8080)
// Files go out gzip-compressed to browsers that accept it, as a web host would send them, with
// their compressed length (the page's loading bar counts the bytes as they arrive).
import { readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve as resolvePath, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.json': 'application/json',
};

// Compressed once per version of a file.
const cache = new Map();
function compressed(file, mtime) {
  const hit = cache.get(file);
  if (hit && hit.mtime === mtime) return hit.body;
  const body = gzipSync(readFileSync(file));
  cache.set(file, { mtime, body });
  return body;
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
    // Only files below the build folder, and only the page's kinds of file.
    if (!(file + sep).startsWith(normalize(root) + sep) && file !== normalize(root)) {
      res.writeHead(403).end();
      return;
    }
    let info;
    try {
      info = statSync(file);
      if (!info.isFile() || !types[extname(file)]) throw new Error('not a page file');
    } catch {
      res.writeHead(404).end();
      return;
    }
    const gzip = /\bgzip\b/.test(req.headers['accept-encoding'] || '');
    const body = gzip ? compressed(file, info.mtimeMs) : readFileSync(file);
    const headers = { 'Content-Type': types[extname(file)], 'Cache-Control': 'no-cache',
                      'Content-Length': body.length };
    if (gzip) headers['Content-Encoding'] = 'gzip';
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
    console.error('usage: node serve.mjs BUILD_DIR [PORT]');
    process.exit(2);
  }
  const server = await startServer(resolvePath(root),
                                   Number(process.argv[3] ?? 8080));
  console.log(`Plankway is served at http://127.0.0.1:${server.address().port}/`);
}
