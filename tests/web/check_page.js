// SPDX-License-Identifier: GPL-2.0-or-later
// End-to-end check of the web edition in Debian's headless Chromium through puppeteer-core: the
// page is served from loopback and every request that would leave it is refused and reported;
// the start control starts the program with its sound; the frames it shows are compared with the
// desktop program's (tests/web/desktop_frames.sh) in regions that do not depend on the clock; a
// click, a key and the wheel do what they do on the desktop; the page scales and letterboxes the
// frame, and Escape or the quit cross end the program with the page's farewell.
//
//   node tests/web/check_page.js PAGE_DIR DESKTOP_FRAMES_DIR SOURCE_DIR
//   CHROMIUM=/path/to/chromium to use another browser
'use strict';
const child_process = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [page_dir, desktop_dir, source_dir] = process.argv.slice(2).map((p) => path.resolve(p));
const page_name = 'vellorix.html';
const size_limit = 6 * 1024 * 1024;  // what the page loads, all told
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The page folder on loopback; every file served is written down with its size.
function serve(served) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname).replace(/^\/+/, '');
    const file = path.join(page_dir, name);
    if (!file.startsWith(page_dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      served.push({ name, bytes: 0, status: 404 });
      res.writeHead(404).end();
      return;
    }
    served.push({ name, bytes: fs.statSync(file).size, status: 200 });
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function find_chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir, 'chromium');
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

const is_local = (url) => {
  if (/^(data|blob|about):/.test(url)) return true;
  const u = new URL(url);
  return u.protocol === 'http:' && ['127.0.0.1', 'localhost', '[::1]'].includes(u.hostname);
};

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

