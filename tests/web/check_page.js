// SPDX-License-Identifier: GPL-2.0-or-later
// End-to-end check of the web edition in Debian's headless Chromium through puppeteer-core: the
// page is served from loopback and every request that would leave it is refused and reported.
// The reader's run: the page loads showing its progress and starts with its sound at the click;
// the frames it shows are compared with the desktop program's (tests/web/desktop_frames.sh) in
// regions that do not depend on the clock; clicks in a tall and a wide window, the wheel both
// ways and by its size, a search and its Escape, a tune key that changes the tune, the keys the
// browser keeps; the address, the title, Back and Forward and the text layer follow the section;
// the ends offer the place again and a link opens it. Then on their own: a phone's taps, swipe
// and controls, in both orientations; the messages when the code cannot load; one tab playing
// at a time; reading offline; and the page's icon, description and manifest.
//
//   node tests/web/check_page.js PAGE_DIR DESKTOP_FRAMES_DIR SOURCE_DIR
//   CHROMIUM=/path/to/chromium to use another browser
'use strict';
const child_process = require('child_process');
const fs = require('fs');
const path = require('path');
const { serve, launch_browser, open_tab, hold, sleep } = require('./page_harness.js');

const [page_dir, desktop_dir, source_dir] = process.argv.slice(2).map((p) => path.resolve(p));
const page_name = 'vellorix.html';
const size_limit = 6 * 1024 * 1024;  // what the page loads, all told

// A picture as 8-bit RGB triples, through ImageMagick, which the desktop frames came from too.
function rgb_of(png) {
  const input = Buffer.isBuffer(png) ? png : fs.readFileSync(png);
  const raw = child_process.execFileSync('convert', ['png:-', '-depth', '8', 'rgb:-'], { input, maxBuffer: 1 << 26 });
  const size = child_process.execFileSync('convert', ['png:-', '-format', '%w %h', 'info:'], { input }).toString();
  const [width, height] = size.split(' ').map(Number);
  return { width, height, data: raw };
}
const colour = (p, x, y) => {
  const i = (y * p.width + x) * 3;
  return (p.data[i] << 16) | (p.data[i + 1] << 8) | p.data[i + 2];
};

// Frame rows a..b (both included), every column.
const rows = (a, b) => ({ x: 0, y: a, w: 800, h: b - a + 1 });
function* pixels_of(rect) {
  for (let y = rect.y; y < rect.y + rect.h; ++y) for (let x = rect.x; x < rect.x + rect.w; ++x) yield [x, y];
}
// Pixels of rect that differ between two pictures, counted where keep(x, y) holds.
function differing(a, b, rect, keep = () => true) {
  let n = 0;
  for (const [x, y] of pixels_of(rect)) if (keep(x, y) && colour(a, x, y) !== colour(b, x, y)) ++n;
  return n;
}
const lit = (p, rect) => {
  let n = 0;
  for (const [x, y] of pixels_of(rect)) if (colour(p, x, y) !== 0) ++n;
  return n;
};

// The intro's logo rows and the rows of its fixed red and blue bars with their lines
// (intro/scene.cpp). The swinging green bars cross the logo's rows during part of each swing;
// a frame where none of their greens shows there has the logo as the clock leaves it.
const logo_rows = rows(105, 169);
const fixed_bar_rows = rows(390, 450);
const wave_greens = [0x00aa00, 0x55dd55];
const wave_free = (p) => {
  for (const [x, y] of pixels_of(logo_rows)) if (wave_greens.includes(colour(p, x, y))) return false;
  return true;
};

