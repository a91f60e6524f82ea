#!/usr/bin/env python3
"""No game lost: a reload mid-game shows the same picture and goes on (a kept session of thousands
of dialogs showing only the one left open); after the hang-up key "Back
to the game" plays the session again and "Start again" starts afresh; a kept session that does not
parse, one another build kept, and a storage that refuses cost one console line each, nothing more.

usage: session_test.py SITE PELMORA_REPLAY"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import compare_last, first_difference  # noqa: E402
from harness import Failure, run  # noqa: E402
from cdp import Page  # noqa: E402

CANVAS = 'document.getElementById("screen").toDataURL("image/png")'
READY = "window.pelmora && window.pelmora.ready"


def opened(browser, url, before=None):
    page = Page(browser)
    if before:
        page.call("Page.addScriptToEvaluateOnNewDocument", {"source": before})
    page.goto(url)
    page.wait_for(READY)
    return page


def reload(page):
    page.evaluate("window.pelmora.ready = false")
    page.call("Page.reload")
    page.wait_for(READY)


def warnings(page):
    return [str(a.get("value")) for e in page.my_events("Runtime.consoleAPICalled") if e["type"] == "warning"
            for a in e["args"]]


def exceptions(page):
    return [e["exceptionDetails"].get("text", "") for e in page.my_events("Runtime.exceptionThrown")]


def reload_mid_game(browser, url, replay):
    """Snake under way and Mine with a dialog held open: after a reload the same picture, the same
    session, and the game goes on from there."""
    for label, played, then in (
            ("Snake", "key Right Return\ntick 12\nkey Down\ntick 9\n", "key Left\ntick 3\n"),
            ("Mine with a held dialog", "key Down Right Return\ntick\ndialogs hold\nkey Asterisk\ntick 4\n",
             "key Return\ntick 2\nkey Right Return\ntick 2\n")):
        page = opened(browser, url + "?test")
        page.evaluate(f"window.pelmora.replay({js(played)})")
        before, session = page.evaluate(CANVAS), page.evaluate("window.pelmora.recording()")
        reload(page)
        difference = first_difference(page, page.evaluate(CANVAS), before)
        if difference:
            raise Failure(f"{label}: the picture after the reload differs: {difference}")
        # Hidden by the reload, the page told the game it lost the focus, as the window does.
        after = page.evaluate("window.pelmora.recording()")
        if not after.startswith(session) or after[len(session):] not in ("", "focus lost\n"):
            raise Failure(f"{label}: the session after the reload is {after!r}, not {session!r}")
        page.evaluate(f"window.pelmora.replay({js(then)})")
        compare_last(page, replay, after + then + "shot a.png\n", f"{label} after the reload")
        if exceptions(page):
            raise Failure(f"{label}: errors in the page: {exceptions(page)}")
        page.close()


def dialog_language(browser, url):
    """A dialog open at a reload comes back in the page's language, not the built-in Chinese."""
    page = opened(browser, url + "?test&lang=de")
    page.evaluate('window.pelmora.replay("dialogs hold\\nkey Asterisk\\ntick 2\\n")')
    page.evaluate("new Promise((done) => setTimeout(done, 1300))")
    reload(page)
    title = page.evaluate('document.getElementById("dialog-title").textContent')
    if not page.evaluate("window.Pelmora.dialog.isOpen()") or title != "Hilfe":
        raise Failure(f"the help dialog after a reload under ?lang=de: open {page.evaluate('window.Pelmora.dialog.isOpen()')}, titled {title}")
    page.close()


def js(text):
    import json
    return json.dumps(text)


