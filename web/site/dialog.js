// The core's dialogs over the picture: a modal dialog that takes the focus on OK, gives it back, and shrinks its text to fit the picture.
"use strict";

(function () {
  const Pelmora = window.Pelmora = window.Pelmora || {};
  const dialog = document.getElementById("dialog");
  const ok = document.getElementById("dialog-ok");
  const cancel = document.getElementById("dialog-cancel");
  let returnFocus = null;
  let answer = () => {};

  // The smallest text a dialog is shown in: readable on a phone held at arm's length.
  const MIN_TEXT_PX = 11;
  // The text at the picture's size, then smaller until title, text and buttons fit inside it; a
  // picture too small for that at the smallest size gets a dialog over the whole page instead
  // (over the keys), fitted the same way.
  function fitText() {
    if (dialog.hidden) return;
    const over = () => dialog.scrollHeight > dialog.clientHeight + 0.5 || dialog.scrollWidth > dialog.clientWidth + 0.5;
    const shrink = () => {
      dialog.style.fontSize = "";
      let size = parseFloat(getComputedStyle(dialog).fontSize);
      while (over() && size > MIN_TEXT_PX) {
        size = Math.max(MIN_TEXT_PX, size - 0.5);
        dialog.style.fontSize = size + "px";
      }
    };
    dialog.classList.remove("wide");
    shrink();
    if (over()) {
      dialog.classList.add("wide");
      shrink();
    }
  }

  function open(title, text, visible) {
    document.getElementById("dialog-title").textContent = title;
    document.getElementById("dialog-text").textContent = text;
    if (!visible) return;
    const wasOpen = !dialog.hidden;
    dialog.hidden = false;
    if (!wasOpen) returnFocus = document.activeElement;
    fitText();
    ok.focus({ preventScroll: true });
  }

  function close() {
    const hadFocus = dialog.contains(document.activeElement);
    dialog.hidden = true;
    if (hadFocus) {
      if (returnFocus && returnFocus !== document.body && document.contains(returnFocus)) returnFocus.focus({ preventScroll: true });
      else document.activeElement.blur();
    }
    returnFocus = null;
  }

  // Tab stays between OK and Cancel while the dialog is open.
  dialog.addEventListener("keydown", (e) => {
    if (e.key !== "Tab") return;
    e.preventDefault();
    (document.activeElement === ok ? cancel : ok).focus();
  });
  ok.addEventListener("click", () => answer(1));
  cancel.addEventListener("click", () => answer(0));
  document.addEventListener("pelmora-layout", fitText);
  document.addEventListener("pelmora-texts", fitText);

  // `onAnswer(result)`: OK (1) or Cancel (0) pressed.
  Pelmora.dialog = {
    open, close, fitText,
    isOpen: () => !dialog.hidden,
    onAnswer(f) { answer = f; },
  };
})();
