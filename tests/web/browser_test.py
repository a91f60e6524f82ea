#!/usr/bin/env python3
"""The web build in headless chromium: every script's shots pixel for pixel against pelmora-replay's,
the same output lines, real key events and taps on the keypad, the dialog overlay, nothing from
other hosts; prints the time to the first frame. --screenshot FILE only saves the page at a
phone's size.

usage: browser_test.py SITE PELMORA_REPLAY [SCRIPT...] [--screenshot FILE]"""
import base64
import json
import zlib
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, CdpError, Page  # noqa: E402
from harness import Failure, run as run_harness, serve  # noqa: E402,F401
import phone_test  # noqa: E402
import page_details_test  # noqa: E402
from page_pixels import DECODE_PIXELS  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def replay_script(replay, text):
    """pelmora-replay's shots (as data URLs) and output lines for a script."""
    work = tempfile.mkdtemp(prefix="pelmora-web-")
    try:
        with open(os.path.join(work, "script.txt"), "w") as f:
            f.write(text)
        run = subprocess.run([replay, "script.txt"], cwd=work, capture_output=True, text=True,
                             env={"PATH": os.environ.get("PATH", ""), "LC_ALL": "C"})
        if run.returncode != 0:
            raise Failure(f"pelmora-replay ended with {run.returncode}: {run.stderr}")
        shots = {}
        for name in os.listdir(work):
            if name.endswith(".png"):
                with open(os.path.join(work, name), "rb") as f:
                    shots[name] = "data:image/png;base64," + base64.b64encode(f.read()).decode()
        return shots, [line for line in run.stdout.split("\n") if line]
    finally:
        shutil.rmtree(work, ignore_errors=True)


# In the page: both PNGs decoded to pixels; the first differing pixel, or null.
FIRST_DIFFERENCE = """(async (a, b) => {
  """ + DECODE_PIXELS + """
  const p = await pixels(a), q = await pixels(b);
  if (p.w !== q.w || p.h !== q.h) return `sizes ${p.w} x ${p.h} and ${q.w} x ${q.h}`;
  for (let i = 0; i < p.d.length; i += 4)
    if (p.d[i] !== q.d[i] || p.d[i + 1] !== q.d[i + 1] || p.d[i + 2] !== q.d[i + 2]) {
      const x = (i / 4) % p.w, y = Math.floor(i / 4 / p.w);
      return `pixel (${x}, ${y}): browser rgb(${p.d[i]}, ${p.d[i+1]}, ${p.d[i+2]}), pelmora-replay rgb(${q.d[i]}, ${q.d[i+1]}, ${q.d[i+2]})`;
    }
  return null;
})"""


def first_difference(page, a, b):
    return page.evaluate(f"{FIRST_DIFFERENCE}({json.dumps(a)}, {json.dumps(b)})")


def open_game(browser, url, query):
    page = Page(browser)
    opened = time.monotonic()
    page.goto(url + query)
    page.wait_for("window.pelmora && window.pelmora.ready")
    return page, (time.monotonic() - opened) * 1000


def check_page(page, url, name):
    foreign = [e["request"]["url"] for e in page.my_events("Network.requestWillBeSent")
               if not e["request"]["url"].startswith((url, "data:", "blob:"))]
    if foreign:
        raise Failure(f"{name}: the page loaded from other hosts: {', '.join(foreign)}")
    errors = [e["exceptionDetails"].get("text", "") for e in page.my_events("Runtime.exceptionThrown")]
    if errors:
        raise Failure(f"{name}: errors in the page: {'; '.join(errors)}")


def compare_script(browser, url, replay, name, text):
    expected_shots, expected_output = replay_script(replay, text)
    page, _ = open_game(browser, url, "?test")
    got = page.evaluate(f"window.pelmora.replay({json.dumps(text)})")
    if got["output"] != expected_output:
        raise Failure(f"{name}: output differs:\n  browser: {got['output']}\n  replay:  {expected_output}")
    if sorted(got["shots"]) != sorted(expected_shots):
        raise Failure(f"{name}: shots {sorted(got['shots'])} against {sorted(expected_shots)}")
    for shot in sorted(expected_shots):
        difference = first_difference(page, got["shots"][shot], expected_shots[shot])
        if difference:
            raise Failure(f"{name}, {shot}: {difference}")
    check_page(page, url, name)
    page.close()
    return len(expected_shots)


