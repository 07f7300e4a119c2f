// A session recorded by one runner replays on the other: level 1 played by the autopilot in the
// headless view of the Node build (the page's engine, game and SDK in WebAssembly) and of the
// native program, each recorded and replayed by the other's `run`. The replay gives the
// recording session's trace event for event, its store dump exactly, its numbers within the
// small error of the two builds' physics. Usage: node recordings.mjs NATIVE_PLANKWAY PLANKWAY_CLI_JS
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { test } from 'node:test';

import { compareTraces } from './events.mjs';

const [nativeBin, cliJs] = process.argv.slice(2).map((p) => resolve(p));
const runners = {
  native: (args) => [nativeBin, args],
  Node: (args) => [process.execPath, ['--no-experimental-fetch', cliJs, ...args]],
};

function run(runner, args) {
  const [command, all] = runners[runner](args);
  const r = spawnSync(command, all, { encoding: 'utf8', maxBuffer: 1 << 28 });
  if (r.error) throw r.error;
  assert.equal(r.status, 0, `${runner} ${args.join(' ')}: ${r.stderr}`);
}

const storeDump = (trace) => trace.split('\n').filter((l) => l.includes('"ev":"store_dump"')).at(-1);

for (const [recorder, replayer] of [['Node', 'native'], ['native', 'Node']]) {
  test(`a level recorded by the ${recorder} build replays on the ${replayer} one`, (t) => {
    const dir = mkdtempSync(join(tmpdir(), 'pw-recording-'));
    try {
      const file = (name) => join(dir, name);
      run(recorder, ['play', '--headless', '--autopilot', '--level', '1', '--levels', '1',
                     '--data', file('data'), '--record', file('level.jsonl'), '--trace',
                     file('played')]);
      run(replayer, ['run', file('level.jsonl'), '--trace', file('replayed')]);
      const played = readFileSync(file('played'), 'utf8');
      const replayed = readFileSync(file('replayed'), 'utf8');
      assert.ok(played.includes('"key":"level","value":2'), 'level 1 was won');
      assert.equal(storeDump(replayed), storeDump(played));
      const { differing, largest, lines } = compareTraces(replayed, played);
      if (differing) {
        t.diagnostic(`${differing} of ${lines} events differ in the last bits of their numbers ` +
                     `(largest relative difference ${largest.toExponential(1)})`);
      }
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });
}
