// The page around the game: the 100 ms timer, keyboard input, Share links, the test hook (texts, layout, dialogs and touch: their own files).
"use strict";

(function () {
  const W = 240, H = 320;
  const scripts = window.pelmoraScripts;  // play.js: scripts, the recording, Share links

  const params = new URLSearchParams(location.search);
  const testMode = params.has("test");
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d", { alpha: false });
  const ended = document.getElementById("ended");
  const { t, status } = window.Pelmora.texts;

  let core = null;          // the wasm module's exports, once loaded
  let timer = 0;
  let running = false;
  let output = null;        // lines collected by the test hook, else null
  let shots = null;         // the hook's shots by file name, while it plays a script
  let dialogOpen = false;

  const show = status;

  // The core's picture onto the canvas: only the rows that changed, from an ImageData over the
  // module's memory (remade when that memory grows), with no copy.
  let image = null;
  function present() {
    window.Pelmora.input.wakeFor(running && core._pelmora_game_under_way(core.game) !== 0);
    const rows = core._pelmora_frame_changed_rows(core.game);
    const top = rows >>> 16, bottom = rows & 0xffff;
    if (bottom <= top) return;
    if (!image || image.data.buffer !== core.HEAPU8.buffer)
      image = new ImageData(new Uint8ClampedArray(core.HEAPU8.buffer, core._pelmora_frame_rgba(core.game), W * H * 4), W, H);
    context.putImageData(image, 0, 0, 0, top, W, bottom - top);
    window.Pelmora.view.update(top, bottom);
  }

  // Calls from the core (see web/web_host.cpp).
  // The playback hint names the on-screen keys on a touch screen, the keyboard's otherwise.
  const hint = (state) => t(state + (window.Pelmora.input.touchScreen() ? "Touch" : "Keys"));
  let playedLink = false;
  const host = {
    // `line` is the output line for it, its fields escaped by the core.
    openDialog(title, text, line) {
      if (output) output.push(line.replace(/\n$/, ""));
      window.Pelmora.dialog.open(title, text, output === null);
      dialogOpen = true;
    },
    closeDialog() { window.Pelmora.dialog.close(); dialogOpen = false; },
    write(line) {
      for (const l of line.split("\n")) {
        if (!l) continue;
        if (output) output.push(l); else console.log(l);
      }
    },
    quit() {
      stop();
      show("");
      window.pelmoraSession.ended();
      if (output) { output.push("quit"); return; }
      window.Pelmora.dialog.close();
      window.Pelmora.input.letSleep();
      ended.hidden = false;
      // Enter then keeps the game: only "Start again", chosen, throws it away.
      document.getElementById("resume").focus({ preventScroll: true });
    },
    shot(file) {
      if (!shots) return;
      present();
      shots[file] = canvas.toDataURL("image/png");
    },
    playState(state) {
      show(state === 0 ? "" : state === 2 ? hint("paused") : hint("playing"));
      if (state !== 0) { playedLink = true; return; }
      // The shared game has played: Start again and a reload give the player's own game.
      if (playedLink && location.hash.startsWith("#play=")) history.replaceState(history.state, "", location.pathname + location.search);
      playedLink = false;
    },
    now() { const d = new Date(); return [d.getHours(), d.getMinutes(), d.getSeconds()]; },
  };
  window.pelmoraHost = host;

  // A handset key by its code (the test hook), or a desktop key by its name; the core maps names
  // with the one desktop key table, and a playing recording takes keys as its controls.
  function press(code) {
    if (!core || !running) return;
    core._pelmora_key(core.game, code);
    present();
  }
  // A key's name into the module's heap, where the core reads it: its length in bytes, or -1 for
  // a name longer than the core takes (no key's; any script may send one), which is ignored.
  const encoder = new TextEncoder();
  function writeKeyName(name) {
    const capacity = core._pelmora_key_name_capacity();
    const text = String(name);
    if (text.length > capacity) return -1;
    const bytes = encoder.encode(text);
    if (bytes.length > capacity) return -1;
    core.HEAPU8.set(bytes, core._pelmora_key_name_buffer(core.game));
    return bytes.length;
  }
  function pressNamed(name, ctrl, shift, repeat) {
    if (!core || !running) return false;
    const length = writeKeyName(name);
    if (length < 0) return false;
    const handsetKey = core._pelmora_desktop_key(core.game, length, ctrl ? 1 : 0, shift ? 1 : 0, repeat ? 1 : 0);
    present();
    return handsetKey !== 0;
  }

  function tick() {
    core._pelmora_tick(core.game);
    present();
  }

  // The timer's period: the game's tick, or a period of a shared game being played.
  function period() {
    core._pelmora_period(core.game);
    present();
  }

  async function share() {
    if (!core) return;
    const link = await scripts.shareLink();
    if (navigator.share) {
      try { await navigator.share({ title: t("shareTitle"), url: link }); return; }
      catch (e) { if (e.name === "AbortError") return; }
    }
    const field = document.getElementById("share-link");
    try { await navigator.clipboard.writeText(link); field.hidden = true; show(t("copied")); return; }
    catch (e) { /* no clipboard here: the field */ }
    field.value = link;
    field.hidden = false;
    field.select();
    show(t("linkInField"));
  }
  // The fallback field goes once its link is copied, on Escape, or when the focus leaves it.
  {
    const field = document.getElementById("share-link");
    const close = () => { if (!field.hidden) { field.hidden = true; field.value = ""; } };
    field.addEventListener("copy", () => { setTimeout(close, 0); show(t("copied")); });
    field.addEventListener("keydown", (e) => { if (e.key === "Escape") { e.stopPropagation(); close(); } });
    field.addEventListener("blur", close);
  }
  // A link that cannot be played: plain words on the page, the reason on the console.
  function refuseLink({ reason, tooLong }) {
    console.warn("pelmora: this link is refused: " + reason);
    show(t(tooLong ? "longLink" : "badLink"), true);
    // A reload or Start again gives the player's own game, not the error again.
    history.replaceState(history.state, "", location.pathname + location.search);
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

  function click(x, y, secondary) {
    if (!core || !running) return;
    core._pelmora_click(core.game, x, y, secondary ? 1 : 0);
    present();
  }

  // The key's name goes to the core, which maps it (Ctrl included); Alt and Meta combinations
  // stay the browser's, as do Tab and Shift+Tab. Enter and Space on a focused button of the page
  // press that button.
  // The handset's keys do not scroll the page or leave it.
  document.addEventListener("keydown", (e) => {
    if (e.altKey || e.metaKey) return;
    // Tab and Shift+Tab move the focus among the page's buttons; the game never sees them.
    if (e.key === "Tab") return;
    if ((e.key === "Enter" || e.key === " ") && e.target instanceof Element && e.target.closest("button, input, a")) return;
    if (pressNamed(e.key, e.ctrlKey, e.shiftKey, e.repeat)) e.preventDefault();
  });

  window.Pelmora.dialog.onAnswer((result) => { if (core) { core._pelmora_dialog_result(core.game, result); present(); } });
  document.getElementById("restart").addEventListener("click", () => window.pelmoraSession.startAgain());
  document.getElementById("resume").addEventListener("click", () => window.pelmoraSession.backToTheGame());
  document.getElementById("share").addEventListener("click", share);
  // A Share link opened in this tab changes only the address's fragment: the page starts again
  // with it (the game kept so far is saved as the page goes, and the link then plays instead).
  window.addEventListener("hashchange", () => { if (location.hash.startsWith("#play=")) location.reload(); });
  document.addEventListener("visibilitychange", () => {
    if (document.hidden && core && running) { core._pelmora_focus_lost(core.game); present(); }
  });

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

  // After the next paint (at once in a hidden page, which paints nothing).
  function afterPaint() {
    return new Promise((resolve) => {
      if (document.hidden) { resolve(); return; }
      requestAnimationFrame(() => setTimeout(resolve, 0));
      setTimeout(resolve, 200);
    });
  }

  // Loading: the module calls onRuntimeInitialized once the wasm is ready.
  window.Module = window.Module || {};
  async function ready() {
    core = window.Module;
    scripts.attach(core);
    core.game = core._pelmora_start();
    // On a touch screen the help and hints name the on-screen keys, with a keyboard its keys.
    const touchTexts = () => core._pelmora_set_touch_texts(core.game, window.Pelmora.input.touchScreen() ? 1 : 0);
    touchTexts();
    if (window.matchMedia) matchMedia("(pointer: coarse)").addEventListener("change", touchTexts);
    if (testMode) core._pelmora_set_test_mode(core.game, 1);
    start();
    // A game kept over a reload, or a shared link's, may leave a dialog open: its texts come from
    // the catalogue, which then reaches the core first. Otherwise the first frame comes first.
    const textsFirst = window.pelmoraSession.hasKept() || location.hash.startsWith("#play=");
    if (textsFirst) await window.Pelmora.texts.load(core, testMode);
    // A game kept over a reload goes on where it was, else a shared link's game plays.
    const resumed = window.pelmoraSession.attach({ playScript: scripts.playScript, recording: scripts.recording });
    present();
    // The first frame is on the canvas: the keys' labels once it is shown, then the catalogue,
    // which only matters once a dialog opens.
    await afterPaint();
    window.Pelmora.layout.showKeys();
    window.Pelmora.input.keepAwake();
    if (!textsFirst) await window.Pelmora.texts.load(core, testMode);
    if (!resumed) {
      const refused = await scripts.playFromAddress();
      if (refused) refuseLink(refused);
    }
    present();
    // The test hook also plays a link's game by hand: n periods at once; true once it has ended.
    const playPeriods = (n) => { const done = core._pelmora_play_periods(core.game, n) !== 0; present(); return done; };
    const keyCode = (name, ctrl, shift) => {
      const length = writeKeyName(name);
      return length < 0 ? 0 : core._pelmora_desktop_key_code(core.game, length, ctrl ? 1 : 0, shift ? 1 : 0);
    };
    window.pelmora = { replay, press, tick: () => tick(), playPeriods, recording: scripts.recording,
                       shareLink: scripts.shareLink, keyCode, ready: true };
    document.dispatchEvent(new Event("pelmora-ready"));
  }
  // For the keypad, swipes and the gamepad (input.js): keys by their desktop names.
  window.Pelmora.game = { press: (name) => pressNamed(name, false, false, false), click, running: () => running };
  if (window.Module.calledRun) ready(); else window.Module.onRuntimeInitialized = ready;

})();