def compare_last(page, replay, script, label):
    expected_shots, _ = replay_script(replay, script)
    got = page.evaluate('window.pelmora.replay("shot a.png\\n")')
    difference = first_difference(page, got["shots"]["a.png"], expected_shots["a.png"])
    if difference:
        raise Failure(f"{label}: {difference}")


def share_round_trip(browser, url, replay):
    """Snake played in the page with a dialog held open, the Share link opened and played through: the
    end frame is pelmora-replay's of the recorded script, and the game goes on live from there. Links
    that do not decode or do not parse give one line and the menu."""
    page, _ = open_game(browser, url, "?test")
    page.key("ArrowRight", "ArrowRight")
    page.key("Enter", "Enter")
    page.evaluate('window.pelmora.replay("tick 7\\ndialogs hold\\nkey Asterisk\\ntick 4\\n")')
    page.key("Escape", "Escape")
    page.key("ArrowDown", "ArrowDown")
    page.evaluate('window.pelmora.replay("tick 5\\n")')
    recording = page.evaluate("window.pelmora.recording()")
    if "key F11" not in recording or "tick 4" not in recording:
        raise Failure(f"the recording misses the held dialog: {recording}")
    link = page.evaluate("window.pelmora.shareLink()")
    page.close()
    if "#play=" not in link:
        raise Failure(f"no share link: {link}")
    page, _ = open_game(browser, url, link[len(url):])
    if not page.evaluate("window.pelmora.playPeriods(100000)"):
        raise Failure("the shared game did not end")
    compare_last(page, replay, recording + "shot a.png\n", "the shared link played")
    if page.evaluate("window.pelmora.recording()") != recording:
        raise Failure("the played link's session is not the recorded one")
    # Once played, the address drops the link's game: Start again and a reload give the player's own.
    if page.evaluate("location.hash") != "" or not page.evaluate("location.search") == "?test":
        raise Failure(f"the address after the shared game is {page.evaluate('location.href')}")
    page.key("ArrowLeft", "ArrowLeft")
    page.evaluate('window.pelmora.replay("tick 3\\n")')
    compare_last(page, replay, recording + "key Left\ntick 3\nshot a.png\n", "the game after the shared link")
    check_page(page, url, "the shared link")
    page.close()
    # Opened in a tab that keeps a game of its own (only the fragment changes), or reloaded while it
    # plays: the link's game plays from its start, in place of the kept one.
    page, _ = open_game(browser, url, "?test")
    page.evaluate('window.pelmora.replay("key Down Return\\ntick 4\\n")')
    page.evaluate("new Promise((done) => setTimeout(done, 1300))")
    page.evaluate("window.pelmora.ready = false")
    page.evaluate(f"location.hash = {json.dumps(link[link.index('#'):])}")
    page.wait_for("window.pelmora && window.pelmora.ready")
    if page.evaluate("window.pelmora.playPeriods(3)"):
        raise Failure("the shared link opened over a kept game did not play")
    page.evaluate("window.pelmora.ready = false")
    page.call("Page.reload")
    page.wait_for("window.pelmora && window.pelmora.ready")
    if not page.evaluate("window.pelmora.playPeriods(100000)"):
        raise Failure("the shared game reloaded while it played did not end")
    compare_last(page, replay, recording + "shot a.png\n", "the shared link reloaded while it played")
    # The player's own game was set aside: End, then Back to the game, goes back to it.
    page.key("F2", "F2")
    page.wait_for('!document.getElementById("ended").hidden', 3)
    page.evaluate("window.pelmora.ready = false")
    page.click("#resume")
    page.wait_for("window.pelmora && window.pelmora.ready")
    compare_last(page, replay, "key Down Return\ntick 4\nshot a.png\n", "Back to the game after a shared link")
    page.close()
    # Without the hook the timer plays it at real speed (under two seconds), then the game goes on.
    page, _ = open_game(browser, url, link[len(url + "?test"):])
    page.wait_for('document.getElementById("message").textContent.startsWith("Playing a shared game")', 3)
    # On a touch screen the hint names the on-screen keys.
    hint = page.evaluate('document.getElementById("message").textContent')
    if "centre key" not in hint or "Escape" in hint:
        raise Failure(f"the playback hint on a touch screen: {hint}")
    page.wait_for('document.getElementById("message").hidden', 10)
    check_page(page, url, "the shared link at real speed")
    page.close()

    compressor = zlib.compressobj(wbits=-15)
    unparsable = base64.urlsafe_b64encode(compressor.compress(b"tick\njump\n") + compressor.flush()).decode().rstrip("=")
    # Without a share sheet or a clipboard the link shows in a field, which goes once copied or left.
    page, _ = open_game(browser, url, "?test")
    page.evaluate("""(() => { Object.defineProperty(navigator, 'share', { value: undefined, configurable: true });
      Object.defineProperty(navigator, 'clipboard', { value: { writeText: () => Promise.reject(new Error('no')) }, configurable: true }); })()""")
    for leave in ("document.getElementById('share-link').dispatchEvent(new Event('copy'))",
                  "document.getElementById('share-link').blur()"):
        page.click("#share")
        page.wait_for('!document.getElementById("share-link").hidden', 3)
        if "#play=" not in page.evaluate('document.getElementById("share-link").value'):
            raise Failure("the fallback field holds no link")
        page.evaluate(leave)
        page.wait_for('document.getElementById("share-link").hidden', 3)
    page.close()

    compressor = zlib.compressobj(wbits=-15)
    too_long = base64.urlsafe_b64encode(compressor.compress(b"tick\n" * 400000) + compressor.flush()).decode().rstrip("=")
    # The page says so in plain words; the technical reason goes to the console only.
    damaged = "This link is damaged or incomplete"
    for fragment, reason, said in (("!!not-base64", "its game cannot be read: ", damaged),
                                   ("AAAA", "its game cannot be read: ", damaged),
                                   (unparsable, "its game cannot be played: line 2: unknown command 'jump'", damaged),
                                   (too_long, "its game cannot be read: it holds more than a script may (line 1: script is larger than 1 MiB)", "This link is too long")):
        page, _ = open_game(browser, url, "?test#play=" + fragment)
        message = page.evaluate('document.getElementById("message").textContent')
        if message != said:
            raise Failure(f"#play={fragment[:20]} said: {message}")
        console = [str(a.get("value")) for e in page.my_events("Runtime.consoleAPICalled") for a in e["args"]]
        if not any(line.startswith("pelmora: this link is refused: " + reason) and "\n" not in line for line in console):
            raise Failure(f"#play={fragment[:20]}: no reason on the console: {console}")
        compare_last(page, replay, "shot a.png\n", f"the menu after #play={fragment[:20]}")
        page.close()


