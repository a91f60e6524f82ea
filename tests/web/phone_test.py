"""The page on phones, tablets and desktops, for browser_test.py: the layout at a table of viewports
(and a rotation mid-game), held keys repeating, swipes and taps on the picture, the dialog's focus and
keyboard, the page's language."""
import json
import time

from cdp import CdpError, Page


from harness import Failure  # noqa: E402


# Width, height, device pixel ratio, the least CSS width the picture may have there.
VIEWPORTS = [
    (360, 640, 1, 240), (360, 640, 3, 240), (375, 667, 2, 240), (390, 664, 3, 240), (390, 844, 3, 300),
    (412, 915, 2.625, 300), (768, 1024, 2, 480), (2160, 3840, 1, 1440),
    (640, 360, 1, 180), (667, 375, 2, 180), (740, 360, 3, 180), (844, 390, 3, 240), (915, 412, 2.625, 182),
    (1280, 800, 1.25, 384), (1366, 768, 1.25, 384), (1920, 1080, 1, 720), (3840, 2160, 1, 1440),
    # The shapes browsers leave: landscape under the toolbars, a small landscape phone, a fold's cover.
    (740, 280, 3, 160), (800, 290, 3, 160), (568, 270, 2, 120), (568, 320, 2, 240), (280, 653, 3, 240),
    (320, 568, 2, 240),
]

# In the page: every fact the layout checks need.
MEASURE = """(() => {
  const box = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; };
  const keys = Array.from(document.querySelectorAll('#keypad button')).filter((b) => b.offsetParent !== null)
    .map((b) => ({ code: b.dataset.key || b.id, name: b.getAttribute('aria-label') || '', label: b.textContent,
                   rect: box(b), fits: b.scrollWidth <= b.clientWidth + 1 && b.scrollHeight <= b.clientHeight + 1,
                   size: parseFloat(getComputedStyle(b).fontSize) }));
  return { keys, canvas: box(document.getElementById('screen')), ratio: devicePixelRatio,
           width: innerWidth, height: innerHeight, scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
           all: Array.from(document.querySelectorAll('#keypad button[data-key], #share')).map((b) => b.dataset.key || b.id),
           more: !!document.querySelector('#more:not(.off)') };
})()"""


def set_viewport(page, width, height, ratio):
    page.call("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": width < 1000 or height < 1000,
        "screenOrientation": {"type": "portraitPrimary" if height >= width else "landscapePrimary",
                              "angle": 0 if height >= width else 90}})


def open_at(browser, url, query, width, height, ratio):
    page = Page(browser)
    set_viewport(page, width, height, ratio)
    page.goto(url + query)
    page.wait_for("window.pelmora && window.pelmora.ready")
    return page


def overlap(a, b):
    w = min(a[0] + a[2], b[0] + b[2]) - max(a[0], b[0])
    h = min(a[1] + a[3], b[1] + b[3]) - max(a[1], b[1])
    return w > 0.5 and h > 0.5


