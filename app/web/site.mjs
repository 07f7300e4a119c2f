// Builds the site a web host serves: SITE (BUILD_DIR/page) with the page, its manifest and icons,
// the program and the packed assets under names that carry a hash of their content (cached for
// good, a new build gets new names), the service worker that precaches all of them, and a Brotli
// and a gzip copy of every file that compresses.
// Usage: node site.mjs BUILD_DIR ICONS_DIR NPM_DIR
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { basename, dirname, extname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

import { versioned } from './serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const [build, icons, npm] = process.argv.slice(2).map((p) => resolve(p));
const site = join(build, 'page');
const { generateSW } = createRequire(join(npm, 'package.json'))('workbox-build');

function copyVersioned(file) {
  const bytes = readFileSync(file);
  const hash = createHash('sha256').update(bytes).digest('hex').slice(0, 10);
  const ext = extname(file);
  const name = `${basename(file, ext)}.${hash}${ext}`;
  writeFileSync(join(site, name), bytes);
  return { name, bytes: bytes.length };
}

// The text of a source file with every name of `names` replaced by its versioned one.
function rewrite(source, names) {
  let text = readFileSync(source, 'utf8');
  for (const [name, { name: renamed }] of Object.entries(names)) text = text.replaceAll(name, renamed);
  return text;
}

rmSync(site, { recursive: true, force: true });
mkdirSync(site, { recursive: true });

const program = {};
for (const name of ['plankway.js', 'plankway.wasm', 'plankway.data']) {
  program[name] = copyVersioned(join(build, name));
}
const pictures = {};
for (const name of ['icon-192.png', 'icon-512.png']) pictures[name] = copyVersioned(join(icons, name));

// The page learns the program's names and sizes (for its loading bar) from a block it holds.
const files = Object.fromEntries(Object.entries(program).map(([n, v]) => [n, { url: v.name, bytes: v.bytes }]));
let page = rewrite(join(here, 'index.html'), pictures);
const block = '<script id="files" type="application/json">{}</script>';
if (!page.includes(block)) throw new Error(`index.html holds no ${block}`);
page = page.replace(block, block.replace('{}', JSON.stringify(files)));
writeFileSync(join(site, 'index.html'), page);
writeFileSync(join(site, 'manifest.webmanifest'), rewrite(join(here, 'manifest.webmanifest'), pictures));

// Every file is precached; the versioned ones are fetched as they are (the browser's cache may
// already hold them), the page and the manifest by their content's revision.
const { count, size, warnings } = await generateSW({
  globDirectory: site,
  globPatterns: ['**/*.{html,js,wasm,data,png,webmanifest}'],
  swDest: join(site, 'sw.js'),
  dontCacheBustURLsMatching: versioned,
  // The page's address options (?level=, ?autopilot=...) all open the same page.
  ignoreURLParametersMatching: [/.*/],
  directoryIndex: 'index.html',
  maximumFileSizeToCacheInBytes: 64 * 1048576,
  inlineWorkboxRuntime: true,
  cleanupOutdatedCaches: true,
  mode: 'production',
  sourcemap: false,
});
if (warnings.length) throw new Error(warnings.join('\n'));

// The compressed copies a server sends to a browser that accepts them.
for (const name of readdirSync(site)) {
  if (name.endsWith('.png')) continue;
  const bytes = readFileSync(join(site, name));
  const brotli = brotliCompressSync(bytes, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  });
  if (brotli.length < bytes.length) writeFileSync(join(site, `${name}.br`), brotli);
  const gzip = gzipSync(bytes, { level: 9 });
  if (gzip.length < bytes.length) writeFileSync(join(site, `${name}.gz`), gzip);
}
console.log(`the site in ${site}: ${count} files precached (${(size / 1048576).toFixed(2)} MB)`);
