// The page in a real browser: headless Chromium as a 412 × 915 phone with a touch screen. It
// serves the built site, opens the page with the autopilot racing, looks at the picture, steers
// the runner by a drag (also on a phone with two device pixels to a CSS pixel), checks the sound
// switch and that the page installs as an app, and has the autopilot win a level offline from
// what the service worker kept (buzzing the phone), the progress still there once online.
// Measures a first visit over a 10 Mbit/s link with 40 ms round trips: the bytes sent and the
// time to the first frame. Exit 77 (skipped) only when Chromium cannot start.
// With ?record=1 it saves the session with the R key, and after a page error with the corner
// button, and replays it with the native program to the store the page had.
// Usage: node browser.mjs BUILD_DIR NATIVE_PLANKWAY
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const build = resolve(process.argv[2] ?? 'build-web');
const site = join(build, 'page');
const nativeBin = resolve(process.argv[3] ?? 'build/plankway');
const require = createRequire(join(build, 'npm', 'package.json'));
const puppeteer = require('puppeteer-core');
const { startServer } = await import(join(here, '../../app/web/serve.mjs'));
const { readPng } = await import(join(here, 'png.mjs'));
const { firstVisit, floorBytes, slowLink, workerReady } = await import(join(here, 'visit.mjs'));

const chromium = process.env.PW_CHROMIUM ?? '/usr/bin/chromium';
const phone = {
  viewport: { width: 412, height: 915, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 Chrome Mobile Safari/537.36',
};
// A smaller phone with two device pixels to a CSS pixel.
const dense = {
  viewport: { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  userAgent: phone.userAgent,
};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

let browser;
try {
  browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: ['--no-sandbox', '--use-gl=swiftshader', '--enable-unsafe-swiftshader',
           '--ignore-gpu-blocklist'],
  });
} catch (e) {
  console.log(`SKIPPED: headless Chromium cannot start here (${e.message.split('\n')[0]})`);
  process.exit(77);
}

const server = await startServer(site, 0);
const origin = `http://127.0.0.1:${server.address().port}`;
const failures = [];
let passed = 0;

async function check(name, body) {
  try {
    await body();
    passed++;
    console.log(`ok - ${name}`);
  } catch (e) {
    failures.push(name);
    console.log(`not ok - ${name}\n  ${String(e.stack ?? e).split('\n').join('\n  ')}`);
  }
}

// `prepare`, when given, runs in the page before its own script.
async function openPage(context, query, device = phone, prepare = null) {
  const page = await context.newPage();
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => lines.push(`page error: ${e.message}`));
  if (prepare) await page.evaluateOnNewDocument(prepare);
  await page.emulate(device);
  page.device = device;
  await page.goto(`${origin}/${query}`);
  await page.waitForFunction('window.plankwayFirstFrame !== undefined', { timeout: 60000 });
  page.lines = lines;
  page.peek = (what, name = '') =>
    page.evaluate((w, n) => window.plankway.peek(w, n), what, name);
  return page;
}

