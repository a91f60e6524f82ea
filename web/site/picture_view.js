// The picture as the screen shows it: a canvas at the device's own resolution behind the frame canvas, each picture pixel exactly k x k device pixels.
"use strict";

(function () {
  const Pelmora = window.Pelmora = window.Pelmora || {};
  const W = 240, H = 320;
  const BACKGROUND = "#111";  // the page's, around the picture
  const frame = document.getElementById("screen");  // the core's 240 x 320 frame (shots, clicks)
  const view = document.getElementById("screen-view");
  const box = document.getElementById("screen-box");
  const g = view.getContext("2d", { alpha: false });
  let k = 0, dx = 0, dy = 0;

  // The least whole number of CSS px that is also a whole number of device px (8 at 2.625, 4 at
  // 1.25, 1 at 1, 2 or 3): a canvas that wide maps one to one onto device pixels, where a canvas
  // of 240k / ratio CSS px would be scaled by a little, doubling a row or a column here and there.
  function step(ratio) {
    for (let n = 1; n <= 64; n++) if (Math.abs(n * ratio - Math.round(n * ratio)) < 1e-6) return n;
    return 1;
  }

  // The view: a whole number of CSS px (and of device px) around the frame canvas's box; the
  // picture drawn in it at the whole device pixel nearest the box's origin.
  function place() {
    const p = Pelmora.layout && Pelmora.layout.current;
    if (!p) return;
    const ratio = p.ratio, n = step(ratio);
    const b = box.getBoundingClientRect(), r = frame.getBoundingClientRect();
    const left = Math.floor(r.left) - 1, top = Math.floor(r.top) - 1;
    const width = Math.ceil((r.right + 1 - left) / n) * n, height = Math.ceil((r.bottom + 1 - top) / n) * n;
    view.style.left = left - b.left + "px";
    view.style.top = top - b.top + "px";
    view.style.width = width + "px";
    view.style.height = height + "px";
    view.width = Math.round(width * ratio);
    view.height = Math.round(height * ratio);
    k = p.k;
    dx = Math.round((r.left - left) * ratio);
    dy = Math.round((r.top - top) * ratio);
    g.imageSmoothingEnabled = false;
    g.fillStyle = BACKGROUND;
    g.fillRect(0, 0, view.width, view.height);
    update(0, H);
  }

  // Rows top to bottom (exclusive) of the frame changed: drawn again k times as large.
  function update(top, bottom) {
    if (!k || bottom <= top) return;
    g.drawImage(frame, 0, top, W, bottom - top, dx, dy + top * k, W * k, (bottom - top) * k);
  }

  document.addEventListener("pelmora-layout", place);
  Pelmora.view = { update, place };
})();
