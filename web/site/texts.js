// The page's language: chosen from ?lang= or the browser's languages, its catalogue given to the core, every page text applied.
"use strict";

(function () {
  const Pelmora = window.Pelmora = window.Pelmora || {};
  const params = new URLSearchParams(location.search);
  // The page's texts by name, translated by the core (web/page_texts.cpp).
  let texts = {};

  // The catalogues to try for one language tag, most specific first: "pt-BR" gives pt_BR, pt.
  function candidates(tag) {
    const parts = String(tag).replace(/_/g, "-").split("-");
    const base = parts[0].toLowerCase();
    if (!/^[a-z]{2,3}$/.test(base)) return [];
    const region = parts.slice(1).find((p) => /^[A-Za-z]{2}$/.test(p));
    const script = parts.slice(1).find((p) => /^[A-Za-z]{4}$/.test(p));
    const list = [];
    if (base === "zh") {
      // Traditional Chinese where a catalogue exists; otherwise the built-in (Simplified) texts.
      const traditional = (script && script.toLowerCase() === "hant") || (region && /^(tw|hk|mo)$/i.test(region));
      if (traditional) list.push("zh_TW");
      list.push("zh");
      return list;
    }
    if (region) list.push(base + "_" + region.toUpperCase());
    list.push(base);
    return list;
  }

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

  // The language shown: the first asked one with a catalogue, Chinese with the built-in texts,
  // else English. The test hook keeps the built-in texts unless asked, as pelmora-replay does
  // under the C locale. Returns { lang, bytes } (bytes null: no catalogue).
  async function chooseLanguage(testMode) {
    const asked = params.get("lang");
    let tags;
    if (asked !== null) tags = [asked];
    else if (testMode) return { lang: "en", bytes: null, builtIn: true };
    else tags = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || "en"];
    for (const tag of tags) {
      for (const name of candidates(tag)) {
        if (name === "zh") return { lang: "zh", bytes: null, builtIn: true };
        const bytes = await fetchCatalogue(name);
        if (bytes) return { lang: name.replace("_", "-"), bytes, builtIn: false };
      }
    }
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
    const chosen = await chooseLanguage(testMode);
    if (chosen.bytes) {
      const at = core._malloc(chosen.bytes.length);
      core.HEAPU8.set(chosen.bytes, at);
      if (!core._pelmora_use_catalogue(at, chosen.bytes.length)) chosen.lang = "en";
      core._free(at);
    }
    texts = JSON.parse(core.UTF8ToString(core._pelmora_page_texts(chosen.lang === "zh" ? 1 : 0)));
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

  Pelmora.texts = { load, t, status };
})();
