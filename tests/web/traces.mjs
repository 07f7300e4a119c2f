// The scenario runner built for Node gives the native runner's traces, byte for byte, along
// with its exit status and error line. Usage: node traces.mjs NATIVE_PLANKWAY PLANKWAY_CLI_JS
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const [nativeBin, cliJs] = process.argv.slice(2);
const root = join(dirname(fileURLToPath(import.meta.url)), '..');
// The SDK's scenario scripts, and the race scripts when there are any.
const folders = ['manager/scripts', 'race/scripts'].map((f) => join(root, f));

function run(command, args, cwd) {
  const r = spawnSync(command, args, { cwd, encoding: 'utf8', maxBuffer: 1 << 28 });
  if (r.error) throw r.error;
  return { status: r.status, trace: r.stdout, error: r.stderr };
}

for (const folder of folders) {
  let scripts = [];
  try {
    scripts = readdirSync(folder).filter((f) => f.endsWith('.jsonl')).sort();
  } catch {
    continue;
  }
  for (const script of scripts) {
    test(`${folder.slice(root.length + 1)}/${script}`, () => {
      const native = run(nativeBin, ['run', script], folder);
      const web = run(process.execPath, ['--no-experimental-fetch', cliJs, 'run', script], folder);
      assert.equal(web.status, native.status, web.error);
      assert.equal(web.error, native.error);
      // Line by line first, for a readable difference; then the bytes.
      assert.deepEqual(web.trace.split('\n'), native.trace.split('\n'));
      assert.equal(web.trace, native.trace);
    });
  }
}