// Waits until fn's value passes test, polling; returns the value.
async function until(fn, test, seconds, what) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await fn();
    if (test(value)) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}: ${JSON.stringify(value)}`);
    await sleep(200);
  }
}

// Distinct colours of a screenshot, 4 bits a channel.
function colourCount(png, x0 = 0, y0 = 0, x1 = png.width, y1 = png.height) {
  const seen = new Set();
  for (let y = Math.max(0, Math.floor(y0)); y < Math.min(png.height, Math.ceil(y1)); y++) {
    for (let x = Math.max(0, Math.floor(x0)); x < Math.min(png.width, Math.ceil(x1)); x++) {
      const i = (y * png.width + x) * 4;
      seen.add((png.data[i] >> 4) << 8 | (png.data[i + 1] >> 4) << 4 | png.data[i + 2] >> 4);
    }
  }
  return seen.size;
}

// The screen rectangle of a widget (device pixels from the bottom left) in CSS pixels of the
// device's page from the top left.
function pageRect(widget, device) {
  const scale = device.viewport.deviceScaleFactor, height = device.viewport.height;
  const [x0, y0, x1, y1] = widget.screenRect.map((v) => v / scale);
  return { x0, y0: height - y1, x1, y1: height - y0 };
}

// The page's vibrations, as if a person had touched it (a browser takes none before).
function recordVibrations() {
  window.pwBuzzes = [];
  navigator.vibrate = (ms) => { window.pwBuzzes.push(ms); return true; };
  Object.defineProperty(navigator, 'userActivation',
                        { value: { hasBeenActive: true, isActive: false } });
}

// Files the page saves, caught as a person's browser would download them: each with its name,
// its text and the store the game had when it was saved.
function catchSaves() {
  window.pwSaves = [];
  const click = HTMLAnchorElement.prototype.click;
  HTMLAnchorElement.prototype.click = function () {
    if (!this.download) return click.call(this);
    const saved = { name: this.download, store: window.plankway.peek('store') };
    fetch(this.href).then((r) => r.text()).then((text) => window.pwSaves.push({ ...saved, text }));
  };
}

const context = await browser.createBrowserContext();
const page = await openPage(context, '?autopilot=1', phone, recordVibrations);

await check('the page starts: a WebGL 2 frame, the boot scene, nothing failed', async () => {
  const scene = await page.peek('scene');
  assert.ok(scene && scene.index >= 0, `no scene: ${JSON.stringify(scene)}`);
  assert.deepEqual(page.lines.filter((l) => l.startsWith('page error')), []);
  assert.equal(await page.$eval('#message', (e) => e.textContent), '');
  const cover = await page.$eval('#cover', (e) => getComputedStyle(e).display);
  assert.equal(cover, 'none', 'the loading cover is still up');
});

await check('the canvas fills the phone\'s screen at its pixel size', async () => {
  const size = await page.$eval('#canvas', (c) => [c.width, c.height, c.clientWidth, c.clientHeight]);
  assert.deepEqual(size, [412, 915, 412, 915]);
});

await check('a finger is the pointer, in screen pixels from the bottom left', async () => {
  // A page of its own: the autopilot's finger is on the first one.
  const touched = await openPage(context, '?level=0');
  try {
    await touched.touchscreen.touchStart(100, 200);
    let pointer = await until(() => touched.peek('pointer'), (p) => p.held, 5, 'the press');
    assert.deepEqual(pointer.position, [100, 715]);
    await touched.touchscreen.touchMove(130, 250);
    await until(() => touched.peek('pointer'), (p) => p.position[0] === 130, 5, 'the move');
    await touched.touchscreen.touchEnd();
    pointer = await until(() => touched.peek('pointer'), (p) => !p.held, 5, 'the release');
    assert.deepEqual(pointer.position, [130, 665]);
  } finally {
    await touched.close();
  }
});

await check('the back gesture stays on the page and reaches the game as its back key', async () => {
  const traced = await openPage(context, '?level=0&trace=1');
  try {
    const url = traced.url();
    await traced.touchscreen.tap(200, 800);  // a person has touched the page before going back
    await traced.goBack();
    // The ad SDK hands the back key to the host activity.
    await until(async () => traced.lines.filter((l) => l.includes('"method":"onQuitGame"')).length,
                (n) => n === 1, 5, 'the back key to reach the host');
    assert.equal(traced.url(), url);
    await traced.goBack();
    await until(async () => traced.lines.filter((l) => l.includes('"method":"onQuitGame"')).length,
                (n) => n === 2, 5, 'a second back key');
  } finally {
    await traced.close();
  }
});

// Headless Chromium lets sound start without a touch, so the unlock on the first touch (made by
// emscripten's OpenAL) shows only on a phone; here the sound runs after a tap, stops while the
// page is hidden and runs again.
await check('a hidden page runs no frames and holds its sound, and comes back', async () => {
  const shown = await openPage(context, '?level=0');
  try {
    await shown.touchscreen.tap(200, 400);
    await until(() => shown.peek('audio'), (a) => a.context === 'running', 5, 'the sound');
    const setHidden = (hidden) => shown.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', { configurable: true,
                                                           get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    const frame = (await shown.peek('scene')).frame;
    await sleep(500);
    assert.equal((await shown.peek('scene')).frame, frame, 'frames ran while hidden');
    assert.equal((await shown.peek('audio')).context, 'suspended');
    await setHidden(false);
    await until(() => shown.peek('scene'), (s) => s.frame > frame + 5, 5, 'frames again');
    await until(() => shown.peek('audio'), (a) => a.context === 'running', 5, 'the sound again');
  } finally {
    await shown.close();
  }
});

await check('the boot scene resumes the first level', async () => {
  await until(() => page.peek('scene'), (s) => s && s.index === 1, 20, 'level 1');
});

// Opens a level and taps its play button, as a person starts a race.
const startRace = async (query, device = phone) => {
  const p = await openPage(context, query, device);
  const play = await until(() => p.peek('object', 'PlayButton'), (b) => b && b.visible, 20,
                           'the play button');
  const r = pageRect(play, device);
  await p.touchscreen.tap((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
  await until(() => p.peek('object', 'PlayButton'), (b) => !b || !b.visible, 10,
              'the race to start');
  return p;
};

await check('a race by touch with no advert over it: many colours, the HUD drawn', async () => {
  const race = await startRace('?level=1');
  try {
    await sleep(300);  // on the start platform still, in a page's slow software frames
    // No full-screen advert on the first level of a session, nor in a race: only the banner.
    const adverts = await race.peek('adverts');
    assert.deepEqual(adverts.filter((ad) => !ad.strip), [], 'a full-screen advert');
    const shot = await race.screenshot({ type: 'png' });
    writeFileSync(join(build, 'phone.png'), shot);
    const png = readPng(shot);
    assert.ok(colourCount(png) > 40, `only ${colourCount(png)} colours`);
    const coins = await race.peek('object', 'CoinText');
    assert.ok(coins && coins.visible, 'the coin counter is not shown');
    const r = pageRect(coins, phone);
    assert.ok(colourCount(png, r.x0, r.y0, r.x1, r.y1) > 2, 'the coin counter is not drawn');
  } finally {
    await race.close();
  }
});

// Quickly, before the runner that nobody steers reaches the first gap (the channel without
// adverts starts the race at once): four moves of an eighth of the width each.
const drags = [['412 x 915 phone', phone], ['360 x 640 phone of twice the pixels', dense]];
for (const [name, device] of drags) {
  await check(`a drag across half the width of a ${name} turns the runner about 45 degrees`,
              async () => {
    const steer = await startRace('?level=1&channel=NONE', device);
    try {
      const before = (await steer.peek('object', 'Player')).heading;
      const { width, height } = device.viewport;
      const y = height * 0.6, x = width * 0.25;
      await steer.touchscreen.touchStart(x, y);
      await sleep(200);  // a press turns only once held for 0.05 s
      for (let i = 1; i <= 4; i++) {
        await steer.touchscreen.touchMove(x + (width / 2) * (i / 4), y);
        await sleep(30);
      }
      await sleep(200);
      const runner = await steer.peek('object', 'Player');
      await steer.touchscreen.touchEnd();
      assert.ok(runner.visible, 'the runner drowned before the drag was done');
      const turn = ((runner.heading - before + 540) % 360) - 180;
      assert.ok(turn > 38 && turn < 52, `turned ${turn.toFixed(1)} degrees`);
    } finally {
      await steer.close();
    }
  });
}


// The autopilot's page has served its checks; the rest open their own.
await page.close();

// What a first visit costs on a phone's slow link, against its floor: the program under Brotli.
await check('a first visit sends under 1.2 MB, the service worker\'s precache included', async () => {
  const visit = await firstVisit(browser, startServer, site, phone, '?level=1');
  const floor = floorBytes(site);
  const kb = (n) => `${(n / 1024).toFixed(0)} KB`;
  console.log(`# first visit over ${slowLink.download * 8 / 1e6} Mbit/s and ${slowLink.latency} ms: ` +
              `${kb(visit.bytes)} in ${visit.responses} responses, ` +
              `${(visit.bytes / floor).toFixed(2)} times the floor (the program under Brotli, ` +
              `${kb(floor)}); the first frame after ${Math.round(visit.firstFrameMs)} ms`);
  console.log(`#   ${Object.entries(visit.byPath).map(([path, n]) => `${path} ${kb(n)}`).join(', ')}`);
  assert.ok(visit.bytes < 1.2e6, `${visit.bytes} bytes`);
});

