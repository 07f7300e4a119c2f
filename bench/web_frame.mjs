// The level frame in WebAssembly (the Node scenario runner) against the native runner: both play
// the same scene for FRAMES frames (a level with its race started by the play button),
// alternately, and the same scene for no frames to take out the start-up. Prints the time of one frame on each side and their ratio.
// Usage: node bench/web_frame.mjs NATIVE_PLANKWAY PLANKWAY_CLI_JS [--frames F] [--rounds R]
//        [--scene N]   (default: the first level scene of the build list, else the boot scene)
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const [nativeBin, cliJs, ...rest] = process.argv.slice(2);
const option = (name, fallback) => {
  const i = rest.indexOf(name);
  return i >= 0 ? Number(rest[i + 1]) : fallback;
};
const buildList = JSON.parse(readFileSync(
  join(dirname(fileURLToPath(import.meta.url)), '../assets/scenes/build.json'), 'utf8'));
const firstLevel = buildList.findIndex((name, i) => i >= 1 && i <= 51 && name);
const scene = option('--scene', firstLevel > 0 ? firstLevel : 0);
const frames = option('--frames', 6000);
const rounds = option('--rounds', 5);

const work = mkdtempSync(join(tmpdir(), 'pw-bench-'));
// A level's race is started through its play button after half a second.
const isLevel = scene >= 1 && scene <= 51;
const script = (count) => {
  const file = join(work, `frames_${count}.jsonl`);
  const start = isLevel ? '{"frames": 30}\n{"click": "PlayButton"}\n' : '';
  writeFileSync(file, `{"boot": {"scene": ${scene}, "host": "sim"}}\n${start}{"frames": ${count}}\n`);
  return file;
};
const scripts = { run: script(frames), start: script(0) };
const trace = join(work, 'trace.jsonl');

function seconds(command, args) {
  const t0 = process.hrtime.bigint();
  const r = spawnSync(command, args, { stdio: ['ignore', 'ignore', 'pipe'], encoding: 'utf8' });
  if (r.status !== 0) throw new Error(`${command} ${args.join(' ')} failed: ${r.stderr}`);
  return Number(process.hrtime.bigint() - t0) / 1e9;
}
const native = (s) => seconds(nativeBin, ['run', s, '--trace', trace]);
const web = (s) => seconds(process.execPath, ['--no-experimental-fetch', cliJs, 'run', s,
                                              '--trace', trace]);

const total = { native: 0, web: 0 };
for (let round = 0; round < rounds; round++) {
  total.native += native(scripts.run) - native(scripts.start);
  total.web += web(scripts.run) - web(scripts.start);
}
rmSync(work, { recursive: true, force: true });

const perFrame = (s) => (s / rounds / frames) * 1e6;
console.log(`scene ${scene} (${buildList[scene]}), ${frames} frames x ${rounds} rounds`);
console.log(`native frame: ${perFrame(total.native).toFixed(1)} us`);
console.log(`wasm frame:   ${perFrame(total.web).toFixed(1)} us`);
console.log(`wasm/native:  ${(total.web / total.native).toFixed(2)}`);
