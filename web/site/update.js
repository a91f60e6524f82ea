// Offline use and updates: registers the service worker once the first frame is shown, and offers a
// waiting new version in one line with a Reload key that switches to it at once.
"use strict";

(function () {
  if (!("serviceWorker" in navigator) || location.protocol === "file:" || new URLSearchParams(location.search).has("test"))
    return;
  let reloading = false;

  function offer(worker) {
    if (document.getElementById("update")) return;
    // In the page's language (the catalogue's texts, applied again should it load later), over
    // the picture's foot: never over its top line (Level, Score), inside the safe area.
    const t = window.Pelmora && window.Pelmora.texts ? window.Pelmora.texts.t : (name) => name;
    const notice = document.createElement("div");
    notice.id = "update";
    notice.setAttribute("role", "status");
    const text = document.createElement("span");
    text.dataset.text = "newVersion";
    text.textContent = t("newVersion") === "newVersion" ? "A new version is ready" : t("newVersion");
    const reload = document.createElement("button");
    reload.type = "button";
    reload.id = "update-reload";
    reload.dataset.text = "reload";
    reload.textContent = t("reload") === "reload" ? "Reload" : t("reload");
    reload.addEventListener("click", () => {
      reload.disabled = true;
      worker.postMessage("take-over");
    });
    notice.append(text, reload);
    document.getElementById("screen-box").append(notice);
    document.body.classList.add("update-offered");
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
