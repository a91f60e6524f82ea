// The page around the game: the 100 ms timer, keyboard and keypad input, dialogs, the fitted canvas, Share links, the test hook.
"use strict";

(function () {
  const W = 240, H = 320;
  const KEY = {
    Up: 0x1013, Down: 0x1015, Left: 0x1012, Right: 0x1014, Return: 0x1004,
    F9: 0x1038, F3: 0x1032, Prior: 0x1016, Next: 0x1017, F11: 0x103a, F2: 0x1031,
  };
  // Desktop keys to handset codes, as the desktop window translates them.
  const KEYBOARD = {
    ArrowUp: KEY.Up, ArrowDown: KEY.Down, ArrowLeft: KEY.Left, ArrowRight: KEY.Right,
    Enter: KEY.Return, " ": KEY.Return, Escape: KEY.F11, F11: KEY.F11, F9: KEY.F9, F2: KEY.F2,
    Backspace: KEY.F3, Delete: KEY.F3, PageUp: KEY.Prior, PageDown: KEY.Next, "*": 0x2a, "#": 0x23,
  };
  for (let d = 0; d <= 9; ++d) KEYBOARD[String(d)] = 0x30 + d;
  const UNDO = 0x55, REDO = 0x59;  // the letters U and Y
  KEYBOARD.u = KEYBOARD.U = UNDO;
  KEYBOARD.y = KEYBOARD.Y = REDO;

  const params = new URLSearchParams(location.search);
  const testMode = params.has("test");
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d", { alpha: false });
  const dialog = document.getElementById("dialog");
  const ended = document.getElementById("ended");
  const message = document.getElementById("message");
  const device = document.getElementById("device");
  const keypad = document.getElementById("keypad");

  let core = null;          // the wasm module's exports, once loaded
  let timer = 0;
  let running = false;
  let output = null;        // lines collected by the test hook, else null
  let dialogOpen = false;

  function show(text) {
    message.textContent = text;
    message.hidden = !text;
  }

  // The core's picture onto the canvas: only the rows that changed, from an ImageData over the
  // module's memory (remade when that memory grows), with no copy.
  let image = null;
  function present() {
    const rows = core._pelmora_frame_changed_rows();
    const top = rows >>> 16, bottom = rows & 0xffff;
    if (bottom <= top) return;
    if (!image || image.data.buffer !== core.HEAPU8.buffer)
      image = new ImageData(new Uint8ClampedArray(core.HEAPU8.buffer, core._pelmora_frame_rgba(), W * H * 4), W, H);
    context.putImageData(image, 0, 0, 0, top, W, bottom - top);
  }

  // Calls from the core (see web/main.cpp).
  const host = {
    openDialog(title, text) {
      if (output) { output.push("dialog " + title + " | " + text.replace(/\n/g, "\\n")); }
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
      window.pelmoraSession.ended();
      if (output) { output.push("quit"); return; }
      dialog.hidden = true;
      ended.hidden = false;
    },
    now() { const d = new Date(); return [d.getHours(), d.getMinutes(), d.getSeconds()]; },
  };
  window.pelmoraHost = host;

  function press(code) {
    if (!core || !running) return;
    if (player) { playControl(code); return; }
    core._pelmora_key(code);
    present();
  }

  function tick() {
    core._pelmora_tick();
    present();
  }

  // The timer's period: the game's tick, or one of a shared game being played.
  function period() {
    if (player) { if (!player.paused) playPeriod(); return; }
    tick();
  }

  // One step of a compiled script ("k CODE...", "t N", ... see pelmora_script_compile), with
  // `shots` collecting the canvas at "s" steps when given.
  function runStep(kind, args, shots) {
    if (kind === "k") {
      for (const a of args) { if (!running) break; core._pelmora_key(Number(a)); present(); }
    } else if (kind === "t") {
      for (let i = Number(args[0]); i > 0 && running; --i) tick();
    } else if (kind === "s") {
      if (shots) shots[decodeURIComponent(args[0])] = canvas.toDataURL("image/png");
    } else if (kind === "c") {
      core._pelmora_set_clock(Number(args[0]), Number(args[1]), Number(args[2]));
    } else if (kind === "p") {
      core._pelmora_click(Number(args[0]), Number(args[1]), args[2] === "1" ? 1 : 0); present();
    } else if (kind === "f") {
      core._pelmora_focus_lost(); present();
    } else if (kind === "h" || kind === "a") {
      core._pelmora_hold_dialogs(kind === "h" ? 1 : 0);
    }
  }

  // A shared game played at real speed: one tick a period, the steps between at their ticks.
  // Space (or Enter) pauses and resumes, Right skips ten seconds, Escape stops; then the game
  // goes on live from where it is.
  let player = null;  // { steps, at, left, paused }
  const SKIP_PERIODS = 100;
  function playUntilTick() {
    while (player && player.at < player.steps.length && running) {
      const [kind, ...args] = player.steps[player.at];
      if (kind === "t") { if (player.left === 0) player.left = Number(args[0]); return; }
      runStep(kind, args, null);
      ++player.at;
    }
  }
  function playPeriod() {
    playUntilTick();
    if (player && player.at < player.steps.length && running) {
      tick();
      if (--player.left === 0) ++player.at;
      playUntilTick();
    }
    if (player && (player.at >= player.steps.length || !running)) stopPlaying();
  }
  function stopPlaying() {
    if (!player) return;
    player = null;
    core._pelmora_set_playing(0);
    show("");
  }
  function playControl(code) {
    if (code === KEY.Return) {
      player.paused = !player.paused;
      show(player.paused ? "Paused: Space goes on, Right skips 10 s, Escape stops" : PLAYING);
    } else if (code === KEY.Right) {
      for (let i = 0; i < SKIP_PERIODS && player; ++i) playPeriod();
    } else if (code === KEY.F11) {
      stopPlaying();
    }
  }
  const PLAYING = "Playing a shared game: Space pauses, Right skips 10 s, Escape stops";
  function play(compiled) {
    player = { steps: compiled.split("\n").filter((l) => l).map((l) => l.split(" ")), at: 0, left: 0, paused: false };
    core._pelmora_set_playing(1);
    show(PLAYING);
    playUntilTick();
    if (player && player.at >= player.steps.length) stopPlaying();
  }

  // Share links: the session's script, deflated (raw) and in base64url, after "#play=".
  const SHARE_PREFIX = "#play=";
  const MAX_SCRIPT_BYTES = 1024 * 1024;
  function toBase64url(bytes) {
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
  }
  function fromBase64url(text) {
    if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1) throw new Error("it is not base64url");
    const plain = atob(text.replace(/-/g, "+").replace(/_/g, "/") + "===".slice((text.length + 3) % 4));
    return Uint8Array.from(plain, (c) => c.charCodeAt(0));
  }
  async function deflate(text) {
    const stream = new Blob([text]).stream().pipeThrough(new CompressionStream("deflate-raw"));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }
  // At most a script's 1 MiB comes out, whatever the link holds.
  async function inflate(bytes) {
    const reader = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("deflate-raw")).getReader();
    const parts = [];
    let size = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      size += value.length;
      if (size > MAX_SCRIPT_BYTES) { reader.cancel(); throw new Error("it holds more than 1 MiB"); }
      parts.push(value);
    }
    return new TextDecoder("utf-8", { fatal: true }).decode(await new Blob(parts).arrayBuffer());
  }
  async function shareLink() {
    const script = core.ccall("pelmora_recording", "string", [], []);
    return location.href.split("#")[0] + SHARE_PREFIX + toBase64url(await deflate(script));
  }
  async function share() {
    if (!core) return;
    const link = await shareLink();
    const field = document.getElementById("share-link");
    field.value = link;
    field.hidden = false;
    field.select();
    try { await navigator.clipboard.writeText(link); show("The link to this game is copied"); }
    catch (e) { show("The link to this game is in the field below the keypad"); }
  }
  // The game in the page's address, if any: played, or refused in one line with the menu shown.
  async function playFromAddress() {
    if (!location.hash.startsWith(SHARE_PREFIX)) return;
    let compiled;
    try {
      compiled = core.ccall("pelmora_script_compile", "string", ["string"], [await inflate(fromBase64url(location.hash.slice(SHARE_PREFIX.length)))]);
    } catch (e) {
      show("This link's game cannot be read: " + e.message);
      return;
    }
    if (compiled.startsWith("error ")) { show("This link's game cannot be played: " + compiled.slice(6)); return; }
    play(compiled);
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

  function keyboardCode(e) {
    if (e.ctrlKey && !e.altKey && !e.metaKey) {
      const k = e.key.toLowerCase();
      if (k === "z") return e.shiftKey ? REDO : UNDO;
      if (k === "y") return REDO;
      return undefined;
    }
    if (e.ctrlKey || e.metaKey || e.altKey) return undefined;
    return KEYBOARD[e.key];
  }

  function click(x, y, secondary) {
    if (!core || !running || player) return;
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

  document.addEventListener("keydown", (e) => {
    const code = keyboardCode(e);
    if (code === undefined) return;
    e.preventDefault();  // handled keys do not scroll the page or leave it
    if (e.repeat && dialogOpen) return;
    press(code);
  });

  // The keypad: one press a touch or click, on pointer down for a quick response.
  for (const button of keypad.querySelectorAll("button[data-key]")) {
    const code = Number(button.dataset.key);
    button.addEventListener("pointerdown", (e) => {
      e.preventDefault();
      button.classList.add("down");
      press(code);
    });
    for (const type of ["pointerup", "pointercancel", "pointerleave"])
      button.addEventListener(type, () => button.classList.remove("down"));
    button.addEventListener("contextmenu", (e) => e.preventDefault());
  }
  document.getElementById("dialog-ok").addEventListener("click", () => { if (core) { core._pelmora_dialog_result(1); present(); } });
  document.getElementById("dialog-cancel").addEventListener("click", () => { if (core) { core._pelmora_dialog_result(0); present(); } });
  document.getElementById("restart").addEventListener("click", () => window.pelmoraSession.startAgain());
  document.getElementById("resume").addEventListener("click", () => window.pelmoraSession.backToTheGame());
  document.getElementById("share").addEventListener("click", share);
  document.addEventListener("visibilitychange", () => {
    if (document.hidden && core && running && !player) { core._pelmora_focus_lost(); present(); }
  });
  document.addEventListener("dblclick", (e) => e.preventDefault());
  window.addEventListener("resize", fit);

  // The test hook: a script in pelmora-replay's language, played through the same calls as the keys.
  async function replay(script) {
    const compiled = core.ccall("pelmora_script_compile", "string", ["string"], [script]);
    if (compiled.startsWith("error ")) throw new Error(compiled.slice(6));
    const shots = {};
    output = [];
    try {
      for (const line of compiled.split("\n")) {
        if (!line) continue;
        const [kind, ...args] = line.split(" ");
        runStep(kind, args, shots);
        if (!running) break;
      }
      return { shots, output };
    } finally {
      output = null;
    }
  }

  const recording = () => core.ccall("pelmora_recording", "string", [], []);

  // The dialog language: ?lang=xx, else the browser's preferred languages (the test hook keeps the
  // built-in texts unless asked, as pelmora-replay does under the C locale).
  const LANGUAGES = document.querySelector('meta[name="pelmora-languages"]').content.split(" ");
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
    core._pelmora_start();
    if (testMode) core._pelmora_set_test_mode(1);
    start();
    // A game kept over a reload goes on where it was, else a shared link's game plays.
    const resumed = window.pelmoraSession.attach({ playScript: window.pelmoraScriptShim(core, runStep, () => running), recording });
    if (testMode) core._pelmora_hold_dialogs(0);
    present();
    // The first frame is on the canvas; the catalogue only matters once a dialog opens.
    await loadCatalogue();
    if (!resumed) await playFromAddress();
    // The test hook also plays a link's game by hand: n periods at once; true once it has ended.
    const playPeriods = (n) => { for (let i = 0; i < n && player; ++i) playPeriod(); return !player; };
    window.pelmora = { replay, press, tick: () => tick(), playPeriods, recording, shareLink, ready: true };
    document.dispatchEvent(new Event("pelmora-ready"));
  }
  if (window.Module.calledRun) ready(); else window.Module.onRuntimeInitialized = ready;
  fit();

})();
