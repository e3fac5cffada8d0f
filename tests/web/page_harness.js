// SPDX-License-Identifier: GPL-2.0-or-later
// What the web check and the page's measurements share: the page folder served from loopback
// (every file written down with its size and status, a Content-Length as any static server
// sends), Debian's headless Chromium launched with a private profile, every request that would
// leave the machine refused, and reads through the DevTools protocol that are no user gesture.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.txt': 'text/plain; charset=utf-8',
};
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The folder on loopback, as a plain static server serves it: a Content-Length, a Last-Modified
// and "not modified" for a copy still current. Options: refuse(name) may answer a status of its
// own for a file (a missing one, a broken server) instead; slow(name) the milliseconds to wait
// between the file's 16 kB pieces. stop() ends it and every connection, as a network gone.
function serve(page_dir, served, { refuse = () => 0, slow = () => 0 } = {}) {
  const sockets = new Set();
  const server = http.createServer(async (req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname).replace(/^\/+/, '');
    const file = path.join(page_dir, name);
    const status = refuse(name) || (!file.startsWith(page_dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile() ? 404 : 200);
    if (status !== 200) {
      served.push({ name, bytes: 0, status });
      res.writeHead(status, { 'Content-Type': 'text/html' }).end(`<h1>${status}</h1>`);
      return;
    }
    const stat = fs.statSync(file);
    const modified = new Date(Math.floor(stat.mtimeMs / 1000) * 1000);
    const since = Date.parse(req.headers['if-modified-since'] || '');
    if (!Number.isNaN(since) && since >= modified.getTime()) {
      served.push({ name, bytes: 0, status: 304 });
      res.writeHead(304).end();
      return;
    }
    const bytes = req.method === 'HEAD' ? 0 : stat.size;
    served.push({ name, bytes, status });
    res.writeHead(200, {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Content-Length': stat.size,
      'Last-Modified': modified.toUTCString(),
    });
    if (req.method === 'HEAD') return res.end();
    const pause = slow(name);
    if (!pause) return fs.createReadStream(file).pipe(res);
    const data = fs.readFileSync(file);
    for (let at = 0; at < data.length && !res.destroyed; at += 16384) {
      res.write(data.subarray(at, at + 16384));
      await sleep(pause);
    }
    res.end();
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  server.stop = () => {
    server.close();
    for (const socket of sockets) socket.destroy();
  };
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

// A browser with a profile of its own, removed by close().
async function launch_browser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vellorix-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`, '--window-size=800,600',
  ];
  // Chromium will not start as root without it; only then.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: find_chromium(), ignoreDefaultArgs: true, args: [...args, 'about:blank'], headless: true,
    pipe: true, defaultViewport: null,
  });
  const close = async () => {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// A tab that refuses and notes every request leaving the machine, notes the page's errors, and
// reads through its own DevTools session with the user gesture off: puppeteer's own evaluate
// counts as a gesture, which would unlock the sound before the click.
async function open_tab(browser, outside, page_errors, options) {
  const page = await browser.newPage();
  return watch_tab(page, outside, page_errors, options);
}

// The same for a tab already open. Refusing requests takes interception, which keeps the page's
// service worker out of the way; a tab that needs the worker only notes them (intercept false).
async function watch_tab(page, outside, page_errors, { intercept = true } = {}) {
  page.on('console', (m) => { if (m.type() === 'error') page_errors.push(m.text()); });
  page.on('pageerror', (e) => page_errors.push(e.message));
  if (intercept) {
    await page.setRequestInterception(true);
    page.on('request', (req) => {
      if (is_local(req.url())) return req.continue();
      outside.push(req.url());
      return req.abort('blockedbyclient');
    });
  } else {
    page.on('request', (req) => { if (!is_local(req.url())) outside.push(req.url()); });
  }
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
  return { page, cdp, peek, wait_for };
}

// Holds a key across several frames: a tap between two frames counts for nothing.
async function hold(page, key) {
  await page.keyboard.down(key);
  await sleep(250);
  await page.keyboard.up(key);
}

module.exports = { serve, launch_browser, open_tab, watch_tab, hold, sleep };
