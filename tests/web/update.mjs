// A new build of the site on the same address, as a host updates it, in headless Chromium: the
// page already open and its reloads keep running the build its service worker kept, all of its
// files, while the new worker waits; once that page is closed, the next visit runs the new build
// and the worker keeps only the new build's files. The second build is the first with another
// program script, made by the same site builder.
// Usage: node update.mjs BUILD_DIR ICONS_DIR   Exit 77 (skipped) only when Chromium cannot start.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const [build, icons] = process.argv.slice(2).map((p) => resolve(p));
const puppeteer = createRequire(join(build, 'npm', 'package.json'))('puppeteer-core');
const { startServer } = await import(join(here, '../../app/web/serve.mjs'));
const { workerReady } = await import(join(here, 'visit.mjs'));

// The second build: the same wasm and assets, a program script that differs by a line.
const next = mkdtempSync(join(tmpdir(), 'pw-next-build-'));
for (const name of ['plankway.wasm', 'plankway.data']) symlinkSync(join(build, name), join(next, name));
writeFileSync(join(next, 'plankway.js'),
              readFileSync(join(build, 'plankway.js'), 'utf8') + '\n// the next build\n');
execFileSync(process.execPath, [join(here, '../../app/web/site.mjs'), next, icons,
                                join(build, 'npm-site')], { stdio: 'ignore' });
const sites = [join(build, 'page'), join(next, 'page')];
const scriptOf = (site) => readdirSync(site).find((n) => /^plankway\.[0-9a-f]{10}\.js$/.test(n));
const [oldScript, newScript] = sites.map(scriptOf);
assert.notEqual(oldScript, newScript);

let browser;
try {
  browser = await puppeteer.launch({
    executablePath: process.env.PW_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--use-gl=swiftshader', '--enable-unsafe-swiftshader',
           '--ignore-gpu-blocklist'],
  });
} catch (e) {
  console.log(`SKIPPED: headless Chromium cannot start here (${e.message.split('\n')[0]})`);
  rmSync(next, { recursive: true, force: true });
  process.exit(77);
}

// One address for both builds: the host swaps the folder it serves.
let server = await startServer(sites[0], 0);
const port = server.address().port;
async function serve(site) {
  server.closeAllConnections();
  await new Promise((r) => server.close(r));
  server = await startServer(site, port);
}

// The program script a page runs and the paths its worker keeps.
const started = (p) => p.$eval('#files', (e) => JSON.parse(e.textContent)['plankway.js'].url);
const kept = (p) => p.evaluate(async () => {
  const paths = [];
  for (const name of await caches.keys()) {
    for (const r of await (await caches.open(name)).keys()) paths.push(new URL(r.url).pathname);
  }
  return paths.sort();
});
const served = (site) => readdirSync(site).filter((n) => !/\.(br|gz)$/.test(n) && n !== 'sw.js')
  .map((n) => `/${n}`).sort();
async function open(context) {
  const p = await context.newPage();
  const errors = [];
  p.on('pageerror', (e) => errors.push(e.message));
  p.errors = errors;
  await p.goto(`http://127.0.0.1:${port}/?level=0`);
  await p.waitForFunction('window.plankwayFirstFrame !== undefined', { timeout: 60000 });
  return p;
}

let failed = false;
try {
  const context = await browser.createBrowserContext();
  const first = await open(context);
  await workerReady(first);
  assert.equal(await started(first), oldScript);

  await serve(sites[1]);
  await first.reload();
  await first.waitForFunction('window.plankwayFirstFrame !== undefined', { timeout: 60000 });
  assert.equal(await started(first), oldScript, 'the open page took the new build at once');
  // The new worker has kept the new build and waits for the old one's pages to close. The
  // browser looks for it after the reload anyway; asked at once, it need not wait for a busy one.
  await first.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  await first.waitForFunction(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    return Boolean(r && r.waiting);
  }, { timeout: 60000, polling: 200 });
  assert.equal(await started(first), oldScript);
  assert.deepEqual(first.errors, []);
  await first.close();

  const second = await open(context);
  assert.equal(await started(second), newScript, 'the next visit still ran the old build');
  await workerReady(second);
  assert.deepEqual(await kept(second), served(sites[1]));
  assert.deepEqual(second.errors, []);
  console.log('ok - a new build waits for the open page to close, then runs whole on the next visit');
} catch (e) {
  failed = true;
  console.log(`not ok - a new build replaces the old one on the next visit\n  ${e.stack ?? e}`);
} finally {
  await browser.close();
  server.close();
  rmSync(next, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