def check_layout(page, label):
    m = page.evaluate(MEASURE)
    width, height, ratio = m["width"], m["height"], m["ratio"]
    if m["scroll"][0] > width or m["scroll"][1] > height:
        raise Failure(f"{label}: the page scrolls ({m['scroll']} in {width} x {height})")
    x, y, w, h = m["canvas"]
    k = w * ratio / 240
    if abs(k - round(k)) > 0.01 or round(k) < 1 or abs(h * ratio / 320 - k) > 0.01:
        raise Failure(f"{label}: the picture is {w} x {h} CSS px, not a whole number of device pixels a picture pixel")
    k = round(k)
    # The next size up would leave no room for the keys at 44 px: four rows below, or six columns beside.
    bigger_w, bigger_h = 240 * (k + 1) / ratio, 320 * (k + 1) / ratio
    # A tablet may keep one step smaller to show every key, where the next size up would hide some.
    keeps_keys = not m["more"] and height >= width and bigger_h + 5 * 50 > height and k >= 4
    if bigger_w <= width and not keeps_keys and (bigger_h + 4 * 50 <= height or (bigger_h <= height and bigger_w + 6 * 44 + 8 * 6 <= width)):
        raise Failure(f"{label}: the picture at {k} device pixels a pixel could be larger")
    rects = [("the picture", m["canvas"])] + [(key["label"] or key["code"], key["rect"]) for key in m["keys"]]
    for name, r in rects:
        if r[0] < -0.5 or r[1] < -0.5 or r[0] + r[2] > width + 0.5 or r[1] + r[3] > height + 0.5:
            raise Failure(f"{label}: {name} at {r} is outside the {width} x {height} viewport")
    for i, (a, ra) in enumerate(rects):
        for b, rb in rects[i + 1:]:
            if overlap(ra, rb):
                raise Failure(f"{label}: {a} and {b} overlap")
    for key in m["keys"]:
        if key["rect"][2] < 44 or key["rect"][3] < 44:
            raise Failure(f"{label}: the key {key['label']} is {key['rect'][2]} x {key['rect'][3]} CSS px")
        if not key["fits"]:
            raise Failure(f"{label}: the label {key['label']} does not fit its key")
        if key["size"] < 11 - 0.01:
            raise Failure(f"{label}: the label {key['label']} is set in {key['size']} CSS px")
        # A label in words is part of the key's name (an arrow's name is its direction).
        if key["name"] and any(c.isalnum() for c in key["label"]) and key["label"] not in key["name"]:
            raise Failure(f"{label}: the key {key['label']} is named {key['name']}")
    return m, w


def check_reachable(page, label, m):
    """Every handset key and Share shown, or behind the More key."""
    shown = {key["code"] for key in m["keys"]}
    missing = [code for code in m["all"] if code not in shown]
    if not missing:
        return
    if not m["more"]:
        raise Failure(f"{label}: keys {missing} cannot be reached")
    page.evaluate("document.getElementById('more').click()")
    behind, _ = check_layout(page, label + " with More open")
    still = [code for code in missing if code not in {key["code"] for key in behind["keys"]}]
    if still:
        raise Failure(f"{label}: keys {still} are not behind More either")
    page.evaluate("document.getElementById('more').click()")


def layouts(browser, url, replay, compare_last):
    for width, height, ratio, least in VIEWPORTS:
        label = f"{width} x {height} at {ratio}"
        page = open_at(browser, url, "?test", width, height, ratio)
        m, picture_width = check_layout(page, label)
        if picture_width < least - 0.5:
            raise Failure(f"{label}: the picture is {picture_width} CSS px wide, less than {least}")
        check_reachable(page, label, m)
        page.close()
    # A rotation mid-game: the layout follows at once, the game goes on untouched.
    page = open_at(browser, url, "?test", 390, 844, 3)
    page.evaluate('window.pelmora.replay("key Right Return\\ntick 5\\n")')
    for width, height in ((844, 390), (390, 844)):
        set_viewport(page, width, height, 3)
        page.wait_for(f"innerWidth === {width}", 3)
        time.sleep(0.1)
        m, _ = check_layout(page, f"rotated to {width} x {height}")
        check_reachable(page, f"rotated to {width} x {height}", m)
        page.evaluate('window.pelmora.replay("tick 3\\n")')
    compare_last(page, replay, "key Right Return\ntick 5\ntick 3\ntick 3\nshot a.png\n", "Snake across a rotation")
    page.close()


