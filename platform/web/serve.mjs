// Serves the built page on 127.0.0.1 and prints its address, one line.
// Usage: node serve.mjs BUILD_DIR [PORT]   (PORT 0: any free port; default 8080)
// Files go out gzip-compressed to browsers that accept it, as a web host would send them.
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve as resolvePath, sep } from 'node:path';
import { createGzip } from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
};

export function startServer(root, port = 0) {
  const server = createServer((req, res) => {
    let path = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(root, path));
    // Only files below the build folder, and only the page's kinds of file.
    if (!(file + sep).startsWith(normalize(root) + sep) && file !== normalize(root)) {
      res.writeHead(403).end();
      return;
    }
    let size = 0;
    try {
      const info = statSync(file);
      if (!info.isFile() || !types[extname(file)]) throw new Error('not a page file');
      size = info.size;
    } catch {
      res.writeHead(404).end();
      return;
    }
    const headers = { 'Content-Type': types[extname(file)], 'Cache-Control': 'no-cache' };
    const gzip = /\bgzip\b/.test(req.headers['accept-encoding'] || '');
    if (gzip) headers['Content-Encoding'] = 'gzip';
    else headers['Content-Length'] = size;
    res.writeHead(200, headers);
    if (req.method === 'HEAD') {
      res.end();
      return;
    }
    const stream = createReadStream(file);
    (gzip ? stream.pipe(createGzip()) : stream).pipe(res);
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
