"""The page's finer points, for browser_test.py: the picture sharp on screen (each picture pixel one
k x k block of device pixels in a real screenshot, in pelmora-replay's colour), every key shown on a
tablet, no gap among the keys behind More, a refused link leaving the address, Tab kept for the
page's focus, the toggles' on state, neutral status messages, the pressed style ending on release."""
import json
import time

from phone_test import Failure, open_at, check_layout, recorded_keys, press_key
from page_pixels import DECODE_PIXELS

# In the page: the screenshot and the hook's shot decoded; every picture pixel checked as a k x k
# block of equal device pixels at the canvas's device-pixel origin, in the shot's colour.
BLOCKS = """(async (screen, shot, ratio) => {
  """ + DECODE_PIXELS + """
  const s = await pixels(screen), p = await pixels(shot);
  const r = document.getElementById("screen").getBoundingClientRect();
  const k = Math.round(r.width * ratio / 240);
  // The picture's device-pixel origin: the best within a device pixel of the canvas's.
  const count = (ox, oy) => {
    let bad = 0, first = null;
    for (let y = 0; y < 320; y++)
      for (let x = 0; x < 240; x++) {
        const q = (y * 240 + x) * 4;
        let uniform = true;
        for (let dy = 0; dy < k && uniform; dy++)
          for (let dx = 0; dx < k && uniform; dx++) {
            const i = ((oy + y * k + dy) * s.w + ox + x * k + dx) * 4;
            uniform = s.d[i] === p.d[q] && s.d[i + 1] === p.d[q + 1] && s.d[i + 2] === p.d[q + 2];
          }
        if (!uniform) { bad++; if (!first) first = [x, y]; }
      }
    return { bad, first, at: [ox, oy] };
  };
  let best = null;
  for (let ox = Math.floor(r.left * ratio) - 1; ox <= Math.ceil(r.left * ratio) + 1; ox++)
    for (let oy = Math.floor(r.top * ratio) - 1; oy <= Math.ceil(r.top * ratio) + 1; oy++) {
      const got = count(ox, oy);
      if (!best || got.bad < best.bad) best = got;
    }
  return { k, ...best, origin: [r.left * ratio, r.top * ratio], size: [r.width * ratio, r.height * ratio] };
})"""

SHARP_VIEWPORTS = [(360, 640, 3), (390, 844, 3), (412, 915, 2.625), (1366, 768, 1.25), (915, 412, 2.625)]


def sharp_picture(browser, url, replay, compare_last):
    script = "key Down Down Right Return\ntick 3\nkey Right Right Return\ntick 2\n"
    for width, height, ratio in SHARP_VIEWPORTS:
        label = f"{width} x {height} at {ratio}"
        page = open_at(browser, url, "?test", width, height, ratio)
        page.evaluate(f"window.pelmora.replay({json.dumps(script)})")
        compare_last(page, replay, script + "shot a.png\n", f"Mine at {label}")
        shot = page.evaluate('window.pelmora.replay("shot a.png\\n")')["shots"]["a.png"]
        time.sleep(0.2)
        screen = "data:image/png;base64," + page.call("Page.captureScreenshot", {"format": "png"})["data"]
        got = page.evaluate(f"{BLOCKS}({json.dumps(screen)}, {json.dumps(shot)}, {ratio})")
        if got["bad"]:
            raise Failure(f"{label}: {got['bad']} of 76800 picture pixels are not a uniform {got['k']} x {got['k']} block "
                          f"of their colour (first at {got['first']}; the canvas at {got['origin']}, {got['size']} device px)")
        page.close()


def keys_shown(browser, url):
    """A tablet shows every key (a picture one step smaller); behind More the keys leave no gap."""
    page = open_at(browser, url, "?test", 768, 1024, 2)
    m, _ = check_layout(page, "768 x 1024 at 2")
    missing = [code for code in m["all"] if code not in {key["code"] for key in m["keys"]}]
    if m["more"] or missing:
        raise Failure(f"768 x 1024 at 2: keys {missing} behind More")
    page.close()
    page = open_at(browser, url, "?test", 360, 640, 3)
    page.evaluate("document.getElementById('more').click()")
    m, _ = check_layout(page, "360 x 640 at 3 with More open")
    rows = {}
    for key in m["keys"]:
        rows.setdefault(round(key["rect"][1]), []).append(key["rect"])
    for top, rects in rows.items():
        rects.sort()
        for a, b in zip(rects, rects[1:]):
            if b[0] - (a[0] + a[2]) > 7:
                raise Failure(f"360 x 640 with More open: an empty cell in the row at {top} ({a} then {b})")
    page.close()