def after_the_hang_up_key(browser, url, replay):
    """The hang-up key in Mine: the ended page offers Back to the game (the same game, going on) and
    Start again (the menu, and a reload then stays there)."""
    played = "key Down Right Return\ntick\nkey Right Return\ntick 2\n"
    page = opened(browser, url + "?test")
    page.evaluate(f"window.pelmora.replay({js(played)})")
    before = page.evaluate(CANVAS)
    page.key("F2", "F2")
    page.wait_for('!document.getElementById("ended").hidden', 3)
    # The focus is on Back to the game: Enter keeps the game.
    if page.evaluate("document.activeElement.id") != "resume":
        raise Failure(f"after the hang-up key the focus is on {page.evaluate('document.activeElement.id')}")
    page.evaluate("window.pelmora.ready = false")
    page.click("#resume")
    page.wait_for(READY)
    if not page.evaluate('document.getElementById("ended").hidden'):
        raise Failure("Back to the game left the ended page showing")
    difference = first_difference(page, page.evaluate(CANVAS), before)
    if difference:
        raise Failure(f"Back to the game shows another picture: {difference}")
    page.evaluate('window.pelmora.replay("key Left Return\\ntick 2\\n")')
    compare_last(page, replay, played + "key Left Return\ntick 2\nshot a.png\n", "the game after Back to the game")

    page.key("F2", "F2")
    page.wait_for('!document.getElementById("ended").hidden', 3)
    page.evaluate("window.pelmora.ready = false")
    page.click("#restart")
    page.wait_for(READY)
    compare_last(page, replay, "shot a.png\n", "Start again")
    reload(page)
    compare_last(page, replay, "shot a.png\n", "a reload after Start again")
    if exceptions(page):
        raise Failure(f"errors in the page: {exceptions(page)}")
    page.close()


def bad_storage(browser, url, replay):
    """A kept session that does not parse is dropped in one line, the menu shown; a storage that
    refuses every write says so once and the game plays on."""
    page = opened(browser, url + "?test")
    page.evaluate('window.pelmora.replay("key Right\\ntick 2\\n")')
    # Written before the page's scripts run on the next load, over what the old page kept.
    page.call("Page.addScriptToEvaluateOnNewDocument", {"source": 'if (!sessionStorage.getItem("spoilt")) {'
              ' sessionStorage.setItem("spoilt", "1"); sessionStorage.setItem("pelmora-session", "tick\\njump\\n"); }'})
    reload(page)
    said = warnings(page)
    if len(said) != 1 or "line 2" not in said[0]:
        raise Failure(f"an unparsable kept session said: {said}")
    compare_last(page, replay, "shot a.png\n", "the menu after an unparsable kept session")
    if page.evaluate('sessionStorage.getItem("pelmora-session")') == "tick\njump\n":
        raise Failure("the unparsable kept session was not dropped")
    page.close()

    # A session another build kept (another module, or none named: kept before builds were named)
    # is dropped in one line, even one that would play.
    for made_by in ("pelmora.0123456789abcdef.js", None):
        page = opened(browser, url + "?test")
        page.evaluate('window.pelmora.replay("key Right Return\\ntick 12\\n")')
        page.evaluate("new Promise((done) => setTimeout(done, 1300))")
        stamp = (f'sessionStorage.setItem("pelmora-session-made-by", "{made_by}");' if made_by
                 else 'sessionStorage.removeItem("pelmora-session-made-by");')
        page.call("Page.addScriptToEvaluateOnNewDocument", {"source": 'if (!sessionStorage.getItem("older")) {'
                  f' sessionStorage.setItem("older", "1"); {stamp} }}'})
        reload(page)
        said = warnings(page)
        if len(said) != 1 or "made by another version" not in said[0]:
            raise Failure(f"a session kept by {made_by} said: {said}")
        compare_last(page, replay, "shot a.png\n", f"the menu after a session kept by {made_by}")
        page.close()

    refusing = 'Storage.prototype.setItem = function () { throw new DOMException("full", "QuotaExceededError"); };'
    page = opened(browser, url + "?test", refusing)
    page.evaluate('window.pelmora.replay("key Right Return\\ntick 12\\n")')
    page.evaluate("new Promise((done) => setTimeout(done, 2300))")
    said = warnings(page)
    if len(said) != 1 or "cannot keep" not in said[0]:
        raise Failure(f"a refusing storage said: {said}")
    page.evaluate('window.pelmora.replay("key Down\\ntick 9\\n")')
    compare_last(page, replay, "key Right Return\ntick 12\nkey Down\ntick 9\nshot a.png\n", "Snake with a refusing storage")
    if exceptions(page):
        raise Failure(f"errors in the page: {exceptions(page)}")
    page.close()


