// The page around the game: the 100 ms timer, keyboard and keypad input, dialogs, the fitted canvas, Share links, the test hook.
"use strict";

(function () {
  const W = 240, H = 320;
  const scripts = window.pelmoraScripts;  // play.js: scripts, the recording, Share links

  const params = new URLSearchParams(location.search);
  const testMode = params.has("test");
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d", { alpha: false });
  const image = context.createImageData(W, H);
  const dialog = document.getElementById("dialog");
  const ended = document.getElementById("ended");
  const message = document.getElementById("message");
  const device = document.getElementById("device");
  const keypad = document.getElementById("keypad");

  let core = null;          // the wasm module's exports, once loaded
  let shownSerial = -1;     // the frame on the canvas
  let timer = 0;
  let running = false;
  let output = null;        // lines collected by the test hook, else null
  let shots = null;         // the hook's shots by file name, while it plays a script
  let dialogOpen = false;

  function show(text) {
    message.textContent = text;
    message.hidden = !text;
  }

  // The core's picture onto the canvas, when it painted a new one.
  function present() {
    const serial = core._pelmora_frame_serial();
    if (serial === shownSerial) return;
    shownSerial = serial;
    const pixels = core.HEAPU8.subarray(core._pelmora_frame_rgba(), core._pelmora_frame_rgba() + W * H * 4);
    image.data.set(pixels);
    context.putImageData(image, 0, 0);
  }

  // Calls from the core (see web/main.cpp).
  const PLAYING = "Playing a shared game: Space pauses, Right skips 10 s, Escape stops";
  const PAUSED = "Paused: Space goes on, Right skips 10 s, Escape stops";
  const host = {
    // `line` is the output line for it, its fields escaped by the core.
    openDialog(title, text, line) {
      if (output) output.push(line.replace(/\n$/, ""));
      document.getElementById("dialog-title").textContent = title;
      document.getElementById("dialog-text").textContent = text;
      dialog.hidden = output !== null;
      dialogOpen = true;
    },
    closeDialog() { dialog.hidden = true; dialogOpen = false; },
    write(line) {
      for (const l of line.split("\n")) {
        if (!l) continue;
        if (output) output.push(l); else console.log(l);
      }
    },
    quit() {
      stop();
      show("");
      if (output) { output.push("quit"); return; }
      dialog.hidden = true;
      ended.hidden = false;
    },
    shot(file) {
      if (!shots) return;
      present();
      shots[file] = canvas.toDataURL("image/png");
    },
    playState(state) { show(state === 0 ? "" : state === 2 ? PAUSED : PLAYING); },
    now() { const d = new Date(); return [d.getHours(), d.getMinutes(), d.getSeconds()]; },
  };
  window.pelmoraHost = host;

  // A handset key by its code (the test hook), or a desktop key by its name; the core maps names
  // with the one desktop key table, and a playing recording takes keys as its controls.
  function press(code) {
    if (!core || !running) return;
    core._pelmora_key(code);
    present();
  }
  function pressNamed(name, ctrl, shift, repeat) {
    if (!core || !running) return false;
    const handsetKey = core.ccall("pelmora_desktop_key", "number", ["string", "number", "number", "number"],
                                  [name, ctrl ? 1 : 0, shift ? 1 : 0, repeat ? 1 : 0]);
    present();
    return handsetKey !== 0;
  }

  function tick() {
    core._pelmora_tick();
    present();
  }

  // The timer's period: the game's tick, or a period of a shared game being played.
  function period() {
    core._pelmora_period();
    present();
  }

  async function share() {
    if (!core) return;
    const link = await scripts.shareLink();
    const field = document.getElementById("share-link");
    field.value = link;
    field.hidden = false;
    field.select();
    try { await navigator.clipboard.writeText(link); show("The link to this game is copied"); }
    catch (e) { show("The link to this game is in the field below the keypad"); }
  }

  function start() {
    if (running) return;
    running = true;
    if (!testMode) timer = setInterval(period, 100);
  }

  function stop() {
    running = false;
    if (timer) clearInterval(timer);
    timer = 0;
  }

  // The largest whole-number scale that fits; the keypad goes beside the picture when that is roomier.
  function fit() {
    const vw = window.innerWidth, vh = window.innerHeight;
    const pad = 16, gap = 12;
    device.classList.remove("wide");
    const kw = keypad.offsetWidth, kh = keypad.offsetHeight;
    const below = Math.min(Math.floor((vw - pad) / W), Math.floor((vh - pad - gap - kh) / H));
    const beside = Math.min(Math.floor((vw - pad - gap - kw) / W), Math.floor((vh - pad) / H));
    let scale = Math.max(1, below);
    if (beside > below) { scale = Math.max(1, beside); device.classList.add("wide"); }
    canvas.style.width = W * scale + "px";
    canvas.style.height = H * scale + "px";
  }

  function click(x, y, secondary) {
    if (!core || !running) return;
    core._pelmora_click(x, y, secondary ? 1 : 0);
    present();
  }

  // Clicks and taps on the picture, in picture pixels: the left button or a tap is the click, the
  // right button or a finger resting 500 ms the secondary click; a drag is neither.
  function picturePoint(e) {
    const r = canvas.getBoundingClientRect();
    return [Math.floor((e.clientX - r.left) * W / r.width), Math.floor((e.clientY - r.top) * H / r.height)];
  }
  let touch = null;
  canvas.addEventListener("pointerdown", (e) => {
    e.preventDefault();
    if (e.pointerType === "mouse") {
      if (e.button === 0 || e.button === 2) click(...picturePoint(e), e.button === 2);
      return;
    }
    const start = [e.clientX, e.clientY];
    touch = { start, point: picturePoint(e), long: setTimeout(() => { if (touch) { click(...touch.point, true); touch = null; } }, 500) };
  });
  canvas.addEventListener("pointermove", (e) => {
    if (touch && Math.hypot(e.clientX - touch.start[0], e.clientY - touch.start[1]) > 10) { clearTimeout(touch.long); touch = null; }
  });
  canvas.addEventListener("pointerup", () => {
    if (!touch) return;
    clearTimeout(touch.long);
    click(...touch.point, false);
    touch = null;
  });
  canvas.addEventListener("pointercancel", () => { if (touch) clearTimeout(touch.long); touch = null; });
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());

  // The key's name goes to the core, which maps it (Ctrl included); Alt and Meta combinations
  // stay the browser's. The handset's keys do not scroll the page or leave it.
  document.addEventListener("keydown", (e) => {
    if (e.altKey || e.metaKey) return;
    if (pressNamed(e.key, e.ctrlKey, e.shiftKey, e.repeat)) e.preventDefault();
  });

  // The keypad: one press a touch or click, on pointer down for a quick response.
  for (const button of keypad.querySelectorAll("button[data-key]")) {
    const name = button.dataset.key;
    button.addEventListener("pointerdown", (e) => {
      e.preventDefault();
      button.classList.add("down");
      pressNamed(name, false, false, false);
    });
    for (const type of ["pointerup", "pointercancel", "pointerleave"])
      button.addEventListener(type, () => button.classList.remove("down"));
    button.addEventListener("contextmenu", (e) => e.preventDefault());
  }
  document.getElementById("dialog-ok").addEventListener("click", () => { if (core) { core._pelmora_dialog_result(1); present(); } });
  document.getElementById("dialog-cancel").addEventListener("click", () => { if (core) { core._pelmora_dialog_result(0); present(); } });
  document.getElementById("restart").addEventListener("click", () => location.reload());
  document.getElementById("share").addEventListener("click", share);
  document.addEventListener("visibilitychange", () => {
    if (document.hidden && core && running) { core._pelmora_focus_lost(); present(); }
  });
  document.addEventListener("dblclick", (e) => e.preventDefault());
  window.addEventListener("resize", fit);

  // The test hook: a script in pelmora-replay's language, played at once by the core's player
  // through the same calls as the keys; its shots from the canvas, its output lines.
  async function replay(script) {
    shots = {};
    output = [];
    try {
      const played = scripts.playScript(script, { paced: false });
      if (!played.ok) throw new Error(played.error);
      present();
      return { shots, output };
    } finally {
      shots = null;
      output = null;
    }
  }

  // The dialog language: ?lang=xx, else the browser's preferred languages (the test hook keeps the
  // built-in texts unless asked, as pelmora-replay does under the C locale).
  const LANGUAGES = ["en", "de", "fr", "es"];
  function chooseLanguage() {
    const asked = params.get("lang");
    if (asked !== null) return LANGUAGES.includes(asked) ? asked : null;
    if (testMode) return null;
    for (const tag of navigator.languages || [navigator.language || ""]) {
      const base = String(tag).toLowerCase().split("-")[0];
      if (base === "zh") return null;
      if (LANGUAGES.includes(base)) return base;
    }
    return null;
  }
  async function loadCatalogue() {
    const lang = chooseLanguage();
    if (!lang) return;
    try {
      const response = await fetch("locale/" + lang + ".mo");
      if (!response.ok) return;
      const bytes = new Uint8Array(await response.arrayBuffer());
      const at = core._malloc(bytes.length);
      core.HEAPU8.set(bytes, at);
      core._pelmora_use_catalogue(at, bytes.length);
      core._free(at);
    } catch (e) {
      console.warn("pelmora: no dialog catalogue for " + lang + "; dialogs keep their built-in texts");
    }
  }

  // Loading: the module calls onRuntimeInitialized once the wasm is ready.
  window.Module = window.Module || {};
  async function ready() {
    core = window.Module;
    scripts.attach(core);
    core._pelmora_start();
    if (testMode) core._pelmora_set_test_mode(1);
    present();
    start();
    // The first frame is on the canvas; the catalogue only matters once a dialog opens.
    await loadCatalogue();
    const refused = await scripts.playFromAddress();
    if (refused) show(refused);
    present();
    // The test hook also plays a link's game by hand: n periods at once; true once it has ended.
    const playPeriods = (n) => { const done = core._pelmora_play_periods(n) !== 0; present(); return done; };
    const keyCode = (name, ctrl, shift) => core.ccall("pelmora_desktop_key_code", "number", ["string", "number", "number"],
                                                      [name, ctrl ? 1 : 0, shift ? 1 : 0]);
    window.pelmora = { replay, press, tick: () => tick(), playPeriods, recording: scripts.recording,
                       shareLink: scripts.shareLink, keyCode, ready: true };
    document.dispatchEvent(new Event("pelmora-ready"));
  }
  if (window.Module.calledRun) ready(); else window.Module.onRuntimeInitialized = ready;
  fit();

  if ("serviceWorker" in navigator && !testMode && location.protocol !== "file:")
    navigator.serviceWorker.register("sw.js").catch(() => {});
})();
