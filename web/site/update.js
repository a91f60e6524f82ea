// Offline use and updates: registers the service worker once the first frame is shown, and offers a
// waiting new version in one line with a Reload key that switches to it at once.
"use strict";

(function () {
  if (!("serviceWorker" in navigator) || location.protocol === "file:" || new URLSearchParams(location.search).has("test"))
    return;
  let reloading = false;

  function offer(worker) {
    if (document.getElementById("update")) return;
    const notice = document.createElement("div");
    notice.id = "update";
    notice.setAttribute("role", "status");
    const text = document.createElement("span");
    text.textContent = "A new version is ready";
    const reload = document.createElement("button");
    reload.type = "button";
    reload.id = "update-reload";
    reload.textContent = "Reload";
    reload.addEventListener("click", () => {
      reload.disabled = true;
      worker.postMessage("take-over");
    });
    notice.append(text, reload);
    document.body.append(notice);
  }

  function watch(registration) {
    // A version already waiting from an earlier visit, or one that finishes installing now.
    if (registration.waiting && navigator.serviceWorker.controller) offer(registration.waiting);
    registration.addEventListener("updatefound", () => {
      const worker = registration.installing;
      if (!worker) return;
      worker.addEventListener("statechange", () => {
        if (worker.state === "installed" && navigator.serviceWorker.controller) offer(worker);
      });
    });
  }

  // The new version has taken over: reload once, so every file comes from its cache.
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (!reloading && document.getElementById("update")) {
      reloading = true;
      location.reload();
    }
  });

  function register() {
    navigator.serviceWorker.register("sw.js").then(watch)
      .catch((e) => console.warn("pelmora: no offline use: " + e.message));
  }
  if (window.pelmora && window.pelmora.ready) register();
  else document.addEventListener("pelmora-ready", register, { once: true });
})();