def many_dialogs(browser, url, replay):
    """A kept session that opened and closed thousands of dialogs: taken up again after a reload,
    only the one it left open is shown (and takes the focus), in the picture pelmora-replay gives."""
    page = opened(browser, url + "?test")
    first = page.evaluate("window.pelmora.recording()")
    played = "key Asterisk\nkey Return\n" * 5000 + "tick 3\nkey 0\ntick 2\n"
    page.evaluate("new Promise((done) => setTimeout(done, 1300))")
    made_by = page.evaluate('sessionStorage.getItem("pelmora-session-made-by")')
    count = ('document.addEventListener("DOMContentLoaded", () => { window.shownDialogs = 0;'
             ' new MutationObserver(() => window.shownDialogs++).observe(document.getElementById("dialog-title"),'
             ' { childList: true }); });')
    page.call("Page.addScriptToEvaluateOnNewDocument", {"source": 'if (!sessionStorage.getItem("many")) {'
              f' sessionStorage.setItem("many", "1"); sessionStorage.setItem("pelmora-session", {js(first + played)});'
              f' sessionStorage.setItem("pelmora-session-made-by", {js(made_by)}); }} {count}'})
    reload(page)
    shown = page.evaluate("window.shownDialogs")
    if shown != 1 or not page.evaluate("window.Pelmora.dialog.isOpen()"):
        raise Failure(f"a kept session of 5001 dialogs showed {shown} of them after the reload")
    compare_last(page, replay, "dialogs hold\n" + played + "shot a.png\n", "the kept session of many dialogs")
    if exceptions(page):
        raise Failure(f"errors in the page: {exceptions(page)}")
    page.close()


def full_recording(browser, url):
    """A kept session at the size a script may hold: taken up again, it fills the recorder, which the
    page says once on the console; the game goes on."""
    page = opened(browser, url + "?test")
    first = page.evaluate("window.pelmora.recording()")
    page.evaluate("new Promise((done) => setTimeout(done, 1300))")
    made_by = page.evaluate('sessionStorage.getItem("pelmora-session-made-by")')
    lines = (1024 * 1024 - 20 - len(first)) // 11
    page.call("Page.addScriptToEvaluateOnNewDocument", {"source": 'if (!sessionStorage.getItem("full")) {'
              f' sessionStorage.setItem("full", "1"); sessionStorage.setItem("pelmora-session", {js(first)} + "key 0x1034\\n".repeat({lines}));'
              f' sessionStorage.setItem("pelmora-session-made-by", {js(made_by)}); }}'})
    reload(page)
    page.evaluate("new Promise((done) => setTimeout(done, 2300))")
    said = warnings(page)
    if len(said) != 1 or "recording is full" not in said[0]:
        raise Failure(f"a full recording said: {said}")
    if exceptions(page):
        raise Failure(f"errors in the page: {exceptions(page)}")
    page.close()


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    replay = sys.argv[2]

    def test(browser, url):
        reload_mid_game(browser, url, replay)
        after_the_hang_up_key(browser, url, replay)
        bad_storage(browser, url, replay)
        many_dialogs(browser, url, replay)
        full_recording(browser, url)
        dialog_language(browser, url)
        return ("reloads and Back to the game go on with the same game; bad, foreign and refused storage cost one line; "
                "many dialogs show one; a full recording says so; a dialog comes back in the page's language")
    return run(sys.argv[1], test)


if __name__ == "__main__":
    sys.exit(main())