const results = [];
function expect(name, ok, detail) {
  results.push({ name, ok: !!ok, detail });
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail === undefined ? '' : ': ' + JSON.stringify(detail)}`);
}

const plan = {};
for (const line of fs.readFileSync(path.join(desktop_dir, 'plan.txt'), 'utf8').trim().split('\n')) {
  const [name, ...numbers] = line.split(' ');
  plan[name] = numbers.map((v) => (/^-?[0-9]+$/.test(v) ? Number(v) : v));
}
const [bx, by, bw, bh] = plan.page_box;
const page_region = { x: bx, y: by, w: bw + 1, h: bh + 1 };
const below_ticker = plan.ticker_strip[1] + plan.ticker_strip[3] + 1;
const issue_title = /^title: (.*)$/m.exec(fs.readFileSync(path.join(source_dir, 'assets/issue.txt'), 'utf8'))[1];
const contents = JSON.parse(fs.readFileSync(path.join(page_dir, 'vellorix-text.json'), 'utf8'));
const section = (n) => contents.sections[n - 1];
const title_of = (n) => `${section(n).name.replace(/\.$/, '')} — ${issue_title}`;
const desktop = (name) => [rgb_of(path.join(desktop_dir, `${name}-a.png`)), rgb_of(path.join(desktop_dir, `${name}-b.png`))];

// What one tab of the page offers the checks.
function tab_tools({ page, peek, wait_for }) {
  const canvas = "document.getElementById('canvas')";
  const t = { page, peek, wait_for };
  t.canvas_rect = () => peek(`(() => { const r = ${canvas}.getBoundingClientRect(); return [r.x, r.y, r.width, r.height]; })()`);
  t.backing = () => peek(`[${canvas}.width, ${canvas}.height]`);
  // The frame as the page last drew it, 800 x 600 whatever the window's size.
  t.frame = async (name) => {
    const png = Buffer.from(await peek("Module.vellorix_view.frame.toDataURL('image/png').split(',')[1]"), 'base64');
    if (name) fs.writeFileSync(path.join(desktop_dir, `${name}-web.png`), png);
    return rgb_of(png);
  };
  // The page's own screenshot of the frame at 1:1, the last one of each kind kept beside the desktop's.
  t.shot = async (name) => {
    const png = await page.screenshot({ type: 'png', clip: { x: 0, y: 0, width: 800, height: 600 } });
    if (name) fs.writeFileSync(path.join(desktop_dir, `${name}-web.png`), png);
    return rgb_of(png);
  };
  t.frame_point = async (x, y) => {
    const [left, top, width, height] = await t.canvas_rect();
    return [left + (x + 0.5) * width / 800, top + (y + 0.5) * height / 600];
  };
  t.click_frame = async (x, y) => {
    await page.mouse.move(...(await t.frame_point(x, y)));
    await page.mouse.down();
    await sleep(150);
    await page.mouse.up();
  };
  t.park = async () => page.mouse.move(...(await t.frame_point(plan.park[0], plan.park[1])));
  // How loud the sound engine plays: a tap on its node for a moment.
  t.sound_level = () => peek(`new Promise((resolve) => {
    const sound = Module.vellorix_sound, node = sound.node;
    if (!node) return resolve(-1);
    const tap = sound.context.createAnalyser();
    tap.fftSize = 2048;
    node.connect(tap);
    setTimeout(() => {
      const samples = new Float32Array(tap.fftSize);
      tap.getFloatTimeDomainData(samples);
      node.disconnect(tap);
      resolve(Math.sqrt(samples.reduce((s, v) => s + v * v, 0) / samples.length));
    }, 400);
  })`);
  // The desktop's two shots a little apart: the pixels equal in both, and in the page's two,
  // are those the clock leaves alone; at least most of the region must be such. The page may
  // run fewer frames a second than the desktop on a busy machine, so it gets a while to get
  // where the desktop's frames are. grab takes the page's picture (its screenshot or its frame).
  t.compare = async (name, regions = [page_region], grab = (n) => t.shot(n), what = name) => {
    const [d1, d2] = desktop(name);
    let found;
    for (const end = Date.now() + 10000; !found || (!found.ok && Date.now() < end);) {
      const w1 = await grab(name);
      await sleep(600);
      const w2 = await grab();
      const steady = (x, y) => colour(d1, x, y) === colour(d2, x, y) && colour(w1, x, y) === colour(w2, x, y);
      let kept = 0, all = 0, differ = 0, shown = 0;
      for (const region of regions) {
        for (const [x, y] of pixels_of(region)) if (steady(x, y)) ++kept;
        all += region.w * region.h;
        differ += differing(w1, d1, region, steady);
        shown += lit(d1, region);
      }
      const share = kept / all;
      found = { frame: w1, ok: share > 0.8 && differ === 0 && shown > 1000, steady_share: Math.round(share * 1000) / 1000, differing: differ };
    }
    if (!found.ok) await grab(`unlike-${what.replace(/[^a-z0-9]+/gi, '-')}`);
    expect(`${what}: as on the desktop`, found.ok, { steady_share: found.steady_share, differing: found.differing });
    return found.frame;
  };
  t.place = () => peek('[location.hash, document.title]');
  t.expect_place = async (what, n) => {
    const [hash, title] = await t.place();
    expect(`${what}: the address and title name section ${n}`, hash === `#${section(n).anchor}` && title === title_of(n), { hash, title });
  };
  t.started = () => wait_for("!document.getElementById('start').disabled", 30000, 'the program to load');
  t.sounding = () => wait_for('!!Module.vellorix_sound.node', 10000, 'the sound engine');
  t.ended = (ms = 5000) => wait_for("!document.getElementById('end').hidden", ms, 'the end');
  return t;
}

