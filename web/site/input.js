// Touch and gamepad input like a handheld: held joystick keys repeat, swipes on the picture, taps and long presses, vibration, full screen, the wake lock.
"use strict";

(function () {
  const Pelmora = window.Pelmora = window.Pelmora || {};
  const FIRST_REPEAT_MS = 400, REPEAT_MS = 100;
  // Keys by their desktop names, which the core maps to the handset's (the keypad's data-key too).
  const KEY = { Up: "ArrowUp", Down: "ArrowDown", Left: "ArrowLeft", Right: "ArrowRight", Centre: "Enter",
                LeftSoft: "F9", RightSoft: "F11", HangUp: "F2" };
  const REPEATING = new Set([KEY.Up, KEY.Down, KEY.Left, KEY.Right]);
  const canvas = document.getElementById("screen");
  // The game, once app.js has given it: { press(keyName), click(x, y, secondary), running() }.
  const game = () => Pelmora.game;

  // Settings kept in localStorage; a browser that refuses storage keeps them for this page only.
  const settings = {
    get(name, fallback) {
      try { const v = localStorage.getItem("pelmora." + name); return v === null ? fallback : v; } catch (e) { return fallback; }
    },
    set(name, value) { try { localStorage.setItem("pelmora." + name, value); } catch (e) { /* kept for this page */ } },
  };

  // A short vibration on each key press, where the browser has one and the setting is on.
  const canVibrate = typeof navigator.vibrate === "function";
  let vibrating = settings.get("vibration", "on") !== "off";
  const vibrationKey = document.getElementById("vibration");
  vibrationKey.hidden = !canVibrate;
  vibrationKey.setAttribute("aria-pressed", String(vibrating));
  vibrationKey.addEventListener("click", () => {
    vibrating = !vibrating;
    vibrationKey.setAttribute("aria-pressed", String(vibrating));
    settings.set("vibration", vibrating ? "on" : "off");
  });
  function buzz() {
    if (canVibrate && vibrating) { try { navigator.vibrate(12); } catch (e) { /* not allowed now */ } }
  }

  function press(code) {
    const g = game();
    if (!g) return;
    buzz();
    g.press(code);
  }

  // A held key: pressed at once, again after 400 ms, then every 100 ms until released (joystick only).
  function holder() {
    let first = 0, again = 0;
    return {
      start(code) {
        this.stop();
        press(code);
        if (!REPEATING.has(code)) return;
        first = setTimeout(() => { press(code); again = setInterval(() => press(code), REPEAT_MS); }, FIRST_REPEAT_MS);
      },
      stop() { clearTimeout(first); clearInterval(again); first = again = 0; },
    };
  }

  // The pressed style and a held key end when the finger that pressed it lifts, also where that
  // release lands elsewhere (a dialog the key opened, the finger slid off); other fingers' keys stay.
  const pressedBy = new Map();  // pointer id -> the release of the key it pressed
  for (const type of ["pointerup", "pointercancel"]) {
    document.addEventListener(type, (e) => { const r = pressedBy.get(e.pointerId); if (r) r(); }, true);
  }
  for (const button of document.querySelectorAll("#keypad button[data-key]")) {
    const code = button.dataset.key;
    const held = holder();
    let pointer = null;
    const release = () => {
      held.stop();
      button.classList.remove("down");
      if (pointer !== null && pressedBy.get(pointer) === release) pressedBy.delete(pointer);
      pointer = null;
    };
    button.addEventListener("pointerdown", (e) => {
      if (e.button !== 0) return;
      e.preventDefault();
      pointer = e.pointerId;
      pressedBy.set(pointer, release);
      button.classList.add("down");
      held.start(code);
    });
    for (const type of ["pointerup", "pointercancel", "pointerleave", "lostpointercapture"]) button.addEventListener(type, release);
    // Enter or Space on a focused key presses it (a pointer's click was taken on pointer down).
    button.addEventListener("click", (e) => { if (e.detail === 0) press(code); });
    button.addEventListener("contextmenu", (e) => e.preventDefault());
  }

  // The picture: the mouse's left button or a tap is a click, the right button or a finger resting
  // the long-press time the secondary click, a swipe the arrow it points to; a short drag is none
  // of these. The core reads the gesture and the picture pixel, as the window's.
  const core = () => window.Module;
  function picturePoint(e) {
    const r = canvas.getBoundingClientRect(), p = Pelmora.layout.current;
    const packed = core()._pelmora_picture_point(e.clientX, e.clientY, r.left, r.top, p ? p.ratio : 1, p ? p.k : 1);
    return [(packed >>> 16) - 32768, (packed & 0xffff) - 32768];
  }
  const at = (e) => [Math.round(e.clientX), Math.round(e.clientY)];
  let touch = null;
  canvas.addEventListener("pointerdown", (e) => {
    e.preventDefault();
    const g = game();
    if (!g || !core()) return;
    if (e.pointerType === "mouse") {
      if (e.button === 0 || e.button === 2) g.click(...picturePoint(e), e.button === 2);
      return;
    }
    // A second finger: a pinch, not a tap.
    if (touch) { clearTimeout(touch.long); core()._pelmora_touch_cancel(core().game); touch = null; return; }
    core()._pelmora_touch_begin(core().game, ...at(e));
    touch = { id: e.pointerId, point: picturePoint(e),
              long: setTimeout(() => {
                if (touch && core()._pelmora_touch_long_press(core().game)) { g.click(...touch.point, true); touch = null; }
              }, core()._pelmora_touch_long_press_ms()) };
  });
  canvas.addEventListener("pointermove", (e) => {
    if (touch && e.pointerId === touch.id) core()._pelmora_touch_move(core().game, ...at(e));
  });
  const SWIPES = [null, null, KEY.Left, KEY.Right, KEY.Up, KEY.Down];
  canvas.addEventListener("pointerup", (e) => {
    if (!touch || e.pointerId !== touch.id) return;
    clearTimeout(touch.long);
    const released = core()._pelmora_touch_end(core().game, ...at(e), Math.round(canvas.getBoundingClientRect().width));
    const g = game();
    if (released === 1) g.click(...touch.point, false);
    else if (SWIPES[released]) press(SWIPES[released]);
    touch = null;
  });
  canvas.addEventListener("pointercancel", () => {
    if (touch) { clearTimeout(touch.long); core()._pelmora_touch_cancel(core().game); }
    touch = null;
  });
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  document.addEventListener("dblclick", (e) => e.preventDefault());

  // Full screen where the browser offers it.
  const fullKey = document.getElementById("full-screen");
  fullKey.hidden = !(document.fullscreenEnabled && document.documentElement.requestFullscreen);
  fullKey.addEventListener("click", () => {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else document.documentElement.requestFullscreen({ navigationUI: "hide" }).catch(() => {});
  });
  document.addEventListener("fullscreenchange", () => fullKey.setAttribute("aria-pressed", String(!!document.fullscreenElement)));

  // The screen stays on while a game is under way (the core says when: not on the menu, in a
  // dialog, paused or ended) and the page is shown.
  let wakeLock = null;
  let underWay = false;
  async function keepAwake() {
    const g = game();
    if (!("wakeLock" in navigator) || wakeLock || !underWay || document.hidden || !g || !g.running()) return;
    try {
      wakeLock = await navigator.wakeLock.request("screen");
      wakeLock.addEventListener("release", () => { wakeLock = null; });
    } catch (e) { wakeLock = null; }
  }
  function letSleep() { if (wakeLock) wakeLock.release().catch(() => {}); wakeLock = null; }
  // After each period and event: the lock taken or let go as the game's state says.
  function wakeFor(gameUnderWay) {
    if (gameUnderWay === underWay) return;
    underWay = gameUnderWay;
    if (underWay) keepAwake(); else letSleep();
  }
  document.addEventListener("visibilitychange", () => { if (!document.hidden) keepAwake(); });
  document.addEventListener("pointerdown", keepAwake, { passive: true });

  // A gamepad with the standard mapping: d-pad and left stick the joystick (repeating while held),
  // A the centre, B the right soft key, Start the left soft key, Select the hang-up key.
  const PAD_BUTTONS = [[12, KEY.Up], [13, KEY.Down], [14, KEY.Left], [15, KEY.Right], [0, KEY.Centre],
                       [1, KEY.RightSoft], [9, KEY.LeftSoft], [8, KEY.HangUp]];
  const padHeld = new Map();  // code -> holder
  let polling = false;
  function padCodes(pad) {
    const codes = new Set();
    for (const [index, code] of PAD_BUTTONS) if (pad.buttons[index] && pad.buttons[index].pressed) codes.add(code);
    const [x = 0, y = 0] = pad.axes;
    if (Math.abs(x) > 0.5 && Math.abs(x) >= Math.abs(y)) codes.add(x > 0 ? KEY.Right : KEY.Left);
    else if (Math.abs(y) > 0.5) codes.add(y > 0 ? KEY.Down : KEY.Up);
    return codes;
  }
  // The pads' state; null when the browser's call failed this time (then tried again next frame,
  // so one failure never stops the polling for good).
  function readPads() {
    try {
      return Array.from(navigator.getGamepads ? navigator.getGamepads() : []).filter((p) => p && p.mapping === "standard");
    } catch (e) {
      return null;
    }
  }
  function pollPads() {
    const read = readPads();
    if (read === null) { requestAnimationFrame(pollPads); return; }
    const pads = read;
    const down = new Set();
    for (const pad of pads) for (const code of padCodes(pad)) down.add(code);
    for (const [code, held] of padHeld) if (!down.has(code)) { held.stop(); padHeld.delete(code); }
    for (const code of down) if (!padHeld.has(code)) { const held = holder(); padHeld.set(code, held); held.start(code); }
    polling = pads.length > 0;
    if (polling) requestAnimationFrame(pollPads);
  }
  window.addEventListener("gamepadconnected", () => { if (!polling) { polling = true; requestAnimationFrame(pollPads); } });

  // A phone or tablet: the main pointer is a finger (a laptop with a touch screen has a fine one too).
  const touchScreen = () => matchMedia("(pointer: coarse)").matches || (navigator.maxTouchPoints > 0 && !matchMedia("(any-pointer: fine)").matches);
  Pelmora.input = { keepAwake, letSleep, wakeFor, settings, touchScreen, awake: () => wakeLock !== null };
})();