KEY_CASES = os.path.join(HERE, "..", "replay", "desktop_key_cases.txt")
PAGE_OWN_KEYS = {"Tab"}
MODIFIERS = {"-": 0, "ctrl": 2, "shift": 8, "ctrl+shift": 10}


def desktop_keys(browser, url):
    """Real key events, with and without Ctrl, give the handset keys the window and pelmora-replay
    give (the same table of cases as the window's key test): each forwarded key is in the
    recording under the name pelmora-replay reads."""
    page, _ = open_game(browser, url, "?test")
    with open(KEY_CASES, encoding="utf-8") as f:
        cases = [line.split() for line in f if line.strip() and not line.startswith("#")]
    for name, _qt, modifiers, expected in cases:
        key = " " if name == "<space>" else name
        before = page.evaluate("window.pelmora.recording()")
        page.key(key, None, MODIFIERS[modifiers])
        after = page.evaluate("window.pelmora.recording()")
        added = [line for line in after[len(before):].split("\n") if line.startswith("key ")]
        # Tab and Shift+Tab stay the page's own, for moving the focus.
        wanted = [] if name in PAGE_OWN_KEYS else ["key " + expected]
        if not after.startswith(before) or added != wanted:
            raise Failure(f"the page's {name} ({modifiers}) gave {added}, not {wanted}")
    check_page(page, url, "desktop keys")
    page.close()


def long_scripts(browser, url, replay):
    """A 1 MiB script through the test hook and a long game's Share link through the paced player
    end on pelmora-replay's frame; a script over 1 MiB is refused in one line and the game goes on."""
    body = "key Right Return\ntick 4\n" + "key 0x1001\n" * 90000 + "key Left\ntick 2\nshot a.png\n"
    pad = 1024 * 1024 - len(body) - 2
    full = body + "#" + "x" * pad + "\n"
    assert len(full.encode()) == 1024 * 1024
    compare_script(browser, url, replay, "a 1 MiB script", full)

    page, _ = open_game(browser, url, "?test")
    try:
        page.evaluate(f"window.pelmora.replay({json.dumps(full + 'x')})")
        raise Failure("a script over 1 MiB was taken")
    except CdpError as e:
        if "line 1: script is larger than 1 MiB" not in str(e):
            raise Failure(f"a script over 1 MiB said: {e}")
    page.evaluate('window.pelmora.replay("key Down\\ntick\\n")')
    compare_last(page, replay, "key Down\ntick\nshot a.png\n", "the game after a refused script")
    page.close()

    game = "key Down\n" + "tick\nkey 0x1001\n" * 60000 + "key Right\ntick 3\n"
    compressor = zlib.compressobj(9, zlib.DEFLATED, -15)
    packed = compressor.compress(game.encode()) + compressor.flush()
    link = "?test#play=" + base64.urlsafe_b64encode(packed).decode().rstrip("=")
    page, _ = open_game(browser, url, link)
    if not page.evaluate("window.pelmora.playPeriods(1000000)"):
        raise Failure("the long shared game did not end")
    compare_last(page, replay, game + "shot a.png\n", "a long shared game")
    check_page(page, url, "a long shared game")
    page.close()


