// A first visit to the built site, as a phone on a slow link: a fresh browser profile opens the
// page from a server of its own over emulated network conditions. Counts every byte that server
// sends on its connections (headers and bodies, the service worker's precache included) until
// the worker is ready, and the time from the start of the visit to the page's first frame.
// Also the floor of a visit: the program (wasm and JS) under Brotli.
import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';

export const slowLink = { download: 10e6 / 8, upload: 10e6 / 8, latency: 40 };

// Waits until the page's service worker is active, its precache complete (at most 60 s).
export function workerReady(page) {
  return page.evaluate(() => Promise.race([
    navigator.serviceWorker.ready.then(() => true),
    new Promise((_, fail) => setTimeout(() => fail(new Error('no service worker is ready')), 60000)),
  ]));
}

export function floorBytes(site) {
  return readdirSync(site)
    .filter((name) => /^plankway\.[0-9a-f]+\.(wasm|js)\.br$/.test(name))
    .reduce((sum, name) => sum + statSync(join(site, name)).size, 0);
}

// { bytes, responses, byPath, firstFrameMs } of one visit to `query` in a new browser context.
export async function firstVisit(browser, startServer, site, phone, query = '') {
  const server = await startServer(site, 0);
  const byPath = {};
  let responses = 0;
  const sockets = new Set();
  server.on('connection', (socket) => sockets.add(socket));
  // A connection carries one response at a time: what it sent since the last one finished.
  const counted = new WeakMap();
  server.on('request', (req, res) => res.on('finish', () => {
    const socket = req.socket, total = socket.bytesWritten;
    const path = new URL(req.url, 'http://host').pathname;
    byPath[path] = (byPath[path] ?? 0) + total - (counted.get(socket) ?? 0);
    counted.set(socket, total);
    responses++;
  }));
  const sent = () => [...sockets].reduce((sum, s) => sum + s.bytesWritten, 0);
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.emulate(phone);
    await page.emulateNetworkConditions(slowLink);
    await page.goto(`http://127.0.0.1:${server.address().port}/${query}`,
                    { waitUntil: 'domcontentloaded' });
    await page.waitForFunction('window.plankwayFirstFrame !== undefined',
                               { timeout: 60000, polling: 20 });
    const firstFrameMs = await page.evaluate('window.plankwayFirstFrame');
    await workerReady(page);
    // What the worker fetched has arrived once it is ready; its last responses may still be
    // finishing on the server.
    await new Promise((r) => setTimeout(r, 200));
    return { bytes: sent(), responses, byPath, firstFrameMs };
  } finally {
    await context.close();
    server.close();
  }
}
