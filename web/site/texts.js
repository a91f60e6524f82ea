// The page's language: chosen from ?lang= or the browser's languages, its catalogue given to the core, every page text applied.
"use strict";

(function () {
  const Pelmora = window.Pelmora = window.Pelmora || {};
  const params = new URLSearchParams(location.search);
  // The page's texts by name, translated by the core (web/page_texts.cpp).
  let texts = {};

  // The languages with a catalogue (po/LINGUAS, written into the page by the build).
  let available = null;
  async function catalogues() {
    if (!available) {
      const meta = document.querySelector('meta[name="pelmora-languages"]');
      available = new Set(meta ? meta.content.split(" ").filter((l) => l) : []);
    }
    return available;
  }

  async function fetchCatalogue(name) {
    if (!(await catalogues()).has(name)) return null;
    try {
      const response = await fetch("locale/" + name + ".mo");
      if (!response.ok) return null;
      return new Uint8Array(await response.arrayBuffer());
    } catch (e) {
      return null;
    }
  }

  // The catalogue the core chooses for these tags among those there are ("" for the built-in
  // texts); English when the module's heap has no room.
  async function catalogueFor(core, tags) {
    const bytes = new TextEncoder().encode([[...(await catalogues())].join(" "), ...tags.map(String)].join("\n"));
    const at = core._malloc(Math.max(1, bytes.length));
    if (!at) return "en";
    try {
      core.HEAPU8.set(bytes, at);
      return core.UTF8ToString(core._pelmora_choose_language(core.game, at, bytes.length));
    } finally {
      core._free(at);
    }
  }

  // The language shown, chosen by the core by the desktop's rules from the asked tags and the
  // catalogues there are: the first asked one with a catalogue, Chinese with the built-in texts,
  // else English. The test hook keeps the built-in texts unless asked, as pelmora-replay does
  // under the C locale. Returns { lang, bytes } (bytes null: no catalogue).
  async function chooseLanguage(core, testMode) {
    const asked = params.get("lang");
    let tags;
    if (asked !== null) tags = [asked];
    else if (testMode) return { lang: "en", bytes: null, builtIn: true };
    else tags = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || "en"];
    const name = await catalogueFor(core, tags);
    if (name === "") return { lang: "zh", bytes: null, builtIn: true };
    const chosen = await fetchCatalogue(name);
    if (chosen) return { lang: name.replace("_", "-"), bytes: chosen, builtIn: false };
    return { lang: "en", bytes: await fetchCatalogue("en"), builtIn: false };
  }

  function apply() {
    for (const element of document.querySelectorAll("[data-text]")) {
      const text = texts[element.dataset.text];
      if (text) element.textContent = text;
    }
    for (const element of document.querySelectorAll("[data-label]")) {
      const text = texts[element.dataset.label];
      if (text) element.setAttribute("aria-label", text);
    }
    if (texts.description) document.querySelector('meta[name="description"]').content = texts.description;
  }

  // Gives the core the catalogue, reads every page text back translated and puts them on the page.
  async function load(core, testMode) {
    const chosen = await chooseLanguage(core, testMode);
    if (chosen.bytes) {
      const at = core._malloc(chosen.bytes.length);
      core.HEAPU8.set(chosen.bytes, at);
      if (!core._pelmora_use_catalogue(core.game, at, chosen.bytes.length)) chosen.lang = "en";
      core._free(at);
    }
    texts = JSON.parse(core.UTF8ToString(core._pelmora_page_texts(core.game, chosen.lang === "zh" ? 1 : 0)));
    document.documentElement.lang = chosen.lang;
    apply();
    document.dispatchEvent(new Event("pelmora-texts"));
    return chosen.lang;
  }

  // A page text by name (the texts load with the core, before any message is shown).
  function t(name) {
    return texts[name] || name;
  }

  // The status line under the picture: each message goes away after 4 s; an error shows as one.
  let clearing = 0;
  function status(text, error) {
    const message = document.getElementById("message");
    clearTimeout(clearing);
    message.textContent = text || "";
    message.hidden = !text;
    message.classList.toggle("error", !!(text && error));
    if (text) clearing = setTimeout(() => { message.hidden = true; message.textContent = ""; }, 4000);
  }

  Pelmora.texts = { load, t, status, catalogueFor };
})();
