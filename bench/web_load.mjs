// The page's first visit over a phone's slow link (10 Mbit/s, 40 ms round trips) in headless
// Chromium, against its floor: a page that only downloads the program (wasm and JS, as Brotli)
// over the same link. Both alternately, ROUNDS times; prints the bytes and the time to the first
// frame of each, their medians and the ratios (goals: under 1.2 MB, the first frame within 1.5 s).
// Usage: node bench/web_load.mjs BUILD_WEB_DIR [--rounds R]
import { mkdtempSync, readdirSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = fileURLToPath(new URL('.', import.meta.url));
const build = resolve(process.argv[2] ?? 'build-web');
const rounds = Number(process.argv[process.argv.indexOf('--rounds') + 1] || 0) || 5;
const site = join(build, 'page');
const puppeteer = createRequire(join(build, 'npm', 'package.json'))('puppeteer-core');
const { startServer } = await import(join(here, '../app/web/serve.mjs'));
const { firstVisit, floorBytes, slowLink } = await import(join(here, '../tests/web/visit.mjs'));
const phone = {
  viewport: { width: 412, height: 915, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 Chrome Mobile Safari/537.36',
};

// The floor's site: the program's files and a page that fetches them and stops.
const floorSite = mkdtempSync(join(tmpdir(), 'pw-floor-'));
const program = readdirSync(site).filter((n) => /^plankway\.[0-9a-f]+\.(wasm|js)(\.br)?$/.test(n));
for (const name of program) symlinkSync(join(site, name), join(floorSite, name));
writeFileSync(join(floorSite, 'index.html'), `<!doctype html><script>
  Promise.all(${JSON.stringify(program.filter((n) => !n.endsWith('.br')))}
    .map((n) => fetch(n).then((r) => r.arrayBuffer())))
    .then(() => { window.plankwayFirstFrame = performance.now(); });
</script>`);

// The floor has no service worker to wait for.
async function floorVisit(browser) {
  const server = await startServer(floorSite, 0);
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.emulate(phone);
    await page.emulateNetworkConditions(slowLink);
    await page.goto(`http://127.0.0.1:${server.address().port}/`, { waitUntil: 'domcontentloaded' });
    await page.waitForFunction('window.plankwayFirstFrame !== undefined', { timeout: 60000, polling: 20 });
    return { bytes: floorBytes(site), firstFrameMs: await page.evaluate('window.plankwayFirstFrame') };
  } finally {
    await context.close();
    server.close();
  }
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
// A browser of its own for each round: after a few contexts closed with a service worker still
// running, Chromium's next context fails ("Session with given id not found").
const launch = () => puppeteer.launch({
  executablePath: process.env.PW_CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
});
try {
  const page = [], floor = [];
  for (let i = 0; i < rounds; i++) {
    const browser = await launch();
    try {
      page.push(await firstVisit(browser, startServer, site, phone, '?level=1'));
      floor.push(await floorVisit(browser));
    } finally {
      await browser.close();
    }
    console.log(`round ${i + 1}: page ${(page[i].bytes / 1024).toFixed(0)} KB, first frame ` +
                `${page[i].firstFrameMs.toFixed(0)} ms; floor ${(floor[i].bytes / 1024).toFixed(0)} KB ` +
                `in ${floor[i].firstFrameMs.toFixed(0)} ms`);
  }
  const [pb, pt] = [median(page.map((v) => v.bytes)), median(page.map((v) => v.firstFrameMs))];
  const [fb, ft] = [median(floor.map((v) => v.bytes)), median(floor.map((v) => v.firstFrameMs))];
  console.log(`first visit: ${(pb / 1024).toFixed(0)} KB (${(pb / fb).toFixed(2)}x the floor, goal ` +
              `under 1.2 MB); first frame ${pt.toFixed(0)} ms (${(pt / ft).toFixed(2)}x the floor's ` +
              `${ft.toFixed(0)} ms, goal within 1500 ms)`);
} finally {
  rmSync(floorSite, { recursive: true, force: true });
}
