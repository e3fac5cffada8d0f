// SPDX-License-Identifier: GPL-2.0-or-later
// The page's service worker: once the page has been read, it reads again without the network.
// Every file the page loads is kept in a cache named after the issue and a digest of the files
// (@VELLORIX_PAGE_VERSION@), which the build writes in here; the files are served from it first.
// A new issue, or a rebuilt one, is a new worker: the browser fetches this file on every visit,
// finds it changed, keeps the new files in a new cache and drops the old one, so the visit after
// next reads the new issue (the page reloads at once when the reader has not started yet).
'use strict';
const version = 'vellorix-@VELLORIX_PAGE_VERSION@';
const files = [@VELLORIX_PAGE_FILES@];

// Fetched past the browser's own cache's freshness (a server that answers "not modified" sends
// nothing twice), so a new issue never keeps an old file.
self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(version)
    .then(function (cache) { return cache.addAll(files.map(function (f) { return new Request(f, { cache: 'no-cache' }); })); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys()
    .then(function (names) {
      return Promise.all(names.filter(function (n) { return n.startsWith('vellorix-') && n !== version; })
        .map(function (n) { return caches.delete(n); }));
    })
    .then(function () { return self.clients.claim(); }));
});

// The page's own files from the cache (its address's hash and query aside), anything else as
// the network has it.
self.addEventListener('fetch', function (event) {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(version).then(function (cache) {
    return cache.match(request, { ignoreSearch: true }).then(function (kept) { return kept || fetch(request); });
  }));
});