def refused_link(browser, url):
    page = open_at(browser, url, "#play=garbage!!", 390, 844, 3)
    page.wait_for('document.getElementById("message").textContent !== ""', 5)
    if page.evaluate("location.hash") != "":
        raise Failure("a refused link stays in the address")
    page.close()


def tab_for_focus(browser, url):
    """Tab and Shift+Tab move the focus among the page's buttons and never reach the game."""
    page = open_at(browser, url, "?test", 390, 844, 3)
    page.evaluate("document.getElementById('share').focus()")
    keys = recorded_keys(page)
    press_key(page, "Tab", "Tab", 9)
    first = page.evaluate("document.activeElement.id || document.activeElement.dataset.area")
    page.call("Input.dispatchKeyEvent", {"type": "rawKeyDown", "key": "Tab", "code": "Tab", "windowsVirtualKeyCode": 9,
                                         "modifiers": 8})
    page.call("Input.dispatchKeyEvent", {"type": "keyUp", "key": "Tab", "code": "Tab", "windowsVirtualKeyCode": 9,
                                         "modifiers": 8})
    back = page.evaluate("document.activeElement.id")
    if recorded_keys(page) != keys:
        raise Failure(f"Tab went to the game: {recorded_keys(page)[len(keys):]}")
    if first == "share" or back != "share":
        raise Failure(f"Tab from Share went to {first}, Shift+Tab back to {back}")
    page.close()


# In the page: a colour's channels.
RGB = "((c) => (c.match(/[\\d.]+/g) || []).slice(0, 3).map(Number))"


def looks(browser, url):
    page = open_at(browser, url, "?lang=en", 390, 844, 3)
    # An on toggle, unfocused, shows no trace of the focus ring's yellow; it differs from an off one.
    got = page.evaluate(f"""(() => {{
      const v = document.getElementById('vibration'); v.hidden = false; document.activeElement.blur();
      const look = () => {{ const s = getComputedStyle(v);
        return [s.borderTopColor, s.outlineStyle === 'none' ? '' : s.outlineColor, s.boxShadow, s.backgroundColor, s.color]; }};
      v.setAttribute('aria-pressed', 'true'); const on = look();
      v.setAttribute('aria-pressed', 'false'); const off = look();
      return [on, off, getComputedStyle(document.getElementById('share')).outlineColor];
    }})()""")
    on, off, _ = got
    if any("255, 213, 74" in part for part in on) or on == off:
        raise Failure(f"the on state of a toggle looks focused or like off: on {on}, off {off}")
    # A plain status message is neutral; a refused link's error may be red.
    page.evaluate("window.Pelmora.texts.status('The link to this game is copied')")
    r, g, b = page.evaluate(f"{RGB}(getComputedStyle(document.getElementById('message')).backgroundColor)")
    if max(r, g, b) - min(r, g, b) > 24:
        raise Failure(f"a plain status message is on rgb({r}, {g}, {b})")
    # A tap on * opens its dialog; the key does not stay pressed.
    page.tap('#keypad [data-area="star"]')
    page.wait_for('!document.getElementById("dialog").hidden', 3)
    time.sleep(0.1)
    star = page.evaluate("""(() => { const s = document.querySelector('#keypad [data-area="star"]');
      const d = document.querySelector('#keypad [data-area="d0"]');
      return [s.classList.contains('down'), getComputedStyle(s).backgroundColor, getComputedStyle(d).backgroundColor]; })()""")
    if star[0] or star[1] != star[2]:
        raise Failure(f"* stays pressed while its dialog is open: {star}")
    page.close()
    page = open_at(browser, url, "#play=garbage!!", 390, 844, 3)
    page.wait_for('document.getElementById("message").textContent !== ""', 5)
    if not page.evaluate("document.getElementById('message').classList.contains('error')"):
        raise Failure("a refused link's message is not shown as an error")
    page.close()


def run_all(browser, url, replay, compare_last):
    sharp_picture(browser, url, replay, compare_last)
    keys_shown(browser, url)
    refused_link(browser, url)
    tab_for_focus(browser, url)
    looks(browser, url)