// The reader's run at the desktop's size and in other windows, against the desktop's frames.
async function reader_run(browser, base, outside, page_errors) {
  const t = tab_tools(await open_tab(browser, outside, page_errors));
  const { page, peek } = t;
  await page.setViewport({ width: 800, height: 600 });
  await page.goto(base + page_name, { waitUntil: 'load' });
  expect('the title names the issue', (await peek('document.title')) === issue_title, await peek('document.title'));
  await t.started();
  const label = await peek("document.getElementById('start').textContent");
  expect('the start control names the issue', label === `${issue_title} — click to start`, label);
  expect('no sound and no gesture before the start',
    (await peek('Module.vellorix_sound.context')) === null && (await peek('navigator.userActivation.hasBeenActive')) === false);
  // This browser holds back sound until a gesture, so the start's sound is the click's doing.
  expect('the browser wants a gesture for sound',
    (await peek('(() => { const c = new AudioContext(); const s = c.state; c.close(); return s; })()')) === 'suspended');

  await page.click('#start');
  await t.sounding();
  await sleep(500);
  expect('the audio context runs after the start click', (await peek('Module.vellorix_sound.context.state')) === 'running',
    await peek('Module.vellorix_sound.context.state'));
  const intro_level = await t.sound_level();
  expect('the intro tune sounds, off the main thread', intro_level > 0.001 &&
    (await peek("Module.vellorix_sound.node instanceof AudioWorkletNode")), intro_level);
  expect('1:1 in an 800 x 600 window', JSON.stringify([await t.canvas_rect(), await t.backing()]) === '[[0,0,800,600],[800,600]]',
    [await t.canvas_rect(), await t.backing()]);
  expect('no system pointer over the frame', (await peek("getComputedStyle(document.getElementById('canvas')).cursor")) === 'none');

  // The intro against the desktop's: a shot of each without the swinging bars over the logo.
  const desktop_intro = fs.readdirSync(desktop_dir).filter((f) => /^intro-\d+\.png$/.test(f))
    .map((f) => rgb_of(path.join(desktop_dir, f))).find(wave_free);
  let web_intro;
  for (let i = 0; i < 80 && !web_intro; ++i) {
    const s = await t.shot('intro');
    if (wave_free(s)) web_intro = s;
    else await sleep(40);
  }
  if (!desktop_intro || !web_intro) {
    expect('intro frames without the swinging bars over the logo', false, { desktop: !!desktop_intro, web: !!web_intro });
  } else {
    expect('the intro logo as on the desktop', differing(web_intro, desktop_intro, logo_rows) === 0 && lit(desktop_intro, logo_rows) > 1000,
      { differing: differing(web_intro, desktop_intro, logo_rows) });
    expect('the fixed bars as on the desktop', differing(web_intro, desktop_intro, fixed_bar_rows) === 0 && lit(desktop_intro, fixed_bar_rows) > 1000,
      { differing: differing(web_intro, desktop_intro, fixed_bar_rows) });
  }

  // Escape leaves the intro; the reader's tune replaces the intro's in the one engine.
  await hold(page, 'Escape');
  await t.park();
  await sleep(2500);
  const reader = await t.compare('reader');
  await t.expect_place('the reader', 1);
  const reader_level = await t.sound_level();
  expect('the reader tune sounds', reader_level > 0.001, reader_level);
  const shown_text = await peek("document.getElementById('text-shown').textContent");
  expect("the text layer holds the section's lines on screen", shown_text === section(1).lines.slice(0, 33).join('\n') &&
    (await peek('window.find(' + JSON.stringify(section(1).lines.find((l) => /[a-z]{6}/.test(l)).trim().slice(0, 20)) + ')')),
    shown_text.slice(0, 80));

  // A click in a tall window, letterboxed above and below, hits section 2's button.
  await page.setViewport({ width: 800, height: 900 });
  await sleep(300);
  const tall = await t.canvas_rect();
  expect('letterboxed in an 800 x 900 window', JSON.stringify(tall) === '[0,150,800,600]', tall);
  await t.click_frame(...plan.section_button);
  await t.park();
  await page.setViewport({ width: 800, height: 600 });
  await t.park();
  await sleep(2500);
  const section_frame = await t.compare('section', [page_region], (n) => t.shot(n), 'a click in a tall window');
  expect('the click changed the section', differing(section_frame, reader, page_region) > 1000);
  await t.expect_place('after the click', 2);
  expect('the title and the text layer follow', (await peek("document.getElementById('text-name').textContent")) === section(2).name);

  // Back and Forward step through the sections visited.
  await peek('history.back(), 0');
  await sleep(2500);
  await t.compare('reader', [page_region], (n) => t.shot(n), 'Back');
  await t.expect_place('Back', 1);
  await peek('history.forward(), 0');
  await sleep(2500);
  await t.compare('section', [page_region], (n) => t.shot(n), 'Forward');
  await t.expect_place('Forward', 2);

  // Letterboxed in a wide window, at the frame's own size; a click there hits section 1's button.
  await page.setViewport({ width: 1280, height: 720 });
  await sleep(300);
  const wide = await t.canvas_rect();
  expect('letterboxed in a 1280 x 720 window', JSON.stringify([wide, await t.backing()]) === '[[160,0,960,720],[800,600]]',
    [wide, await t.backing()]);
  await t.click_frame(...plan.first_section_button);
  await t.park();
  await page.setViewport({ width: 800, height: 600 });
  await t.park();
  await sleep(2500);
  await t.compare('reader', [page_region], (n) => t.shot(n), 'a click in a wide window');
  await hold(page, 'Tab');
  await sleep(2500);
  await t.expect_place('Tab', 2);

  // Twice the frame in each direction: the frame's pixels are whole 2 x 2 squares.
  await page.setViewport({ width: 1600, height: 1200 });
  await sleep(300);
  const big = rgb_of(await page.screenshot({ type: 'png' }));
  let uneven = 0;
  for (const [x, y] of pixels_of(page_region)) {
    const c = colour(big, 2 * x, 2 * y);
    if (c !== colour(big, 2 * x + 1, 2 * y) || c !== colour(big, 2 * x, 2 * y + 1) || c !== colour(big, 2 * x + 1, 2 * y + 1)) ++uneven;
  }
  expect('sharp at twice the size', JSON.stringify(await t.backing()) === '[1600,1200]' && big.width === 1600 && uneven === 0,
    { backing: await t.backing(), uneven });
  await page.setViewport({ width: 800, height: 600 });
  await t.park();
  await sleep(300);

  // The wheel both ways, a notch of a mouse's size a notch; a touchpad's small turns by their
  // size (forty turns of 2.5 pixels are one notch, not forty); a turn counted in lines.
  await page.mouse.wheel({ deltaY: 100 });
  await sleep(300);
  await page.mouse.wheel({ deltaY: 120 });
  await sleep(1500);
  await t.compare('wheel', [page_region], (n) => t.shot(n), 'two notches towards the reader');
  await page.mouse.wheel({ deltaY: -100 });
  await sleep(1500);
  await t.compare('wheel-back', [page_region], (n) => t.shot(n), 'a notch away');
  for (let i = 0; i < 40; ++i) await page.mouse.wheel({ deltaY: 2.5 });
  await sleep(1500);
  await t.compare('wheel', [page_region], (n) => t.shot(n), "a touchpad's hundred pixels in forty turns");
  const [park_x, park_y] = await t.frame_point(plan.park[0], plan.park[1]);
  await peek(`document.dispatchEvent(new WheelEvent('wheel', { deltaY: -3, deltaMode: 1, clientX: ${park_x}, clientY: ${park_y} })), 0`);
  await sleep(1500);
  await t.compare('wheel-back', [page_region], (n) => t.shot(n), 'three lines away');
  const top = await peek("document.getElementById('text-above').textContent.split('\\n').length");
  expect('the text layer keeps in step with the scrolling', (await peek("document.getElementById('text-shown').textContent")).split('\n')[0] ===
    section(2).lines[top], { lines_above: top });

  // A search for what the desktop searched for, typed: the page box, and the field below the
  // ticker (whose moving text could match a still frame by chance, so it is left out).
  await page.keyboard.down('Control');
  await page.keyboard.down('f');
  await sleep(150);
  await page.keyboard.up('f');
  await page.keyboard.up('Control');
  await sleep(300);
  await page.keyboard.type(plan.search.join(' '), { delay: 80 });
  await sleep(300);
  await hold(page, 'Enter');
  await sleep(2500);
  await t.compare('search', [page_region, rows(below_ticker, 599)]);
  await hold(page, 'Escape');
  await sleep(800);
  await t.compare('search-closed', [rows(below_ticker, 599)], (n) => t.shot(n), 'Escape in the search field closes it');
  expect('Escape in the search field closes only the field', (await peek("document.getElementById('end').hidden")) === true);

  // A tune key changes the tune: the engine's opening of the new one is not the first one's.
  await sleep(500);
  const before = await peek('Module.vellorix_sound.openings.length');
  await hold(page, 'F6');
  await t.wait_for(`Module.vellorix_sound.openings.length > ${before}`, 5000, "the second tune's opening");
  const tunes = await peek(`(() => {
    const o = Module.vellorix_sound.openings.filter((x) => x.of === 'module'), a = o[0].samples, b = o[o.length - 1].samples;
    const rms = (s) => Math.sqrt(s.reduce((t, v) => t + v * v, 0) / s.length);
    let diff = 0;
    for (let i = 0; i < a.length; ++i) diff += (a[i] - b[i]) ** 2;
    return { openings: o.length, first: rms(a), second: rms(b), difference: Math.sqrt(diff / a.length) };
  })()`);
  expect('F6 changes the tune: its samples differ from the first tune\'s', tunes.openings >= 2 && tunes.second > 0.001 &&
    tunes.difference > 0.25 * Math.max(tunes.first, tunes.second), tunes);

  await hold(page, 'Escape');
  await t.wait_for("!document.getElementById('end').hidden && Module.vellorix_sound.context.state === 'closed'", 5000,
    'the end after Escape, in silence');
  const again = await peek("document.getElementById('canvas').hidden && document.getElementById('again').textContent");
  expect('Escape ends the program, offering the section again', again === `Read again at ${section(2).name.replace(/\.$/, '')}`, again);

  // Reading again opens the section the reader left, after the intro as always.
  await page.click('#again');
  await page.waitForNavigation({ waitUntil: 'load' }).catch(() => {});
  await t.started();
  await page.keyboard.press('Enter');
  await t.sounding();
  expect('Enter starts it too', (await peek('Module.vellorix_sound.context.state')) === 'running');
  await sleep(300);
  await t.click_frame(400, 300);  // a click leaves the intro as Escape does
  await t.park();
  await sleep(2500);
  await t.compare('section', [page_region], (n) => t.shot(n), 'read again: the reader opens where it was left');
  // Which keys keep the browser's own meaning: the reader's are the reader's alone (F5 is a tune,
  // not a reload), the browser's (copy, zoom, Back, developer tools) stay the browser's. Tried
  // last, as the reader's act.
  const keys = [['F5', 'F5', {}, true], ['F1', 'F1', {}, true], ['Tab', 'Tab', {}, true], ['f', 'KeyF', { ctrlKey: true }, true],
    ['ArrowDown', 'ArrowDown', {}, true], ['Backspace', 'Backspace', {}, true], ['c', 'KeyC', { ctrlKey: true }, false],
    ['=', 'Equal', { ctrlKey: true }, false], ['ArrowLeft', 'ArrowLeft', { altKey: true }, false], ['F12', 'F12', {}, false],
    ['r', 'KeyR', { ctrlKey: true }, false]];
  const kept = await peek(`${JSON.stringify(keys)}.map(([key, code, mods]) => {
    const e = new KeyboardEvent('keydown', Object.assign({ key, code, bubbles: true, cancelable: true }, mods));
    document.body.dispatchEvent(e);
    document.body.dispatchEvent(new KeyboardEvent('keyup', Object.assign({ key, code, bubbles: true }, mods)));
    return e.defaultPrevented;
  })`);
  const wrong = keys.filter((k, i) => kept[i] !== k[3]).map((k) => `${k[2].ctrlKey ? 'Ctrl+' : k[2].altKey ? 'Alt+' : ''}${k[0]}`);
  expect("the reader's keys are its own, the browser's stay the browser's", wrong.length === 0, wrong);

  await t.click_frame(...plan.quit_button);
  let ended = true;
  await t.ended().catch(() => { ended = false; });
  expect('the quit cross ends the program', ended);
  await page.close();
}

