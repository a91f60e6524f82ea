// Scripts into the game: playScript (Share links paced, sessions at once) through the module's heap, the recording, Share links.
"use strict";

(function () {
  let core = null;  // the wasm module, once app.js has it
  // The core's limit on a script's size and its one line refusing a longer one.
  const maxScriptBytes = () => core._pelmora_script_max_bytes();
  const tooLarge = () => core.UTF8ToString(core._pelmora_script_too_large());

  // The script's text goes through the module's heap, never its small stack: up to the 1 MiB a
  // script may hold. The core parses it as pelmora-replay does and plays it with its one player:
  // paced (one tick a 100 ms period, Space pauses, Right skips 10 s, Escape stops), all at once,
  // or taken up again (a kept session: at once, showing only the dialog left open at its end);
  // live play goes on after it. { ok: true }, or { ok: false, error } in one line with the game
  // untouched.
  function playScript(text, { paced = false, resume = false } = {}) {
    if (!core) return { ok: false, error: "the game is not loaded" };
    const bytes = new TextEncoder().encode(String(text));
    if (bytes.length > maxScriptBytes()) return { ok: false, error: tooLarge() };
    const at = core._malloc(Math.max(1, bytes.length));
    if (!at) return { ok: false, error: "no memory for a script of " + bytes.length + " bytes" };
    try {
      core.HEAPU8.set(bytes, at);
      const error = core.UTF8ToString(core._pelmora_play(core.game, at, bytes.length, resume ? 2 : paced ? 1 : 0));
      return error ? { ok: false, error } : { ok: true };
    } finally {
      core._free(at);
    }
  }

  // The session so far as a replay script (the recorder's text, a played link's steps included).
  let saidFull = false;
  function recording() {
    if (!core) return "";
    // Said once: the game goes on, but from here on it is kept nowhere.
    if (!saidFull && core._pelmora_recording_full(core.game)) {
      saidFull = true;
      console.warn("pelmora: this game's recording is full (a script holds at most 1 MiB or a million ticks); " +
                   "what follows is not kept over a reload or in a Share link");
    }
    return core.UTF8ToString(core._pelmora_recording(core.game));
  }

  // Share links: the session's script, deflated (raw) and in base64url, after "#play=".
  const SHARE_PREFIX = "#play=";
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
      if (size > maxScriptBytes()) {
        reader.cancel();
        throw Object.assign(new Error("it holds more than a script may (" + tooLarge() + ")"), { tooLong: true });
      }
      parts.push(value);
    }
    return new TextDecoder("utf-8", { fatal: true }).decode(await new Blob(parts).arrayBuffer());
  }
  async function shareLink() {
    return location.href.split("#")[0] + SHARE_PREFIX + toBase64url(await deflate(recording()));
  }
  // The game in the page's address, if any: played at real speed; else null, or why it cannot be
  // ({ reason: one line, tooLong: whether it holds more than a script may }).
  async function playFromAddress() {
    if (!location.hash.startsWith(SHARE_PREFIX)) return null;
    let text;
    try {
      text = await inflate(fromBase64url(location.hash.slice(SHARE_PREFIX.length)));
    } catch (e) {
      return { reason: "its game cannot be read: " + e.message, tooLong: e.tooLong === true };
    }
    const played = playScript(text, { paced: true });
    return played.ok ? null : { reason: "its game cannot be played: " + played.error, tooLong: played.error === tooLarge() };
  }

  window.pelmoraScripts = { attach(module) { core = module; }, playScript, recording, shareLink, playFromAddress };
})();