async function main() {
  const plan = {};
  for (const line of fs.readFileSync(path.join(desktop_dir, 'plan.txt'), 'utf8').trim().split('\n')) {
    const [name, ...numbers] = line.split(' ');
    plan[name] = numbers.map((v) => (/^-?[0-9]+$/.test(v) ? Number(v) : v));
  }
  const [bx, by, bw, bh] = plan.page_box;
  const page_region = { x: bx, y: by, w: bw + 1, h: bh + 1 };
  const issue_title = /^title: (.*)$/m.exec(fs.readFileSync(path.join(source_dir, 'assets/issue.txt'), 'utf8'))[1];

  const served = [];
  const server = await serve(served);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vellorix-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`, '--window-size=800,600',
  ];
  // Chromium will not start as root without it; only then.
  if (process.getuid?.() === 0) args.push('--no-sandbox');

  const results = [];
  const expect = (name, ok, detail) => {
    results.push({ name, ok: !!ok, detail });
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail === undefined ? '' : ': ' + JSON.stringify(detail)}`);
  };
  const outside = [];
  const page_errors = [];
  let browser;
  try {
    browser = await puppeteer.launch({
      executablePath: find_chromium(), ignoreDefaultArgs: true, args: [...args, 'about:blank'], headless: true,
      pipe: true, defaultViewport: null,
    });
    const page = (await browser.pages())[0] || (await browser.newPage());
    await page.setViewport({ width: 800, height: 600 });
    page.on('console', (m) => { if (m.type() === 'error') page_errors.push(m.text()); });
    page.on('pageerror', (e) => page_errors.push(e.message));
    await page.setRequestInterception(true);
    page.on('request', (req) => {
      if (is_local(req.url())) return req.continue();
      outside.push(req.url());
      return req.abort('blockedbyclient');
    });
    // Every read goes through the DevTools protocol with the user gesture off: puppeteer's own
    // evaluate counts as a gesture, which would unlock the sound before the click.
    const cdp = await page.createCDPSession();
    const peek = async (expression) => {
      const r = await cdp.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true, userGesture: false });
      if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
      return r.result.value;
    };
    const wait_for = async (expression, ms, what) => {
      for (const end = Date.now() + ms; !(await peek(expression)); await sleep(50)) {
        if (Date.now() > end) throw new Error(`waited ${ms} ms for ${what}`);
      }
    };
    const canvas = "document.getElementById('canvas')";
    const canvas_rect = () => peek(`(() => { const r = ${canvas}.getBoundingClientRect(); return [r.x, r.y, r.width, r.height]; })()`);
    const backing = () => peek(`[${canvas}.width, ${canvas}.height]`);
    // The frame as the page shows it; the last one of each kind stays beside the desktop's.
    const shot = async (name) => {
      const png = await page.screenshot({ type: 'png', clip: { x: 0, y: 0, width: 800, height: 600 } });
      if (name) fs.writeFileSync(path.join(desktop_dir, `${name}-web.png`), png);
      return rgb_of(png);
    };
    const hold = async (key) => {
      await page.keyboard.down(key);
      await sleep(250);  // across several frames: a tap between two frames counts for nothing
      await page.keyboard.up(key);
    };
    const frame_point = (x, y, [left, top, width, height]) => [left + (x + 0.5) * width / 800, top + (y + 0.5) * height / 600];
    const park = async () => page.mouse.move(plan.park[0] + 0.5, plan.park[1] + 0.5);
    // How loud the open audio device plays: a tap on its node for a moment.
    const sound_level = () => peek(`new Promise((resolve) => {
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
    // where the desktop's frames are.
    const compare_with_desktop = async (name, regions = [page_region]) => {
      const d1 = rgb_of(path.join(desktop_dir, `${name}-a.png`)), d2 = rgb_of(path.join(desktop_dir, `${name}-b.png`));
      let found;
      for (const end = Date.now() + 10000; !found || (!found.ok && Date.now() < end);) {
        const w1 = await shot(name);
        await sleep(600);
        const w2 = await shot();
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
      expect(`${name}: as on the desktop`, found.ok, { steady_share: found.steady_share, differing: found.differing });
      return found.frame;
    };

    await page.goto(base + page_name, { waitUntil: 'load' });
    expect('the title names the issue', (await peek('document.title')) === issue_title, await peek('document.title'));
    await wait_for("!document.getElementById('start').disabled", 30000, 'the program to load');
    const label = await peek("document.getElementById('start').textContent");
    expect('the start control names the issue', label === `${issue_title} — click to start`, label);
    expect('no sound and no gesture before the start',
      (await peek('Module.vellorix_sound.context')) === null && (await peek('navigator.userActivation.hasBeenActive')) === false);
    // This browser holds back sound until a gesture, so the start's sound is the click's doing.
    expect('the browser wants a gesture for sound',
      (await peek('(() => { const c = new AudioContext(); const s = c.state; c.close(); return s; })()')) === 'suspended');

    await page.click('#start');
    await wait_for("!!Module.vellorix_sound.node", 10000, 'the intro tune');
    await sleep(500);
    expect('the audio context runs after the start click', (await peek('Module.vellorix_sound.context.state')) === 'running',
      await peek('Module.vellorix_sound.context.state'));
    const intro_level = await sound_level();
    expect('the intro tune sounds', intro_level > 0.001, intro_level);
    expect('1:1 in an 800 x 600 window', JSON.stringify([await canvas_rect(), await backing()]) === '[[0,0,800,600],[800,600]]',
      [await canvas_rect(), await backing()]);
    expect('no system pointer over the frame', (await peek(`getComputedStyle(${canvas}).cursor`)) === 'none');

    // The intro against the desktop's: a shot of each without the swinging bars over the logo.
    const desktop_intro = fs.readdirSync(desktop_dir).filter((f) => /^intro-\d+\.png$/.test(f))
      .map((f) => rgb_of(path.join(desktop_dir, f))).find(wave_free);
    let web_intro;
    for (let i = 0; i < 80 && !web_intro; ++i) {
      const s = await shot('intro');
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

    // Escape leaves the intro; the reader's tune replaces the intro's on the one audio output.
    await hold('Escape');
    await park();
    await sleep(2500);
    const reader = await compare_with_desktop('reader');
    expect('the audio context runs in the reader', (await peek('Module.vellorix_sound.context.state')) === 'running');
    const reader_level = await sound_level();
    expect('the reader tune sounds', reader_level > 0.001, reader_level);

    // Letterboxed in a wide window, at the frame's own size; a click there still hits section 2's button.
    await page.setViewport({ width: 1280, height: 720 });
    await sleep(300);
    const wide = await canvas_rect();
    expect('letterboxed in a 1280 x 720 window', JSON.stringify([wide, await backing()]) === '[[160,0,960,720],[800,600]]',
      [wide, await backing()]);
    await page.mouse.move(...frame_point(plan.section_button[0], plan.section_button[1], wide));
    await page.mouse.down();
    await sleep(150);
    await page.mouse.up();
    await page.mouse.move(...frame_point(plan.park[0], plan.park[1], wide));
    await page.setViewport({ width: 800, height: 600 });
    await park();
    await sleep(2500);
    const section = await compare_with_desktop('section');
    expect('the click changed the section', differing(section, reader, page_region) > 1000, differing(section, reader, page_region));

    // Twice the frame in each direction: the frame's pixels are whole 2 x 2 squares.
    await page.setViewport({ width: 1600, height: 1200 });
    await sleep(300);
    const big = rgb_of(await page.screenshot({ type: 'png' }));
    let uneven = 0;
    for (const [x, y] of pixels_of(page_region)) {
      const c = colour(big, 2 * x, 2 * y);
      if (c !== colour(big, 2 * x + 1, 2 * y) || c !== colour(big, 2 * x, 2 * y + 1) || c !== colour(big, 2 * x + 1, 2 * y + 1)) ++uneven;
    }
    expect('sharp at twice the size', JSON.stringify(await backing()) === '[1600,1200]' && big.width === 1600 && uneven === 0,
      { backing: await backing(), uneven });
    await page.setViewport({ width: 800, height: 600 });
    await park();
    await sleep(300);

    await page.mouse.wheel({ deltaY: 100 });  // one notch towards the user
    await sleep(1500);
    const wheel = await compare_with_desktop('wheel');
    expect('the wheel scrolled the page', differing(wheel, section, page_region) > 1000);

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
    await hold('Enter');
    await sleep(2500);
    const below_ticker = plan.ticker_strip[1] + plan.ticker_strip[3] + 1;
    await compare_with_desktop('search', [page_region, rows(below_ticker, 599)]);
    await hold('Escape');
    await sleep(500);
    expect('Escape in the search field closes only the field', (await peek("document.getElementById('end').hidden")) === true);

    await hold('Escape');
    await wait_for("!document.getElementById('end').hidden && Module.vellorix_sound.context.state === 'closed'", 5000,
      'the end after Escape, in silence');
    expect('Escape ends the program with the farewell',
      (await peek(`${canvas}.hidden && document.getElementById('end').textContent`)) === 'The end — reload to read again');

    // Once more, ended by the quit cross this time.
    await page.reload({ waitUntil: 'load' });
    await wait_for("!document.getElementById('start').disabled", 30000, 'the program to load again');
    await page.keyboard.press('Enter');
    await wait_for("!!Module.vellorix_sound.node", 10000, 'the intro tune after Enter');
    expect('Enter starts it too', (await peek('Module.vellorix_sound.context.state')) === 'running');
    await sleep(300);
    await page.mouse.move(400, 300);
    await page.mouse.down();  // a click leaves the intro as Escape does
    await sleep(150);
    await page.mouse.up();
    await sleep(1500);
    await hold('F6');  // the second tune, on the same audio output
    await sleep(500);
    const tune_level = await sound_level();
    expect('after a tune key the reader still sounds', tune_level > 0.001, tune_level);
    await page.mouse.move(plan.quit_button[0] + 0.5, plan.quit_button[1] + 0.5);
    await page.mouse.down();
    await sleep(150);
    await page.mouse.up();
    let ended = true;
    try {
      await wait_for("!document.getElementById('end').hidden", 5000, 'the end after the cross');
    } catch (e) {
      ended = false;
    }
    expect('the quit cross ends the program', ended);
  } catch (e) {
    expect('the page ran through', false, String((e && e.stack) || e));
  } finally {
    if (browser) await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  expect('no request left this machine', outside.length === 0, outside);
  expect('no errors in the page', page_errors.length === 0, page_errors);
  const loaded = served.filter((s) => s.status === 200);
  const names = [...new Set(loaded.map((s) => s.name))].sort();
  const first_load = names.map((n) => loaded.find((s) => s.name === n).bytes).reduce((a, b) => a + b, 0);
  expect(`the page loads ${first_load} bytes, under ${size_limit}`, first_load < size_limit && served.every((s) => s.status === 200),
    served.map((s) => `${s.name} ${s.status} ${s.bytes}`).filter((v, i, all) => all.indexOf(v) === i));
  const failed = results.filter((r) => !r.ok).length;
  console.log(`web: ${results.length - failed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main();