// A link to a section: opened in a fresh tab, the intro plays and the reader opens there.
async function link_run(browser, base, outside, page_errors) {
  const t = tab_tools(await open_tab(browser, outside, page_errors));
  await t.page.setViewport({ width: 800, height: 600 });
  await t.page.goto(`${base}${page_name}#${section(2).anchor}`, { waitUntil: 'load' });
  await t.started();
  await t.page.click('#start');
  await t.sounding();
  await sleep(1000);
  expect('a link still opens the intro', (await t.peek('document.title')) === issue_title);
  await hold(t.page, 'Escape');
  await t.park();
  await sleep(2500);
  await t.compare('section', [page_region], (n) => t.shot(n), 'a link to section 2');
  await t.expect_place('the link', 2);
  await t.page.close();
}

// A phone: taps, a swipe and the page's own controls on a touch screen, lying down and standing.
async function phone_run(browser, base, outside, page_errors) {
  const context = await browser.createBrowserContext();
  const t = tab_tools(await open_tab(context, outside, page_errors));
  const { page, peek } = t;
  await page.emulate({ viewport: { width: 667, height: 375, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true },
    userAgent: 'Mozilla/5.0 (Linux; Android 13) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Mobile Safari/537.36' });
  await page.goto(base + page_name, { waitUntil: 'load' });
  await t.started();
  await page.tap('#start');
  await t.sounding();
  expect('a tap starts it with its sound', (await peek('Module.vellorix_sound.context.state')) === 'running');
  await sleep(800);
  // A tap leaves the program's pointer where it touched; the desktop's frames have it parked.
  const tap = async (x, y) => page.touchscreen.tap(...(await t.frame_point(x, y)));
  const park = async () => {
    await sleep(300);
    await tap(plan.park[0], plan.park[1]);
  };
  await tap(400, 300);  // leaves the intro
  await park();
  await sleep(2500);
  await t.compare('reader', [page_region], t.frame, 'a tap leaves the intro');
  const controls = await peek("getComputedStyle(document.getElementById('controls')).display");
  expect("the page's controls show on a touch screen", controls === 'flex', controls);
  await tap(...plan.section_button);
  await park();
  await sleep(2500);
  await t.compare('section', [page_region], t.frame, "a tap on section 2's button");

  const press = async (name) => {
    await page.tap(`#controls [data-press="${name}"]`);
    await sleep(2000);
  };
  await press('next');
  await t.expect_place("the page's next-section control", 3);
  await press('previous');
  await t.expect_place("the page's previous-section control", 2);

  // A finger moved by notches' worth of frame pixels, and a half more: the text follows it.
  const swipe = async (notches) => {
    const [x, y] = await t.frame_point(400, 360);
    const [, , , height] = await t.canvas_rect();
    const distance = (notches * 36 * height) / 600;
    await page.touchscreen.touchStart(x, y);
    for (let i = 1; i <= 10; ++i) {
      await page.touchscreen.touchMove(x, y + (distance * i) / 10);
      await sleep(30);
    }
    await page.touchscreen.touchEnd();
    await park();
    await sleep(1500);
  };
  await swipe(-2.5);
  await t.compare('wheel', [page_region], t.frame, 'a swipe up scrolls two notches, following the finger');
  await swipe(1.5);
  await t.compare('wheel-back', [page_region], t.frame, 'a swipe down one notch back');

  await press('search');
  expect('the search control opens a field for the screen keyboard', (await peek("document.activeElement.id")) === 'search-text');
  await page.type('#search-text', plan.search.join(' '), { delay: 80 });
  await sleep(300);
  await page.keyboard.press('Enter');
  await sleep(2500);
  await t.compare('search', [page_region, rows(below_ticker, 599)], t.frame, 'a search typed in the page\'s field');
  await page.tap('#search-close');
  await sleep(800);
  await t.compare('search-closed', [rows(below_ticker, 599)], t.frame, "the field's close control closes the reader's field");

  // Standing up: the frame fills the width, and the page says it is larger lying down.
  await page.emulate({ viewport: { width: 375, height: 667, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
    userAgent: 'Mozilla/5.0 (Linux; Android 13) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Mobile Safari/537.36' });
  await sleep(500);
  const standing = await t.canvas_rect();
  const turn = await peek("getComputedStyle(document.getElementById('turn')).display !== 'none' && document.getElementById('turn').textContent");
  expect('standing, the frame fills the width and the page says to turn the phone', standing[2] === 375 && !!turn, { standing, turn });
  await press('leave');
  let ended = true;
  await t.ended().catch(() => { ended = false; });
  expect("the page's leave control ends the reader", ended);
  await context.close();
}

// The page says what went wrong when it cannot run: no WebAssembly, or code that does not come;
// and shows the code arriving while it does.
async function loading_runs(browser, page_dir_base, outside, page_errors) {
  const cases = [
    { name: 'without WebAssembly', setup: (page) => page.evaluateOnNewDocument(() => { delete window.WebAssembly; }),
      message: /no WebAssembly/ },
    { name: 'with the code answering 404', refuse: (n) => (/^vellorix\.wasm/.test(n) ? 404 : 0),
      message: /vellorix\.wasm\.gz answered 404.*vellorix\.wasm answered 404/ },
    { name: "with the program's script answering 500", refuse: (n) => (n === 'vellorix.js' ? 500 : 0), message: /vellorix\.js answered 500/ },
  ];
  for (const c of cases) {
    const server = await serve(page_dir, [], { refuse: c.refuse });
    const context = await browser.createBrowserContext();
    const t = tab_tools(await open_tab(context, outside, []));
    if (c.setup) await c.setup(t.page);
    await t.page.goto(`http://127.0.0.1:${server.address().port}/${page_name}`, { waitUntil: 'load' });
    let shown = '';
    await t.wait_for("!document.getElementById('failure').hidden", 10000, 'a message').catch(() => {});
    shown = await t.peek("document.getElementById('failure').hidden ? '' : document.getElementById('failure').textContent");
    const start_gone = await t.peek("document.getElementById('start').hidden");
    expect(`a message ${c.name}`, c.message.test(shown) && start_gone, shown);
    await context.close();
    server.stop();
  }
  // A slow network: the start control says how much of the code has come.
  const server = await serve(page_dir, [], { slow: (n) => (/\.wasm/.test(n) ? 100 : 0) });
  const context = await browser.createBrowserContext();
  const t = tab_tools(await open_tab(context, outside, page_errors));
  await t.page.goto(`http://127.0.0.1:${server.address().port}/${page_name}`, { waitUntil: 'domcontentloaded' });
  const seen = [];
  for (let i = 0; i < 100 && !(await t.peek("!document.getElementById('start').disabled")); ++i) {
    seen.push(await t.peek("[document.getElementById('start').textContent, document.getElementById('progress').value]"));
    await sleep(50);
  }
  const midway = seen.find(([label, share]) => /^Loading the magazine: [0-9,]+ of [0-9,]+ kB$/.test(label) && share > 0 && share < 1);
  expect('while the code arrives the page shows how much of it has', !!midway, midway || seen.slice(-3));
  await t.started();
  expect('and then the start control', (await t.peek("document.getElementById('start').textContent")) === `${issue_title} — click to start`);
  await context.close();
  server.stop();
}

// Two tabs of the page: the one started last plays, the other pauses; a hidden one pauses too.
async function tabs_run(browser, base, outside, page_errors) {
  const context = await browser.createBrowserContext();
  const first = tab_tools(await open_tab(context, outside, page_errors));
  const second = tab_tools(await open_tab(context, outside, page_errors));
  for (const t of [first, second]) {
    await t.page.bringToFront();
    await t.page.goto(base + page_name, { waitUntil: 'load' });
    await t.started();
    await t.page.click('#start');
    await t.sounding();
    await sleep(800);
  }
  const state = (t) => t.peek('Module.vellorix_sound.context.state');
  const states = [await state(first), await state(second)];
  expect('a second tab does not play over the first', states[0] === 'suspended' && states[1] === 'running', states);
  const cdp = await second.page.createCDPSession();
  await cdp.send('Emulation.setFocusEmulationEnabled', { enabled: false });
  await cdp.send('Page.setWebLifecycleState', { state: 'frozen' }).catch(() => {});
  await second.peek("Object.defineProperty(document, 'hidden', { value: true, configurable: true }), document.dispatchEvent(new Event('visibilitychange')), 0")
    .catch(() => {});
  await cdp.send('Page.setWebLifecycleState', { state: 'active' }).catch(() => {});
  await sleep(300);
  const hidden = await state(second);
  await second.peek("Object.defineProperty(document, 'hidden', { value: false, configurable: true }), document.dispatchEvent(new Event('visibilitychange')), 0");
  await sleep(300);
  expect('a hidden tab pauses its sound and plays again when shown', hidden === 'suspended' && (await state(second)) === 'running',
    [hidden, await state(second)]);
  await context.close();
}

// Once read, the page reads again with the network gone; it can be installed, and has an icon
// and a description.
async function offline_run(browser, outside, page_errors) {
  const served = [];
  const server = await serve(page_dir, served);
  const base = `http://127.0.0.1:${server.address().port}/`;
  // Not in a private window, where browsers install nothing.
  const t = tab_tools(await open_tab(browser, outside, page_errors, { intercept: false }));
  await t.page.setViewport({ width: 800, height: 600 });
  await t.page.goto(base + page_name, { waitUntil: 'load' });
  await t.started();
  await t.wait_for("navigator.serviceWorker.controller !== null || navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)", 10000, 'the service worker');
  const cdp = await t.page.createCDPSession();
  const installable = await cdp.send('Page.getInstallabilityErrors');
  expect('the page can be installed', installable.installabilityErrors.length === 0, installable.installabilityErrors);
  const meta = await t.peek(`[document.querySelector('meta[name=description]').content, document.querySelector('link[rel=icon]').href,
    getComputedStyle(document.body).backgroundColor]`);
  const icon = await t.peek(`fetch('vellorix.png').then((r) => r.blob()).then((b) => createImageBitmap(b)).then((i) => [i.width, i.height])`);
  expect('an icon, the desktop entry\'s, and a description', /monthly chart magazine/.test(meta[0]) && JSON.stringify(icon) === '[64,64]', { meta, icon });
  server.stop();
  await sleep(200);
  await t.page.reload({ waitUntil: 'load' });
  let read = true;
  await t.started().catch(() => { read = false; });
  if (read) {
    await t.page.click('#start');
    await sleep(1500);
    await hold(t.page, 'Escape');
    await t.park();
    await sleep(2500);
    await t.compare('reader', [page_region], (n) => t.shot(n), 'offline, the page reads as before');
  } else {
    expect('offline, the page reads as before', false, await t.peek('document.body.innerText').catch(() => ''));
  }
  await t.page.close();
}

async function main() {
  const served = [];
  const server = await serve(page_dir, served);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const outside = [];
  const page_errors = [];
  let close;
  try {
    let browser;
    ({ browser, close } = await launch_browser());
    for (const [name, run] of [['the reader', () => reader_run(browser, base, outside, page_errors)],
      ['a link', () => link_run(browser, base, outside, page_errors)],
      ['a phone', () => phone_run(browser, base, outside, page_errors)],
      ['loading', () => loading_runs(browser, base, outside, page_errors)],
      ['two tabs', () => tabs_run(browser, base, outside, page_errors)],
      ['offline', () => offline_run(browser, outside, page_errors)]]) {
      try {
        await run();
      } catch (e) {
        expect(`${name}: ran through`, false, String((e && e.stack) || e));
      }
    }
  } finally {
    if (close) await close();
    server.stop();
  }
  expect('no request left this machine', outside.length === 0, outside);
  expect('no errors in the page', page_errors.length === 0, page_errors);
  const first = new Map();
  for (const s of served) if (s.status === 200 && !first.has(s.name)) first.set(s.name, s.bytes);
  const first_load = [...first.values()].reduce((a, b) => a + b, 0);
  expect(`the page loads ${first_load} bytes, under ${size_limit}`, first_load < size_limit && served.every((s) => s.status === 200 || s.status === 304),
    [...first].map(([n, b]) => `${n} ${b}`));
  const failed = results.filter((r) => !r.ok).length;
  console.log(`web: ${results.length - failed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main();
