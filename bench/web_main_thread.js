// SPDX-License-Identifier: GPL-2.0-or-later
// How busy the web edition keeps the page's main thread: Chromium's own performance metrics
// (TaskDuration, ScriptDuration) over a stretch of the intro and of the reader, per animation
// frame and as a share of the frame's time, and the part of it the sound takes (from the
// profiler); and what the page transferred to get there.
//
//   node bench/web_main_thread.js PAGE_DIR [SECONDS]     (bench/web_main_thread.sh sets it up)
'use strict';
const path = require('path');
const { serve, launch_browser, open_tab, hold, sleep } = require('../tests/web/page_harness.js');

const [page_dir_arg, seconds_arg] = process.argv.slice(2);
const page_dir = path.resolve(page_dir_arg);
const seconds = Number(seconds_arg || 10);

async function metrics(cdp) {
  const { metrics: list } = await cdp.send('Performance.getMetrics');
  return Object.fromEntries(list.map((m) => [m.name, m.value]));
}

// What of the main thread's time goes to sound: the samples of the page's JavaScript profiler
// whose stack holds an audio callback (a ScriptProcessorNode's audioprocess handler).
async function audio_share(cdp, ms) {
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', { interval: 100 });
  await cdp.send('Profiler.start');
  await sleep(ms);
  const { profile } = await cdp.send('Profiler.stop');
  const parent = new Map();
  for (const n of profile.nodes) for (const c of n.children || []) parent.set(c, n);
  const by_id = new Map(profile.nodes.map((n) => [n.id, n]));
  let audio = 0;
  for (let i = 0; i < profile.samples.length; ++i) {
    for (let n = by_id.get(profile.samples[i]); n; n = parent.get(n.id)) {
      if (/audioprocess/i.test(n.callFrame.functionName)) {
        audio += profile.timeDeltas[i];
        break;
      }
    }
  }
  return audio / 1000 / (ms / 1000);  // milliseconds a second
}

// Main-thread time over a stretch, counted in animation frames of the page.
async function measure(peek, cdp, what) {
  await peek('window.bench_frames === undefined && (window.bench_frames = 0, (function count() { ++window.bench_frames; requestAnimationFrame(count); })()), 0');
  const before = await metrics(cdp);
  const frames_before = await peek('window.bench_frames');
  await sleep(seconds * 1000);
  const after = await metrics(cdp);
  const frames = (await peek('window.bench_frames')) - frames_before;
  const wall = after.Timestamp - before.Timestamp;
  const task = after.TaskDuration - before.TaskDuration;
  const script = after.ScriptDuration - before.ScriptDuration;
  const per_frame = (1000 * task) / frames;
  const frame_ms = (1000 * wall) / frames;
  console.log(`${what}: ${frames} frames in ${wall.toFixed(1)} s (${(frames / wall).toFixed(1)} a second); ` +
    `main thread ${per_frame.toFixed(2)} ms a frame of ${frame_ms.toFixed(2)} ms = ${((100 * task) / wall).toFixed(1)} % ` +
    `(script ${((1000 * script) / frames).toFixed(2)} ms a frame)`);
  const audio = await audio_share(cdp, 5000);
  console.log(`${what}: of it the sound's callbacks ${(audio / (frames / wall)).toFixed(2)} ms a frame = ` +
    `${(audio / 10).toFixed(2)} % of the time`);
}

async function main() {
  const served = [];
  const server = await serve(page_dir, served);
  const { browser, close } = await launch_browser();
  try {
    const { page, cdp, peek, wait_for } = await open_tab(browser, [], []);
    await page.setViewport({ width: 800, height: 600 });
    await cdp.send('Performance.enable', { timeDomain: 'timeTicks' });
    await page.goto(`http://127.0.0.1:${server.address().port}/vellorix.html`, { waitUntil: 'load' });
    await wait_for("!document.getElementById('start').disabled", 30000, 'the program to load');
    await page.click('#start');
    await sleep(2000);
    await measure(peek, cdp, 'intro ');
    await hold(page, 'Escape');
    await page.mouse.move(12.5, 596.5);
    await sleep(3000);
    await measure(peek, cdp, 'reader');
  } finally {
    await close();
    server.close();
  }
  const first = new Map();
  for (const s of served) if (s.status === 200 && !first.has(s.name)) first.set(s.name, s.bytes);
  const total = [...first.values()].reduce((a, b) => a + b, 0);
  console.log(`transferred: ${total} bytes (${[...first].map(([n, b]) => `${n} ${b}`).join(', ')})`);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