def touch(page, kind, x, y):
    points = [] if kind == "touchEnd" else [{"x": x, "y": y}]
    page.call("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})


def recorded_keys(page):
    lines = page.evaluate("window.pelmora.recording()").split("\n")
    return [word for line in lines if line.startswith("key ") for word in line.split()[1:]]


def touch_input(browser, url):
    page = open_at(browser, url, "?test", 390, 844, 3)
    # A held joystick key: once at once, no repeat before 400 ms, then every 100 ms until let go.
    x, y = page.centre_of('#keypad button[aria-label="Down"]')
    touch(page, "touchStart", x, y)
    pressed = time.monotonic()
    time.sleep(0.15)
    early, early_s = recorded_keys(page), time.monotonic() - pressed
    time.sleep(0.75)
    touch(page, "touchEnd", x, y)
    held_ms = (time.monotonic() - pressed) * 1000
    held = recorded_keys(page)
    time.sleep(0.3)
    after = recorded_keys(page)
    if early != ["Down"] and early_s < 0.4:
        raise Failure(f"a held Down gave {early} in its first 150 ms")
    # At most one press at once and one every 100 ms after the first 400; timers may only run late.
    if not 3 <= len(held) <= 2 + (held_ms - 400) / 100 or set(held) != {"Down"}:
        raise Failure(f"Down held for {held_ms:.0f} ms gave {held}")
    if after != held:
        raise Failure(f"Down went on repeating after it was let go: {after}")
    # A held soft key does not repeat.
    x, y = page.centre_of('#keypad button[data-area="new"]')
    touch(page, "touchStart", x, y)
    time.sleep(0.6)
    touch(page, "touchEnd", x, y)
    got = recorded_keys(page)[len(after):]
    if len(got) != 1:
        raise Failure(f"the New key held for 600 ms gave {got}")
    # Swipes on the picture are arrows, a tap stays a click.
    before = recorded_keys(page)
    x, y, w, h = page.evaluate("(() => { const r = document.getElementById('screen').getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()")
    cx, cy = x + w / 2, y + h / 2
    for dx, dy, want in ((-w / 3, 0, "Left"), (w / 3, 10, "Right"), (0, -h / 3, "Up"), (5, h / 3, "Down")):
        touch(page, "touchStart", cx, cy)
        for step in range(1, 6):
            touch(page, "touchMove", cx + dx * step / 5, cy + dy * step / 5)
        touch(page, "touchEnd", cx + dx, cy + dy)
        got = recorded_keys(page)[len(before):]
        if got != [want]:
            raise Failure(f"a swipe towards {want} gave {got}")
        before = recorded_keys(page)
    touch(page, "touchStart", cx, cy)
    touch(page, "touchEnd", cx, cy)
    recording = page.evaluate("window.pelmora.recording()")
    if recorded_keys(page) != before or "\nclick 120 160\n" not in recording:
        raise Failure(f"a tap on the picture's centre was not a click: {recording}")
    page.close()


def gamepad(browser, url):
    """A standard-mapping gamepad: the d-pad and the left stick are the joystick, A the centre, B the
    right soft key, Start the left soft key, Select the hang-up key; a held direction repeats; a read
    that throws once is tried again."""
    page = open_at(browser, url, "?test", 390, 844, 3)
    page.evaluate("""(() => {
      const pad = { mapping: 'standard', axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })) };
      window.testPad = pad;
      navigator.getGamepads = () => [pad];
      window.dispatchEvent(new Event('gamepadconnected'));
    })()""")

    def hold(setup, release, seconds):
        page.evaluate(setup)
        time.sleep(seconds)
        page.evaluate(release)
        time.sleep(0.1)

    # One failed read of the pads (the browser threw) does not stop the polling for good.
    page.evaluate("""(() => {
      const read = navigator.getGamepads;
      let failed = false;
      navigator.getGamepads = () => { if (!failed) { failed = true; throw new Error('not now'); } return read(); };
    })()""")
    time.sleep(0.1)
    for index, want in ((12, "Up"), (15, "Right"), (0, "Return"), (1, "F11"), (9, "F9")):
        before = recorded_keys(page)
        hold(f"testPad.buttons[{index}].pressed = true", f"testPad.buttons[{index}].pressed = false", 0.15)
        got = recorded_keys(page)[len(before):]
        if got != [want]:
            raise Failure(f"gamepad button {index} gave {got}, not {want}")
    before = recorded_keys(page)
    hold("testPad.axes[1] = 0.9", "testPad.axes[1] = 0", 0.75)
    got = recorded_keys(page)[len(before):]
    if len(got) < 2 or set(got) != {"Down"}:
        raise Failure(f"the left stick held down gave {got}")
    before = recorded_keys(page)
    hold("testPad.buttons[8].pressed = true", "testPad.buttons[8].pressed = false", 0.15)
    if recorded_keys(page)[len(before):] != ["F2"]:
        raise Failure(f"the gamepad's Select gave {recorded_keys(page)[len(before):]}")
    page.close()


def keyboard_hint(browser, url):
    """On a computer the playback hint names the keyboard's keys; the address drops #play= once played."""
    page = open_at(browser, url, "?test", 390, 844, 3)
    page.evaluate('window.pelmora.replay("key Right Return\\ntick 3\\n")')
    link = page.evaluate("window.pelmora.shareLink()").replace("?test#", "#")
    page.close()
    page = Page(browser)
    page.call("Emulation.setTouchEmulationEnabled", {"enabled": False})
    page.call("Emulation.setDeviceMetricsOverride", {"width": 1280, "height": 800, "deviceScaleFactor": 1, "mobile": False})
    page.goto(link)
    # Right after the navigation the new document may not have its message yet.
    page.wait_for('(document.getElementById("message")?.textContent ?? "") !== ""', 5)
    hint = page.evaluate('document.getElementById("message").textContent')
    if not hint.startswith("Playing a shared game: Space pauses"):
        raise Failure(f"the playback hint on a computer: {hint}")
    page.wait_for('location.hash === ""', 10)
    page.close()


def press_key(page, key, code, key_code):
    """A key as a keyboard gives it: the characters of Enter, Space and * too, which activate buttons."""
    text = {"Enter": "\r", " ": " ", "*": "*"}.get(key)
    down = {"type": "keyDown", "text": text} if text else {"type": "rawKeyDown"}
    for event in (down, {"type": "keyUp"}):
        page.call("Input.dispatchKeyEvent", {**event, "key": key, "code": code, "windowsVirtualKeyCode": key_code,
                                             "nativeVirtualKeyCode": key_code})


def long_key_names(browser, url):
    """A key name longer than any key's, from a page script, is ignored and costs the core nothing:
    the recording, the frame and the next key go on as before, at 66 000 and 300 000 characters."""
    page = open_at(browser, url, "?test", 390, 844, 3)
    page.evaluate('window.pelmora.replay("key Right\\ntick\\n")')
    before = page.evaluate("window.pelmora.recording()")
    for length in (33, 66000, 300000):
        page.evaluate(f"document.dispatchEvent(new KeyboardEvent('keydown', {{key: 'x'.repeat({length})}}))")
        if page.evaluate(f"window.pelmora.keyCode('x'.repeat({length}), false, false)") != 0:
            raise Failure(f"a key name of {length} characters was taken for a key")
    page.evaluate("document.dispatchEvent(new KeyboardEvent('keydown', {key: 'ArrowLeft'}))")
    after = page.evaluate("window.pelmora.recording()")
    if not (after.startswith(before) and after.endswith("key Left\n")):
        raise Failure(f"after long key names the recording is {after[-80:]!r}, not the last one and Left")
    if page.evaluate("window.pelmora.keyCode('ArrowUp', false, false)") == 0:
        raise Failure("after long key names ArrowUp gives no key")
    page.close()


def console_lines(page):
    return [str(a.get("value")) for e in page.my_events("Runtime.consoleAPICalled") for a in e["args"]]


def dialog_keyboard(browser, url):
    """The dialog takes the focus on OK and gives it back; Enter and Space press the focused button
    (Cancel: result=0), Escape cancels; a focused page button takes Enter itself."""
    page = open_at(browser, url, "?lang=en", 390, 844, 3)
    cases = [([], ("Enter", "Enter", 13), "result=1"),
             ([("Tab", "Tab", 9)], (" ", "Space", 32), "result=0"),
             ([("Tab", "Tab", 9)], ("Enter", "Enter", 13), "result=0"),
             ([], ("Escape", "Escape", 27), "result=0")]
    for before, (key, code, key_code), want in cases:
        page.evaluate("document.getElementById('share').focus()")
        press_key(page, "*", "Digit8", 56)
        page.wait_for('!document.getElementById("dialog").hidden', 3)
        state = page.evaluate("""[document.activeElement.id, document.getElementById('dialog').getAttribute('role'),
                                 document.getElementById('dialog').getAttribute('aria-modal')]""")
        if state != ["dialog-ok", "dialog", "true"]:
            raise Failure(f"the open dialog: focus, role, aria-modal are {state}")
        for step in before:
            press_key(page, *step)
        seen = len(console_lines(page))
        press_key(page, key, code, key_code)
        page.wait_for('document.getElementById("dialog").hidden', 3)
        got = [line for line in console_lines(page)[seen:] if line.startswith("result=")]
        if got != [want]:
            raise Failure(f"{'+'.join(s[0] for s in before + [(key,)])} in the dialog gave {got}, not {want}")
        if page.evaluate("document.activeElement.id") != "share":
            raise Failure("the focus did not go back to Share when the dialog closed")
    # Enter on the focused Share button shares; the core sees no Return.
    keys = recorded_keys(page)
    press_key(page, "Enter", "Enter", 13)
    page.wait_for('document.getElementById("message").textContent !== ""', 3)
    if recorded_keys(page) != keys:
        raise Failure(f"Enter on Share went to the game: {recorded_keys(page)[len(keys):]}")
    # The status line goes away after 4 s.
    page.wait_for('document.getElementById("message").hidden', 6)
    page.close()


def languages(browser, url):
    """The page's texts and <html lang> follow the language shown; one without a catalogue reads
    English, Chinese the built-in texts; German dialogs fit inside the picture at 360 x 640."""
    for query, lang, new_key, ok, title in (("?lang=de", "de", "Neu", "OK", "Hilfe"), ("?lang=fr", "fr", "Nouv.", "OK", "Aide"),
                                            ("?lang=is", "en", "New", "OK", "Help"), ("?lang=fi-FI", "en", "New", "OK", "Help"),
                                            ("?lang=zh", "zh", "新局", "确定", "帮助信息"), ("?lang=es", "es", "Nuevo", "Aceptar", "Ayuda")):
        page = open_at(browser, url, query, 360, 640, 3)
        got = page.evaluate("""[document.documentElement.lang, document.querySelector('[data-area="new"]').textContent,
                               document.querySelector('[data-area="new"]').getAttribute('aria-label'),
                               document.getElementById('dialog-ok').textContent]""")
        if got[0] != lang or got[1] != new_key or not got[2].startswith(new_key + ",") or got[3] != ok:
            raise Failure(f"{query}: lang, New key, its name, OK are {got}")
        page.key("*")
        page.wait_for('!document.getElementById("dialog").hidden', 3)
        shown = page.evaluate('document.getElementById("dialog-title").textContent')
        if shown != title:
            raise Failure(f"{query}: the help dialog is titled {shown}")
        page.close()
    # The browser's languages: the first with a catalogue, else English.
    for accepted, lang in (("is-IS,fi", "en"), ("is,de-AT", "de")):
        page = Page(browser)
        page.call("Emulation.setUserAgentOverride", {"userAgent": "Mozilla/5.0 (pelmora test)", "acceptLanguage": accepted})
        page.goto(url)
        page.wait_for("window.pelmora && window.pelmora.ready")
        got = page.evaluate("document.documentElement.lang")
        if got != lang:
            raise Failure(f"a browser asking for {accepted} shows the page in {got}, not {lang}")
        page.close()
    # Every dialog readable (text of 11 CSS px or more) and whole: inside the picture, or over the
    # whole page where the picture is too small for it, OK and Cancel inside the viewport. At
    # 360 x 640 (ratios 1 and 3) in German and the other languages with long words the picture
    # holds them; on small landscape shapes every language is tried.
    fits_js = """(() => { const d = document.getElementById('dialog'), c = document.getElementById('screen');
      const b = d.classList.contains('wide') ? { left: 0, top: 0, right: innerWidth, bottom: innerHeight } : c.getBoundingClientRect();
      const inside = [...d.querySelectorAll('h2, p, button')].every((e) => { const r = e.getBoundingClientRect();
        return r.left >= b.left - 0.5 && r.right <= b.right + 0.5 && r.top >= b.top - 0.5 && r.bottom <= b.bottom + 0.5; });
      const size = Math.min(...[...d.querySelectorAll('h2, p, button')].map((e) => parseFloat(getComputedStyle(e).fontSize)));
      return [d.scrollHeight <= d.clientHeight + 1 && inside, size, d.classList.contains('wide')]; })()"""
    languages_all = ["de", "fr", "es", "it", "pt-BR", "nl", "pl", "ru", "uk", "tr", "sv", "cs", "ja", "ko", "zh-TW", "zh", "en"]
    cases = [(q, 360, 640, r, False) for q, r in (("de", 1), ("de", 3), ("fr", 3), ("es", 2))]
    cases += [(lang, 568, 320, 2, True) for lang in languages_all] + [(lang, 740, 280, 3, True) for lang in ("de", "ru", "ja")]
    for lang, width, height, ratio, may_cover in cases:
        page = open_at(browser, url, "?lang=" + lang, width, height, ratio)
        for opener in ("*", "0", "#"):
            page.key(opener)
            page.wait_for('!document.getElementById("dialog").hidden', 3)
            whole, size, wide = page.evaluate(fits_js)
            label = f"?lang={lang}: the dialog of {opener} at {width} x {height} ratio {ratio}"
            if not whole:
                raise Failure(f"{label} spills past {'the page' if wide else 'the picture'}")
            if size < 11 - 0.01:
                raise Failure(f"{label} has text of {size} CSS px")
            if wide and not may_cover:
                raise Failure(f"{label} covers the keys where the picture could hold it")
            page.click("#dialog-ok")
            page.wait_for('document.getElementById("dialog").hidden', 3)
        page.close()


def touch_texts(browser, url):
    """On a touch screen the help and the hints name the on-screen keys by their labels; with a
    keyboard they keep the keyboard's keys; the built-in Chinese has its own touch texts."""
    for touch, lang, help_has, help_lacks, hint_has in (
            (True, "en", "New: start again", "F9", "Undo: take a step back"),
            (False, "en", "Left soft key (F9)", "New: start again", "U or Ctrl+Z"),
            (True, "de", "Neu: neu beginnen", "F9", "Zurück: Schritt zurück"),
            (True, "zh", "新局:重新开始", "左软键", "撤销:退回一步")):
        page = Page(browser)
        page.call("Emulation.setTouchEmulationEnabled", {"enabled": touch})
        page.call("Emulation.setDeviceMetricsOverride", {"width": 390 if touch else 1280, "height": 844 if touch else 800,
                                                         "deviceScaleFactor": 3 if touch else 1, "mobile": touch})
        page.goto(url + "?lang=" + lang)
        page.wait_for("window.pelmora && window.pelmora.ready")
        page.wait_for(f"document.documentElement.lang === {json.dumps(lang)}", 5)
        shown = []
        for keys in (["*"], ["Escape", "ArrowDown", "Enter", "*"]):   # the help, then PBox's hint
            for key in keys:
                page.key(key)
                time.sleep(0.05)
            page.wait_for('!document.getElementById("dialog").hidden', 3)
            shown.append(page.evaluate('document.getElementById("dialog-text").textContent'))
        label = f"{'touch' if touch else 'keyboard'} ?lang={lang}"
        if help_has not in shown[0] or help_lacks in shown[0]:
            raise Failure(f"{label}: the help says {shown[0]!r}")
        if hint_has not in shown[1]:
            raise Failure(f"{label}: PBox's hint says {shown[1]!r}")
        page.close()


def wake_lock(browser, url):
    """The display is kept awake only while a game is under way: not on the menu, in a dialog,
    while paused or once the game has ended."""
    page = Page(browser)
    set_viewport(page, 390, 844, 3)
    page.call("Page.addScriptToEvaluateOnNewDocument", {"source": """
      window.lockEvents = [];
      Object.defineProperty(navigator, 'wakeLock', { configurable: true, value: { request: async () => {
        window.lockEvents.push('take');
        const lock = new EventTarget();
        lock.release = async () => { window.lockEvents.push('release'); lock.dispatchEvent(new Event('release')); };
        return lock;
      } } });"""})
    page.goto(url + "?test")
    page.wait_for("window.pelmora && window.pelmora.ready")
    awake = lambda: page.evaluate("new Promise((done) => setTimeout(() => done(window.Pelmora.input.awake()), 50))")
    for step, want in (("tick 3\n", False),                       # the menu
                       ("key Return\ntick 3\n", True),            # Block falling
                       ("dialogs hold\nkey Asterisk\ntick\n", False),  # a dialog open
                       ("key Return\ntick\n", True),              # closed: falling again
                       ("focus lost\ntick 2\n", False),           # paused
                       ("key Return\ntick\n", True),              # resumed
                       ("key F11\ntick\n", False)):               # back on the menu
        page.evaluate(f"window.pelmora.replay({json.dumps(step)})")
        if awake() != want:
            raise Failure(f"after {step.strip()!r} the display is {'kept awake' if not want else 'let sleep'}: {page.evaluate('window.lockEvents')}")
    page.close()


LANGUAGES = ["de", "fr", "es", "it", "pt-BR", "nl", "pl", "ru", "uk", "tr", "sv", "cs", "ja", "ko", "zh-TW", "zh", "en"]


def language_table(browser, url):
    """The table of browser tags the desktop's unit test reads gives the same catalogues in the page."""
    import os
    page = open_at(browser, url, "?test", 390, 844, 3)
    table = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "i18n", "browser_languages.txt")
    for line in open(table, encoding="utf-8").read().splitlines():
        if not line or line.startswith("#"):
            continue
        tags, wanted = line.split("|")
        got = page.evaluate(f"window.Pelmora.texts.catalogueFor(window.Module, {json.dumps([t for t in tags.split(',') if t])})")
        if got != ("" if wanted == "-" else wanted):
            raise Failure(f"the page chooses {got!r} for {tags!r}, the table {wanted!r}")
    page.close()


