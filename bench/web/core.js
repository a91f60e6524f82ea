// The web benchmark's "core alone" page: the site's own module started and its first frame put on a
// canvas, nothing else of the page (no style sheet, keys, layout or catalogue): what any page that
// starts the core pays before its first frame.
"use strict";
window.pelmoraHost = { openDialog() {}, closeDialog() {}, write() {}, quit() {}, shot() {}, playState() {} };
window.Module = window.Module || {};
function ready() {
  const core = window.Module;
  core._pelmora_start();
  core._pelmora_frame_changed_rows();
  const pixels = new Uint8ClampedArray(core.HEAPU8.buffer, core._pelmora_frame_rgba(), 240 * 320 * 4);
  document.getElementById("screen").getContext("2d", { alpha: false }).putImageData(new ImageData(pixels, 240, 320), 0, 0);
  window.pelmora = { ready: true };
}
if (window.Module.calledRun) ready(); else window.Module.onRuntimeInitialized = ready;
