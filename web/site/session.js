// No game lost: the session so far kept in the tab's sessionStorage, played back at once after a
// reload (or "Back to the game" on the ended page), then live; "Start again" forgets it.
"use strict";

(function () {
  // The build that made a kept session: the game module's content-named script. A session kept
  // by another build may not play the same under this one's rules, so it is dropped.
  const script = document.querySelector('script[src^="pelmora."]');
  const MADE_BY = script ? script.getAttribute("src") : "";
  const SAVE_MS = 1000;
  let api = null;          // { playScript(text, {paced, resume}) -> {ok, error}, recording() -> text }
  let refused = false;     // storage refused once: said in one line, then no more tries
  let ended = false;

  // A kept text and the build that made it, under `key` and key-made-by: a storage that refuses
  // reads as nothing kept, and its refusal to write is the caller's to handle.
  function slot(key) {
    const madeByKey = key + "-made-by";
    const read = (name) => { try { return sessionStorage.getItem(name); } catch (e) { return null; } };
    return {
      text: () => read(key),
      madeBy: () => read(madeByKey),
      put(text, madeBy) {
        if (text === null) {
          sessionStorage.removeItem(key);
          sessionStorage.removeItem(madeByKey);
        } else {
          sessionStorage.setItem(madeByKey, madeBy);
          sessionStorage.setItem(key, text);
        }
      },
    };
  }
  // The session of this tab; and the player's own game, set aside while a shared game's link plays
  // in this tab (Back to the game, after End, goes back to it).
  const kept = slot("pelmora-session");
  const aside = slot("pelmora-session-aside");

  // The session's text with the build that made it (this one unless said), or null: none kept.
  function store(text, madeBy = MADE_BY) {
    if (refused) return;
    try {
      kept.put(text, madeBy);
    } catch (e) {
      refused = true;
      console.warn("pelmora: this tab cannot keep the game over a reload: " + e.message);
    }
  }
  function setAside(text, madeBy) {
    try { aside.put(text, madeBy || ""); } catch (e) { /* the kept game is then simply given up, as with a refusing storage */ }
  }
  function save() {
    if (api && !ended) store(api.recording());
  }

  // The session up to the event that ended it, so that playing it back does not end again: the
  // last line's key or click, or the last of its ticks.
  function beforeTheEnd(script) {
    const lines = script.replace(/\n$/, "").split("\n");
    const last = lines.pop();
    const ticks = /^tick(?: (\d+))?$/.exec(last);
    if (ticks && Number(ticks[1] || 1) > 1) lines.push("tick " + (Number(ticks[1]) - 1));
    return lines.join("\n") + "\n";
  }

  window.pelmoraSession = {
    // Whether a game is kept to be played back at attach.
    hasKept() { return !!kept.text(); },
    // Called once the core runs, before its first frame is shown: plays a kept session back at
    // once and answers true, or false when there is none (or it is dropped) and the menu shows.
    attach(calls) {
      api = calls;
      const text = kept.text();
      let resumed = false;
      if (text && location.hash.startsWith("#play=")) {
        // A shared game's link in the address is what the player opened (in this tab, or a reload
        // while it played, when the kept session is only the link's own steps): it plays from its
        // start. The player's own game, the first one set aside, waits for Back to the game.
        if (aside.text() === null) setAside(text, kept.madeBy());
        console.warn("pelmora: the address holds a shared game, which plays now; the game kept in this tab is set aside (End, then Back to the game)");
        store(null);
      } else if (text && kept.madeBy() !== MADE_BY) {
        console.warn("pelmora: the kept game was made by another version of the game; it is dropped");
        store(null);
      } else if (text) {
        const played = api.playScript(text, { resume: true });
        if (played.ok) resumed = true;
        else {
          console.warn("pelmora: the kept game cannot be played back (" + played.error + "); it is dropped");
          store(null);
        }
      }
      setInterval(save, SAVE_MS);
      window.addEventListener("pagehide", save);
      document.addEventListener("visibilitychange", () => { if (document.hidden) save(); });
      return resumed;
    },
    // The hang-up key (or anything else) ended the game: kept as it was before that.
    ended() {
      if (!api) return;
      store(beforeTheEnd(api.recording()));
      ended = true;
    },
    // "Back to the game": the kept session played again in a fresh page.
    backToTheGame() {
      // The player's own game if a shared one was played over it, else the one just ended.
      const own = aside.text();
      if (own !== null) {
        const madeBy = aside.madeBy();
        setAside(null);
        store(own, madeBy || "");
      }
      location.reload();
    },
    // "Start again": afresh, without the kept session (or one set aside).
    startAgain() {
      setAside(null);
      store(null);
      ended = true;
      location.reload();
    },
  };
})();
