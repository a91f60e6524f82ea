// Keeps the page working offline: each version's files in one cache named after the version, served
// from that cache (a catalogue once a language asked for it); a new version waits until the page asks it to take over.
"use strict";
const VERSION = "@PELMORA_SITE_VERSION@";
// Named after their contents: whatever copy the browser keeps under such a name is this version's.
const NAMED = @PELMORA_SITE_NAMED_FILES@;
// Under names every version shares: fetched past the browser's HTTP cache, so no file of another
// version slips in.
const PLAIN = @PELMORA_SITE_PLAIN_FILES@;

// The two builds of the module: the one this browser runs (with WebAssembly's vectors where it
// validates them, as the page's loader chooses) is kept, the other is not fetched.
const UNUSED_MODULE = @PELMORA_SITE_SIMD_TEST@ ? "@PELMORA_SITE_PLAIN_MODULE@" : "@PELMORA_SITE_SIMD_MODULE@";

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(VERSION).then((cache) =>
    cache.addAll([...NAMED.filter((f) => f !== UNUSED_MODULE).map((f) => new Request(f)),
                  ...PLAIN.map((f) => new Request(f, { cache: "reload" }))])));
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
  // A catalogue is fetched when a language needs it, and kept in this version's cache from then on.
  const catalogue = url.pathname.includes("/locale/");
  event.respondWith(caches.open(VERSION).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(catalogue ? new Request(event.request, { cache: "reload" }) : event.request)
      .then((response) => {
        if (catalogue && response.ok) cache.put(event.request, response.clone());
        return response;
      }))));
});
