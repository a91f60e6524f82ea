// Until the core plays scripts itself: playScript(text) over the page's compiled steps (all at
// once, the text through the module's heap), answered {ok, error} as the core's player will be.
"use strict";

window.pelmoraScriptShim = function (core, runStep, isRunning) {
  return function playScript(text) {
    const bytes = new TextEncoder().encode(text + "\0");
    const at = core._malloc(bytes.length);
    if (!at) return { ok: false, error: "there is no memory for it" };
    core.HEAPU8.set(bytes, at);
    const compiled = core.UTF8ToString(core._pelmora_script_compile(at));
    core._free(at);
    if (compiled.startsWith("error ")) return { ok: false, error: compiled.slice(6) };
    core._pelmora_set_playing(1);
    for (const line of compiled.split("\n")) {
      if (!line || !isRunning()) continue;
      const [kind, ...args] = line.split(" ");
      runStep(kind, args, null);
    }
    core._pelmora_set_playing(0);
    return { ok: true };
  };
};