// The sound switch, a button of the page beside the game's canvas.
const switchOf = (p) => p.$eval('#sound', (b) => {
  const r = b.getBoundingClientRect();
  return { x0: r.left, y0: r.top, x1: r.right, y1: r.bottom, on: b.getAttribute('aria-pressed'),
           shown: getComputedStyle(b).display !== 'none' };
});
const overlaps = (a, b) => a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
// The widgets the game draws under a page rectangle, but for backdrops over the whole screen.
async function widgetsUnder(p, rect) {
  const { width, height } = phone.viewport;
  return (await p.peek('widgets')).filter((w) => {
    const r = pageRect(w, phone);
    return (r.x1 - r.x0) * (r.y1 - r.y0) < 0.8 * width * height && overlaps(r, rect);
  }).map((w) => w.path);
}

await check('the sound switch: silent until the first touch, then as last set by its button or ' +
            'the M key, kept in the page\'s storage, vibrations too; the game never sees its taps',
            async () => {
  const own = await browser.createBrowserContext();
  try {
    const p = await openPage(own, '?level=0');
    const sound = () => p.peek('audio');
    let audio = await sound();
    assert.deepEqual([audio.muted, audio.gain], [true, 0]);
    assert.deepEqual([(await switchOf(p)).shown, (await switchOf(p)).on], [true, 'false']);
    await p.touchscreen.tap(200, 300);
    await until(sound, (a) => !a.muted && a.gain === 1, 5, 'the sound after a touch');
    assert.equal((await switchOf(p)).on, 'true');
    const pointer = await p.peek('pointer');
    const r = await switchOf(p);
    await p.touchscreen.tap((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
    await until(sound, (a) => a.muted && a.gain === 0, 5, 'silence');
    assert.equal((await switchOf(p)).on, 'false');
    const after = await p.peek('pointer');
    assert.deepEqual([after.position, after.held], [pointer.position, false],
                     'the game saw the switch\'s tap');
    assert.equal(await p.evaluate(() => localStorage.getItem('plankway-page.sound')), 'off');
    // Switched off, a reload and a touch keep it off; M switches it.
    await p.reload();
    await p.waitForFunction('window.plankwayFirstFrame !== undefined', { timeout: 60000 });
    await p.touchscreen.tap(200, 300);
    await sleep(300);
    assert.equal((await sound()).muted, true);
    await p.keyboard.press('KeyM');
    await until(sound, (a) => !a.muted && a.gain === 1, 5, 'the sound by M');
    assert.equal(await p.evaluate(() => localStorage.getItem('plankway-page.sound')), 'on');
    await p.keyboard.press('KeyM');
    await until(sound, (a) => a.muted, 5, 'silence by M');
    await p.close();
    // Switched off, a race buzzes the phone no more: its pickups play, unheard and unfelt.
    const race = await openPage(own, '?autopilot=1&trace=1', phone, recordVibrations);
    await until(async () => race.lines.filter((l) => l.includes('"clip":"collect"')).length,
                (n) => n >= 3, 60, 'three pickups');
    assert.deepEqual(await race.evaluate(() => window.pwBuzzes), []);
  } finally {
    await own.close();
  }
});

await check('the sound switch is clear of the HUD, on the start menu and in the race, and ' +
            'inside the safe area', async () => {
  const race = await openPage(context, '?level=1');
  try {
    await until(() => race.peek('object', 'PlayButton'), (b) => b && b.visible, 20,
                'the play button');
    assert.deepEqual(await widgetsUnder(race, await switchOf(race)), [], 'the start menu');
    const play = pageRect(await race.peek('object', 'PlayButton'), phone);
    await race.touchscreen.tap((play.x0 + play.x1) / 2, (play.y0 + play.y1) / 2);
    await until(() => race.peek('object', 'PlayButton'), (b) => !b || !b.visible, 10,
                'the race to start');
    await sleep(500);
    assert.deepEqual(await widgetsUnder(race, await switchOf(race)), [], 'the race');
    const cdp = await race.createCDPSession();
    const insets = { top: 48, left: 24, bottom: 34, right: 0 };
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
    const r = await switchOf(race);
    assert.ok(r.x0 >= insets.left && r.y0 >= insets.top, JSON.stringify(r));
  } finally {
    await race.close();
  }
});

await check('the page installs as an app: Chromium finds no installability errors and reads ' +
            'its manifest', async () => {
  // An installed app lives in a lasting profile: the browser's own, not a passing context.
  const p = await browser.defaultBrowserContext().newPage();
  try {
    await p.emulate(phone);
    await p.goto(`${origin}/?level=0`);
    await p.waitForFunction('window.plankwayFirstFrame !== undefined', { timeout: 60000 });
    await workerReady(p);
    const cdp = await p.createCDPSession();
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const { errors, data } = await cdp.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    const manifest = JSON.parse(data);
    assert.equal(manifest.display, 'fullscreen');
    assert.equal(manifest.orientation, 'portrait');
    for (const icon of manifest.icons) {
      const png = readPng(Buffer.from(await (await fetch(`${origin}/${icon.src}`)).arrayBuffer()));
      assert.equal(`${png.width}x${png.height}`, icon.sizes, icon.src);
    }
  } finally {
    await p.close();
  }
});

await check('offline the page starts from what its service worker kept and the autopilot wins ' +
            'level 1; online again, the progress made offline is there', async () => {
  // A server of its own, to switch off.
  const own = await startServer(site, 0);
  const port = own.address().port;
  const offline = await browser.createBrowserContext();
  try {
    const p = await offline.newPage();
    await p.evaluateOnNewDocument(recordVibrations);
    await p.emulate(phone);
    p.peek = (what, name = '') => p.evaluate((w, n) => window.plankway.peek(w, n), what, name);
    await p.goto(`http://127.0.0.1:${port}/?autopilot=1`);
    await p.waitForFunction('window.plankwayFirstFrame !== undefined', { timeout: 60000 });
    await workerReady(p);
    const kept = await p.evaluate(async () => {
      const paths = [];
      for (const name of await caches.keys()) {
        for (const r of await (await caches.open(name)).keys()) paths.push(new URL(r.url).pathname);
      }
      return paths.sort();
    });
    const served = readdirSync(site).filter((n) => !/\.(br|gz)$/.test(n) && n !== 'sw.js');
    assert.deepEqual(kept, served.map((n) => `/${n}`).sort());

    await p.setOfflineMode(true);
    own.closeAllConnections();
    await new Promise((r) => own.close(r));
    await p.reload();
    await p.waitForFunction('window.plankwayFirstFrame !== undefined', { timeout: 60000 });
    await until(() => p.peek('scene'), (v) => v && v.index === 1, 20, 'level 1');
    const start = await p.peek('object', 'Player');
    await sleep(5000);
    const now = await p.peek('object', 'Player');
    const moved = Math.hypot(now.pos[0] - start.pos[0], now.pos[2] - start.pos[2]);
    assert.ok(moved > 3, `the runner moved ${moved.toFixed(2)} units in 5 s`);
    const stored = await until(() => p.peek('store'), (v) => v.level >= 2, 180, 'a won level');
    // Its pickups and planks buzzed the phone, briefly.
    const buzzes = await p.evaluate(() => window.pwBuzzes);
    assert.ok(buzzes.filter((ms) => ms <= 20).length >= 10, `buzzes ${JSON.stringify(buzzes)}`);

    await new Promise((r) => own.listen(port, '127.0.0.1', r));
    await p.setOfflineMode(false);
    await p.reload();
    await p.waitForFunction('window.plankwayFirstFrame !== undefined', { timeout: 60000 });
    await until(() => p.peek('scene'), (v) => v && v.index === stored.level, 20,
                `level ${stored.level}`);
    assert.equal((await p.peek('store')).coins, stored.coins);
  } finally {
    await offline.close();
    own.close();
  }
});

await check('?record=1: R saves the session, the corner button after a page error too, and it ' +
            'replays natively to the store the page had', async () => {
  const rec = await openPage(context, '?record=1&autopilot=1&level=1&seed=3', phone, catchSaves);
  const dir = mkdtempSync(join(tmpdir(), 'pw-page-recording-'));
  try {
    await until(() => rec.peek('object', 'PlayButton'), (b) => b && !b.visible, 20, 'the race');
    await sleep(2000);
    const saves = () => rec.evaluate(() => window.pwSaves);
    await rec.keyboard.press('r');
    const [first] = await until(saves, (s) => s.length === 1, 5, 'the saved file');
    assert.match(first.name, /^plankway-recording-\d{8}-\d{6}\.jsonl$/);
    const boot = JSON.parse(first.text.split('\n')[1]).boot;
    assert.deepEqual([boot.host, boot.seed, boot.level, boot.screen], ['sim', 3, 1, [412, 915]]);
    writeFileSync(join(dir, 'page.jsonl'), first.text);
    const replay = spawnSync(nativeBin, ['run', join(dir, 'page.jsonl')], { encoding: 'utf8',
                                                                           maxBuffer: 1 << 28 });
    assert.equal(replay.status, 0, replay.stderr);
    const dump = replay.stdout.split('\n').find((l) => l.includes('"ev":"store_dump"'));
    assert.deepEqual(JSON.parse(dump).values, first.store);

    await rec.evaluate(() => window.dispatchEvent(new ErrorEvent('error', { message: 'a fault' })));
    assert.equal(await rec.$eval('#message', (e) => e.textContent), 'The game has stopped: a fault');
    await rec.click('#save');
    const [, second] = await until(saves, (s) => s.length === 2, 5, 'the file saved again');
    assert.ok(second.text.startsWith(first.text.split('{"dump"')[0]), 'the second holds the first');
  } finally {
    rmSync(dir, { recursive: true, force: true });
    await rec.close();
  }
});

await check('the console stays quiet unless the address asks for the log or the trace', async () => {
  const quiet = await openPage(context, '?level=1');
  const logged = await openPage(context, '?level=1&log=1');
  try {
    await sleep(3000);
    assert.deepEqual(quiet.lines, []);
    assert.ok(logged.lines.some((l) => l.startsWith('qvr:::')), logged.lines.join('\n'));
  } finally {
    await quiet.close();
    await logged.close();
  }
});

await check('the game keeps clear of the safe areas and follows a resize', async () => {
  const p = await openPage(context, '?level=1');
  try {
    const fits = async (width, height, top) => {
      const box = await p.$eval('#canvas', (c) => {
        const r = c.getBoundingClientRect();
        return [r.left, r.top, r.width, r.height];
      });
      assert.deepEqual(box, [0, top, width, height]);
      const size = await until(() => p.$eval('#canvas', (c) => [c.width, c.height]),
                               (s) => s[0] === width && s[1] === height, 5, 'the canvas size');
      assert.deepEqual(size, [width, height]);
      const play = await until(() => p.peek('object', 'PlayButton'),
                               (b) => b && b.screenRect[2] <= width, 5, 'the layout');
      const [x0, y0, x1, y1] = play.screenRect;
      assert.ok(x0 >= 0 && y0 >= 0 && x1 <= width && y1 <= height, JSON.stringify(play));
    };
    // A notch and a home bar, as env(safe-area-inset-*) gives them on such a phone.
    await p.evaluate(() => {
      document.documentElement.style.setProperty('--inset-top', '40px');
      document.documentElement.style.setProperty('--inset-bottom', '30px');
    });
    await fits(412, 845, 40);
    await p.evaluate(() => document.documentElement.removeAttribute('style'));
    await p.setViewport({ ...phone.viewport, width: 390, height: 844 });
    await fits(390, 844, 0);
  } finally {
    await p.close();
  }
});

await check('the store reads the browser\'s storage; an entry that is no number reads as absent',
            async () => {
  const probe = await context.newPage();
  await probe.emulate(phone);
  await probe.goto(`${origin}/index.html?level=0`);
  await probe.evaluate(() => {
    localStorage.setItem('plankway.probe', '41');
    localStorage.setItem('plankway.broken', 'forty');
  });
  const lines = [];
  probe.on('console', (m) => lines.push(m.text()));
  await probe.reload();
  await probe.waitForFunction('window.plankwayFirstFrame !== undefined', { timeout: 60000 });
  const store = await probe.evaluate(() => window.plankway.peek('store'));
  assert.equal(store.probe, 41);
  assert.equal(store.broken, undefined);
  assert.ok(lines.some((l) => l.includes('plankway.broken is not a whole number')), lines.join('\n'));
  await probe.evaluate(() => {
    localStorage.removeItem('plankway.probe');
    localStorage.removeItem('plankway.broken');
  });
  await probe.close();
});

await check('a loading bar fills while the files arrive over a slow network', async () => {
  // A profile of its own: the others' caches hold the program already.
  const fresh = await browser.createBrowserContext();
  const slow = await fresh.newPage();
  try {
    await slow.emulate(phone);
    await slow.emulateNetworkConditions({ download: 256 * 1024, upload: 64 * 1024, latency: 40 });
    await slow.goto(`${origin}/?level=0`, { waitUntil: 'domcontentloaded' });
    const widths = [];
    while (!(await slow.evaluate('window.plankwayFirstFrame !== undefined'))) {
      widths.push(await slow.$eval('#fill', (e) => parseFloat(e.style.width) || 0));
      await sleep(100);
    }
    assert.ok(widths.some((w) => w > 5 && w < 95), `the bar went ${widths.join(', ')}`);
    assert.deepEqual(widths, [...widths].sort((a, b) => a - b), 'the bar went back');
  } finally {
    await fresh.close();
  }
});

await check('on a wide window the game is a portrait strip in the middle', async () => {
  const wide = await context.newPage();
  await wide.setViewport({ width: 1280, height: 800 });
  await wide.goto(`${origin}/?level=0`);
  await wide.waitForFunction('window.plankwayFirstFrame !== undefined', { timeout: 60000 });
  const box = await wide.$eval('#canvas', (c) => {
    const r = c.getBoundingClientRect();
    return [r.left, r.top, r.width, r.height];
  });
  assert.deepEqual(box, [415, 0, 450, 800]);
  // The mouse is the pointer too, on the canvas's own pixels.
  await wide.mouse.move(415 + 100, 300);
  await wide.mouse.down();
  const pointer = await until(() => wide.evaluate(() => window.plankway.peek('pointer')),
                              (p) => p.held, 5, 'the press');
  assert.deepEqual(pointer.position, [100, 500]);
  await wide.mouse.up();
  await wide.close();
});

await browser.close();
server.close();
console.log(`${passed} passed, ${failures.length} failed`);
process.exit(failures.length ? 1 : 0);