def label_sizes(browser, url):
    """In every language, on a small phone (the narrowest keys but a fold's cover, which the layouts
    check in English), with More open and shut: every label at 11 CSS px or more, inside its key,
    and * and # named in words."""
    for lang in LANGUAGES:
        for width, height, ratio in ((320, 568, 2),):
            label = f"?lang={lang} at {width} x {height}"
            page = open_at(browser, url, "?lang=" + lang, width, height, ratio)
            page.wait_for("document.documentElement.lang !== ''", 3)
            m, _ = check_layout(page, label)
            if m["more"]:
                page.evaluate("document.getElementById('more').click()")
                check_layout(page, label + " with More open")
            names = page.evaluate("['*', '#'].map((k) => document.querySelector(`#keypad button[data-key='${k}']`).getAttribute('aria-label'))")
            if any(not name or not any(c.isalpha() for c in name) for name in names):
                raise Failure(f"{label}: * and # are named {names}")
            page.close()


def run_all(browser, url, replay, compare_last):
    try:
        layouts(browser, url, replay, compare_last)
        touch_input(browser, url)
        gamepad(browser, url)
        wake_lock(browser, url)
        touch_texts(browser, url)
        keyboard_hint(browser, url)
        dialog_keyboard(browser, url)
        long_key_names(browser, url)
        languages(browser, url)
        label_sizes(browser, url)
        language_table(browser, url)
    except CdpError as e:
        raise Failure(str(e))
