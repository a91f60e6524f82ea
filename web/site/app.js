// The page around the game: the 100 ms timer, keyboard and keypad input, dialogs, the fitted canvas, the test hook.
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
      if (output) { output.push("quit"); return; }
      dialog.hidden = true;
      ended.hidden = false;
    },
    now() { const d = new Date(); return [d.getHours(), d.getMinutes(), d.getSeconds()]; },
  };
  window.pelmoraHost = host;

  function press(code) {
    if (!core || !running) return;
    core._pelmora_key(code);
    present();
  }

  function tick() {
    core._pelmora_tick();
    present();
  }

  function start() {
    if (running) return;
    running = true;
    if (!testMode) timer = setInterval(tick, 100);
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
  document.getElementById("restart").addEventListener("click", () => location.reload());
  document.addEventListener("visibilitychange", () => {
    if (document.hidden && core && running) { core._pelmora_focus_lost(); present(); }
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
        if (kind === "k") {
          for (const a of args) { if (!running) break; press(Number(a)); }
        } else if (kind === "t") {
          for (let i = Number(args[0]); i > 0 && running; --i) tick();
        } else if (kind === "s") {
          shots[decodeURIComponent(args[0])] = canvas.toDataURL("image/png");
        } else if (kind === "c") {
          core._pelmora_set_clock(Number(args[0]), Number(args[1]), Number(args[2]));
        } else if (kind === "p") {
          click(Number(args[0]), Number(args[1]), args[2] === "1");
        } else if (kind === "f") {
          core._pelmora_focus_lost(); present();
        } else if (kind === "h" || kind === "a") {
          core._pelmora_hold_dialogs(kind === "h" ? 1 : 0);
        }
        if (!running) break;
      }
      return { shots, output };
    } finally {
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
    core._pelmora_start();
    if (testMode) { core._pelmora_set_test_mode(1); core._pelmora_hold_dialogs(0); }
    present();
    start();
    // The first frame is on the canvas; the catalogue only matters once a dialog opens.
    await loadCatalogue();
    window.pelmora = { replay, press, tick: () => tick(), ready: true };
    document.dispatchEvent(new Event("pelmora-ready"));
  }
  if (window.Module.calledRun) ready(); else window.Module.onRuntimeInitialized = ready;
  fit();

  if ("serviceWorker" in navigator && !testMode && location.protocol !== "file:")
    navigator.serviceWorker.register("sw.js").catch(() => {});
})();
