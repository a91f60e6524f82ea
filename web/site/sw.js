// Keeps the page working offline: each version's files in one cache named after the version, served
// only from that cache; a new version waits until the page asks it to take over.
"use strict";
const VERSION = "@PELMORA_SITE_VERSION@";
const FILES = @PELMORA_SITE_FILES@;

self.addEventListener("install", (event) => {
  // Past the browser's HTTP cache, so no file of another version slips in.
  event.waitUntil(caches.open(VERSION).then((cache) =>
    cache.addAll(FILES.map((f) => new Request(f, { cache: "reload" })))));
});

// The page's Reload key on the "A new version is ready" notice.
self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("pelmora-") && n !== VERSION).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== location.origin) return;
  event.respondWith(caches.open(VERSION).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
