// The content generator built for Node makes what the native build generated: the page makes
// its levels, HUD, pictures and sounds with it, so a player there meets the same game. Scenes,
// templates and sounds byte for byte; pictures pixel for pixel within one step of a channel,
// since the two builds' maths libraries may round the last bit of a sine differently.
// Usage: node content.mjs PW_CONTENT_JS ASSETS_DIR NATIVE_GENERATED_DIR
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, relative, resolve } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const [generator, assets, native] = process.argv.slice(2).map((p) => resolve(p));
const { readPng } = await import(join(dirname(fileURLToPath(import.meta.url)), 'png.mjs'));

function filesUnder(root) {
  return readdirSync(root, { recursive: true, withFileTypes: true })
    .filter((e) => e.isFile() && e.name !== 'content.stamp')
    .map((e) => relative(root, join(e.parentPath ?? e.path, e.name)))
    .sort();
}

test('the generator in WebAssembly makes the native build\'s content', () => {
  const out = mkdtempSync(join(tmpdir(), 'pw-content-'));
  try {
    const run = spawnSync(process.execPath, ['--no-experimental-fetch', generator, assets, out],
                          { encoding: 'utf8' });
    assert.equal(run.status, 0, run.stderr);
    const names = filesUnder(native);
    assert.deepEqual(filesUnder(out), names);
    let nudged = 0;
    for (const name of names) {
      const made = readFileSync(join(out, name)), built = readFileSync(join(native, name));
      if (!name.endsWith('.png')) {
        assert.ok(made.equals(built), `${name} differs`);
        continue;
      }
      const a = readPng(made), b = readPng(built);
      assert.deepEqual([a.width, a.height], [b.width, b.height], name);
      for (let i = 0; i < a.data.length; i++) {
        const step = Math.abs(a.data[i] - b.data[i]);
        assert.ok(step <= 1, `${name}: byte ${i} is ${a.data[i]} against ${b.data[i]}`);
        nudged += step;
      }
    }
    if (nudged) console.log(`# ${nudged} picture channels one step apart`);
  } finally {
    rmSync(out, { recursive: true, force: true });
  }
});
