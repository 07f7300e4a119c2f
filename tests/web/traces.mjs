// The scenario runner built for Node gives the native runner's traces along with its exit
// status (each script's expected one: 0, or N for a script with a comment line "# exit N") and
// error line: the SDK's and the shell's scripts byte for byte; the race's scripts
// event for event, their numbers (positions from the physics) within a small relative error,
// since Bullet's native and WebAssembly builds may round the last bits differently. Any such
// difference is printed. Usage: node traces.mjs NATIVE_PLANKWAY PLANKWAY_CLI_JS
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { compareTraces } from './events.mjs';

const [nativeBin, cliJs] = process.argv.slice(2).map((p) => resolve(p));
const root = join(dirname(fileURLToPath(import.meta.url)), '..');
// Every folder of scenario scripts beside the tests (tests/NAME/scripts): byte for byte, except
// the races (the race's folder, and race_*.jsonl anywhere), whose numbers come from the physics.
const folders = readdirSync(root, { withFileTypes: true })
  .filter((d) => d.isDirectory())
  .map((d) => ({ path: join(root, d.name, 'scripts'), race: d.name === 'race' }));
// The exit status a script expects: 0, unless a comment line of it says "# exit N".
function expectedExit(file) {
  const line = readFileSync(file, 'utf8').split('\n').find((l) => /^\s*#\s*exit\s+\d+\s*$/.test(l));
  return line ? Number(line.match(/\d+/)[0]) : 0;
}

function run(command, args, cwd) {
  const r = spawnSync(command, args, { cwd, encoding: 'utf8', maxBuffer: 1 << 28 });
  if (r.error) throw r.error;
  return { status: r.status, trace: r.stdout, error: r.stderr };
}

for (const { path: folder, race } of folders) {
  let scripts = [];
  try {
    scripts = readdirSync(folder).filter((f) => f.endsWith('.jsonl')).sort();
  } catch {
    continue;
  }
  for (const script of scripts) {
    const exact = !race && !script.startsWith('race_');
    test(`${folder.slice(root.length + 1)}/${script}`, (t) => {
      const native = run(nativeBin, ['run', script], folder);
      const web = run(process.execPath, ['--no-experimental-fetch', cliJs, 'run', script], folder);
      // Two runners that fail alike compare nothing: each must end as the script expects.
      const expected = expectedExit(join(folder, script));
      assert.equal(native.status, expected, `the native runner: ${native.error}`);
      assert.equal(web.status, expected, `the Node runner: ${web.error}`);
      assert.equal(web.error, native.error);
      if (expected !== 0) t.diagnostic(`both runners stop as expected: ${native.error.trim()}`);
      const webLines = web.trace.split('\n'), nativeLines = native.trace.split('\n');
      if (exact) {
        // Line by line first, for a readable difference; then the bytes.
        assert.deepEqual(webLines, nativeLines);
        assert.equal(web.trace, native.trace);
        return;
      }
      const { differing, largest } = compareTraces(web.trace, native.trace);
      if (differing) {
        t.diagnostic(`${differing} of ${webLines.length} events differ in the last bits ` +
                     `of their numbers (largest relative difference ${largest.toExponential(1)})`);
      }
    });
  }
}
