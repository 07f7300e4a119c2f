// Traces of the native and the Node runner side by side: the same events, their numbers (from
// the physics, which WebAssembly's Bullet may round differently in the last bits) within a
// small relative error.
import assert from 'node:assert/strict';

export const tolerance = 1e-4;

// Walks two parsed events side by side; numbers may differ by the tolerance, all else not.
// Returns the largest relative difference of a number.
export function compareEvents(web, native, where) {
  if (typeof web === 'number' && typeof native === 'number') {
    const error = Math.abs(web - native) / Math.max(1, Math.abs(native));
    assert.ok(error <= tolerance, `${where}: ${web} against ${native}`);
    return error;
  }
  assert.equal(typeof web, typeof native, where);
  if (web === null || typeof web !== 'object') {
    assert.equal(web, native, where);
    return 0;
  }
  assert.deepEqual(Object.keys(web), Object.keys(native), where);
  return Math.max(0, ...Object.keys(web).map((k) => compareEvents(web[k], native[k], `${where}.${k}`)));
}

// Two traces as text, event for event; returns how many lines differ (in their numbers only)
// and the largest relative difference.
export function compareTraces(web, native) {
  const webLines = web.split('\n'), nativeLines = native.split('\n');
  assert.equal(webLines.length, nativeLines.length, 'the number of events');
  let differing = 0, largest = 0;
  webLines.forEach((line, i) => {
    if (line === nativeLines[i]) return;
    differing++;
    const parse = (l) => (l ? JSON.parse(l) : l);
    largest = Math.max(largest, compareEvents(parse(line), parse(nativeLines[i]), `line ${i + 1}`));
  });
  return { differing, largest, lines: webLines.length };
}
