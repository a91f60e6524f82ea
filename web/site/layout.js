// The layout: the picture at the largest whole number of device pixels per picture pixel, the keys around it (below in portrait, both sides in landscape).
"use strict";

(function () {
  const Pelmora = window.Pelmora = window.Pelmora || {};
  const W = 240, H = 320;
  const GAP = 6, MIN_KEY = 44, MAX_KEY_WIDTH = 96, MAX_KEY_HEIGHT = 72;
  // No label is set smaller than this (the catalogues keep the labels short enough for it).
  const MIN_LABEL = 11;

  // Each layout as rows of grid areas ("p": the picture); keys whose area is missing are hidden.
  const PORTRAIT_KEYS = [
    ". new up menu d1 d2 d3 .",
    ". left centre right d4 d5 d6 .",
    ". del down end d7 d8 d9 .",
  ];
  const LAYOUTS = {
    // All keys below the picture.
    portraitAll: [...PORTRAIT_KEYS, ". undo redo share star d0 hash .", ". lvdown lvup full full vib vib ."],
    // The least used keys behind "more", shown in the digits' place while it is open.
    portraitLess: [...PORTRAIT_KEYS, ". undo redo more star d0 hash ."],
    portraitMore: [
      ". new up menu lvdown lvup share .",
      ". left centre right full full full .",
      ". del down end vib vib vib .",
      ". undo redo more star d0 hash .",
    ],
    // Landscape under a browser's toolbars (under 306 CSS px high): four rows, the least used keys
    // behind More in the digits' place, as in portrait.
    landscapeLess: [
      "new up menu p d1 d2 d3",
      "left centre right p d4 d5 d6",
      "del down end p d7 d8 d9",
      "undo redo more p star d0 hash",
    ],
    landscapeMore: [
      "new up menu p lvdown lvup share",
      "left centre right p full full full",
      "del down end p vib vib vib",
      "undo redo more p star d0 hash",
    ],
    // Like a handheld: the joystick left of the picture, soft keys, hang-up and digits right.
    landscape: [
      "share share share p new del menu",
      ". up . p undo redo end",
      "left centre right p d1 d2 d3",
      ". down . p d4 d5 d6",
      "lvup full full p d7 d8 d9",
      "lvdown vib vib p star d0 hash",
    ],
  };

  const device = document.getElementById("device");
  const canvas = document.getElementById("screen");
  const box = document.getElementById("screen-box");
  const keys = Array.from(document.querySelectorAll("#keypad button"));
  for (const key of keys) key.style.gridArea = key.dataset.area;
  let moreOpen = false;

  const clamp = (v, lo, hi) => Math.max(lo, Math.min(hi, v));

  // The space inside the safe area and the page's padding.
  function room() {
    const style = getComputedStyle(document.body);
    const px = (name) => parseFloat(style[name]) || 0;
    const root = document.documentElement;
    // Before its first layout a phone's page can read wider than the screen (its scale not yet
    // set), and window.innerHeight as tall: the page's own height then, so the first plan is the last.
    const height = window.innerWidth > root.clientWidth ? root.clientHeight : window.innerHeight;
    return {
      width: root.clientWidth - px("paddingLeft") - px("paddingRight"),
      height: height - px("paddingTop") - px("paddingBottom"),
    };
  }

  // The largest k (device pixels per picture pixel) whose picture fits in width x height CSS px.
  function largestScale(width, height, ratio) {
    return Math.max(1, Math.min(Math.floor(width * ratio / W + 1e-6), Math.floor(height * ratio / H + 1e-6)));
  }

  // The layout for the room: the one that gives the larger picture (portrait on a tie when tall).
  function plan() {
    const { width, height } = room();
    const ratio = window.devicePixelRatio || 1;
    const rows = (n) => n * MIN_KEY + n * GAP;
    // Six key columns fit a narrow portrait screen (a fold's cover) with the gaps between them
    // narrowed, down to 2 px; landscape takes four rows of keys where six do not fit.
    const columnGap = clamp(Math.floor((width - 6 * MIN_KEY) / 7), 2, GAP);
    const landscapeRows = height >= 6 * MIN_KEY + 7 * GAP ? 6 : 4;
    const portraitK = largestScale(width, height - rows(4), ratio);
    const landscapeK = largestScale(width - 6 * MIN_KEY - 8 * GAP, height, ratio);
    const portrait = portraitK > landscapeK || (portraitK === landscapeK && height >= width);
    let k = portrait ? portraitK : landscapeK;
    // Every key rather than a More key when one step down in k allows it and costs at most a fifth
    // of the picture's width (tablets); on phones the picture keeps its size.
    if (portrait && k >= 5 && height - H * k / ratio < rows(5) && height - H * (k - 1) / ratio >= rows(5)) k -= 1;
    const pw = W * k / ratio, ph = H * k / ratio;
    // Keys grow with the picture on big screens, within reach of a thumb on small ones.
    const maxHeight = Math.max(MAX_KEY_HEIGHT, ph / 9), maxWidth = Math.max(MAX_KEY_WIDTH, maxHeight * 1.3);
    let name, keyWidth, keyHeight;
    if (portrait) {
      const all = height - ph >= rows(5);
      name = all ? "portraitAll" : moreOpen ? "portraitMore" : "portraitLess";
      const count = all ? 5 : 4;
      keyWidth = clamp((width - 7 * columnGap) / 6, MIN_KEY, maxWidth);
      keyHeight = clamp((height - ph - count * GAP) / count, MIN_KEY, maxHeight);
    } else {
      name = landscapeRows === 6 ? "landscape" : moreOpen ? "landscapeMore" : "landscapeLess";
      keyWidth = clamp((width - pw - 8 * GAP) / 6, MIN_KEY, maxWidth);
      keyHeight = clamp((height - (landscapeRows + 1) * GAP) / landscapeRows, MIN_KEY, maxHeight);
    }
    return { name, portrait, k, pw, ph, keyWidth, keyHeight, columnGap: portrait ? columnGap : GAP, ratio, width, height };
  }

  // The same plan for the same room: nothing to lay out again (the load's resize and
  // ResizeObserver calls, before the first frame is shown).
  const samePlan = (a, b) => !!a && !!b && Object.keys(a).every((name) => a[name] === b[name]);

  function apply(p) {
    const rows = LAYOUTS[p.name];
    const s = device.style;
    if (p.portrait) {
      s.gridTemplateAreas = ['"' + "p ".repeat(8).trim() + '"', ...rows.map((r) => '"' + r + '"')].join(" ");
      s.gridTemplateColumns = `1fr repeat(6, ${p.keyWidth}px) 1fr`;
      s.gridTemplateRows = `${p.ph}px repeat(${rows.length}, ${p.keyHeight}px)`;
      s.width = Math.max(p.pw, 6 * p.keyWidth + 7 * p.columnGap) + "px";
      s.height = "";
    } else {
      const edge = '". . . p . . ."';
      s.gridTemplateAreas = [edge, ...rows.map((r) => '"' + r + '"'), edge].join(" ");
      s.gridTemplateColumns = `repeat(3, ${p.keyWidth}px) ${p.pw}px repeat(3, ${p.keyWidth}px)`;
      s.gridTemplateRows = `1fr repeat(${rows.length}, ${p.keyHeight}px) 1fr`;
      s.width = "";
      s.height = Math.max(p.ph, rows.length * p.keyHeight + (rows.length + 1) * GAP) + "px";
    }
    s.columnGap = p.columnGap + "px";
    const shown = new Set(rows.join(" ").split(/\s+/));
    for (const key of keys) key.classList.toggle("off", !shown.has(key.dataset.area));
    device.dataset.layout = p.name;
    canvas.style.width = box.style.width = p.pw + "px";
    canvas.style.height = box.style.height = p.ph + "px";
    // Texts scale with the picture and the keys.
    device.style.setProperty("--picture-font", clamp(p.ph / 22, 12, 36) + "px");
    device.style.setProperty("--key-font", clamp(Math.min(p.keyHeight, p.keyWidth) * 0.36, 14, 40) + "px");
    shrinkLabels();
    Pelmora.layout.current = p;
    document.dispatchEvent(new Event("pelmora-layout"));
  }

  // A label wider than its key is set smaller until it fits (long words in some languages). All
  // sizes are cleared before any is measured: one layout for the keys that fit, not one a key.
  // The keys' labels are neither laid out nor measured until the first frame is shown.
  function shrinkLabels() {
    if (!keysShown) return;
    for (const key of keys) key.style.fontSize = "";
    const over = (key) => key.scrollWidth > key.clientWidth || key.scrollHeight > key.clientHeight;
    const tooWide = keys.filter((key) => !key.classList.contains("off") && !key.hidden && over(key));
    for (const key of tooWide) {
      let size = parseFloat(getComputedStyle(key).fontSize);
      while (over(key) && size > MIN_LABEL) {
        size = Math.max(MIN_LABEL, size - 1);
        key.style.fontSize = size + "px";
      }
    }
  }

  function fit() {
    const p = plan();
    if (!samePlan(p, Pelmora.layout.current)) apply(p);
  }

  // The keys come once the first frame is on the screen, or KEYS_WAIT_MS after the layout if the
  // module is still on its way (a slow network): until then their labels cost no layout
  // (pelmora.css), so a quick load shows the picture first; their boxes are in place from the start.
  let keysShown = false;
  function showKeys() {
    if (keysShown) return;
    keysShown = true;
    device.classList.add("keys-shown");
    shrinkLabels();
  }

  function setMore(open) {
    moreOpen = open;
    const more = document.getElementById("more");
    more.setAttribute("aria-expanded", String(open));
    more.classList.toggle("down", open);
    apply(plan());
  }

  window.addEventListener("resize", fit);
  window.addEventListener("orientationchange", fit);
  // The page's own size settles after the first layout on some browsers (toolbars, emulated phones).
  if (window.ResizeObserver) new ResizeObserver(fit).observe(document.body);
  document.addEventListener("pelmora-texts", shrinkLabels);
  document.getElementById("more").addEventListener("click", () => setMore(!moreOpen));
  if (window.matchMedia) {
    // A change of device pixel ratio (a browser zoom, a window moved to another screen).
    const watch = () => {
      const query = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
      query.addEventListener("change", () => { fit(); watch(); }, { once: true });
    };
    watch();
  }

  Pelmora.layout = { fit, setMore, showKeys, current: null };
  fit();
  const KEYS_WAIT_MS = 150;
  setTimeout(showKeys, KEYS_WAIT_MS);
})();
