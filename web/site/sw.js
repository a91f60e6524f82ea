// Keeps the page working offline: the site's files are cached on install and served from the cache first.
"use strict";
const VERSION = "@PELMORA_SITE_VERSION@";
const FILES = ["./", "index.html", "pelmora.css", "play.js", "app.js", "texts.js", "layout.js", "dialog.js", "input.js", "pelmora.js", "pelmora.wasm", "manifest.webmanifest",
               "icon.svg", "icon-192.png", "locale/LINGUAS", "locale/en.mo", "locale/de.mo", "locale/fr.mo", "locale/es.mo"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(VERSION).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n !== VERSION).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== location.origin) return;
  event.respondWith(caches.open(VERSION).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
