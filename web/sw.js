// Keeps every file of the game so that it starts with the network off after one visit. The build
// (scripts/web_site.py) fills in the file list and a version that changes with any file.
'use strict';

const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'sparkle-house-' + VERSION;
// A name with its content's hash in it is the same file in every version that has it.
const CONTENT_NAMED = /\.[0-9a-f]{16}\.[a-z]+$/;

// A new version never takes a file the browser's HTTP cache may hold from an older build: a file
// named by its content is the same wherever it comes from (an older copy has it, or the visit
// that installs this worker has just loaded it); any other is asked again of the server, which
// answers "not modified" when it is.
async function fill() {
  const cache = await caches.open(CACHE);
  await Promise.all(FILES.map(async (file) => {
    const named = CONTENT_NAMED.test(file);
    if (named) {
      const kept = await caches.match(file);
      if (kept) return cache.put(file, kept);
    }
    const response = await fetch(new Request(file, { cache: named ? 'default' : 'no-cache' }));
    if (!response.ok) throw new Error(file + ': ' + response.status);
    return cache.put(file, response);
  }));
}

self.addEventListener('install', (event) => {
  event.waitUntil(fill().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('sparkle-house-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The kept copy first (the address's options do not change the file); the network for the rest.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});