def run(site, replay, scripts, screenshot):
    def test(browser, url):
        if screenshot:
            page, _ = open_game(browser, url, "")
            page.key("ArrowRight", "ArrowRight")
            time.sleep(0.4)
            page.screenshot(screenshot)
            return "saved " + screenshot
        # The time to the first frame, from opening the page to the picture on the canvas.
        page, first = open_game(browser, url, "")
        print(f"first frame {first:.0f} ms after opening the page")
        page.close()

        shots = 0
        for path in scripts:
            with open(path) as f:
                shots += compare_script(browser, url, replay, os.path.basename(path), f.read())

        # Real key events: Snake by the arrow keys and Return, ticks from the hook.
        page, _ = open_game(browser, url, "?test")
        page.key("ArrowRight", "ArrowRight")
        page.key("Enter", "Enter")
        page.evaluate('window.pelmora.replay("tick 12\\n")')
        page.key("ArrowDown", "ArrowDown")
        page.evaluate('window.pelmora.replay("tick 9\\n")')
        compare_last(page, replay, "key Right Return\ntick 12\nkey Down\ntick 9\nshot a.png\n", "keyboard-driven Snake")
        if page.evaluate("window.scrollY") != 0:
            raise Failure("the handled keys scrolled the page")
        page.close()

        # Taps on the on-screen keypad: Mine started and a cell opened by the centre key.
        page, _ = open_game(browser, url, "?test")
        for label in ("Down", "Right", "Centre"):
            page.tap(f'#keypad button[aria-label="{label}"]')
        page.evaluate('window.pelmora.replay("tick\\n")')
        for label in ("Right", "Centre"):
            page.tap(f'#keypad button[aria-label="{label}"]')
        page.evaluate('window.pelmora.replay("tick 2\\n")')
        compare_last(page, replay, "key Down Right Return\ntick\nkey Right Return\ntick 2\nshot a.png\n", "keypad-driven Mine")
        page.close()

        share_round_trip(browser, url, replay)
        desktop_keys(browser, url)
        long_scripts(browser, url, replay)

        # The dialog overlay outside the hook, in German: opened by *, closed by its OK button;
        # then the hang-up key ends the game.
        page, _ = open_game(browser, url, "?lang=de")
        page.key("*")
        page.wait_for('!document.getElementById("dialog").hidden', 3)
        title = page.evaluate('document.getElementById("dialog-title").textContent')
        if title != "Hilfe":
            raise Failure(f"the help dialog under ?lang=de is titled {title}")
        page.click("#dialog-ok")
        page.wait_for('document.getElementById("dialog").hidden', 3)
        console = [str(a.get("value")) for e in page.my_events("Runtime.consoleAPICalled") for a in e["args"]]
        if "result=1" not in console:
            raise Failure(f"no result=1 on the console: {console}")
        page.key("F2", "F2")
        page.wait_for('!document.getElementById("ended").hidden', 3)
        check_page(page, url, "the dialog page")
        page.close()
        # Phones, tablets and desktops: the layout, touch, the dialog's keyboard, the page's language.
        phone_test.run_all(browser, url, replay, compare_last)
        page_details_test.run_all(browser, url, replay, compare_last)
        return f"{len(scripts)} scripts, {shots} shots identical to pelmora-replay's; keys, taps, dialogs, layouts and languages work"
    return run_harness(site, test)


def main():
    args = sys.argv[1:]
    screenshot = None
    if "--screenshot" in args:
        at = args.index("--screenshot")
        screenshot = args[at + 1]
        del args[at:at + 2]
    if len(args) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    return run(args[0], args[1], args[2:], screenshot)


if __name__ == "__main__":
    sys.exit(main())
