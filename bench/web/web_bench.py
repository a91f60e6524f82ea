#!/usr/bin/env python3
"""The page against the floor page in headless chromium, alternated in one run: first frame cold
(no cache, no service worker) and warm (the browser's cache), a frame's cost through the test hook
against pelmora-replay's for the same script, and the bytes a cold load puts on the wire. Beside
them, first frames of the core alone (bench/web/core.html: the site's module and one canvas).

usage: web_bench.py SITE PELMORA_REPLAY RUNS [EARLIER_SITE]
An earlier build's site, when given, is measured beside the others in the same run."""
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web"))
from harness import find_chromium, serve  # noqa: E402
from cdp import Browser, Page  # noqa: E402

# 3 500 menu frames: the cursor right and back, a tick after each key.
MENU = "key Right\ntick\nkey Left\ntick\n" * 1750
# The time of the first picture put on a canvas, on every page alike.
FIRST_PUT = """(() => { const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    if (!window.firstPut) window.firstPut = performance.now();
    return put.apply(this, args); }; })();"""


def first_frame(browser, url, cached):
    """performance.now() when the first picture was put on the canvas, and the bytes received."""
    page = Page(browser)
    page.call("Network.setBypassServiceWorker", {"bypass": True})
    page.call("Network.setCacheDisabled", {"cacheDisabled": not cached})
    page.call("Page.addScriptToEvaluateOnNewDocument", {"source": FIRST_PUT})
    page.goto(url)
    page.wait_for("window.firstPut > 0", 20)
    ms = page.evaluate("window.firstPut")
    if "floor" not in url:  # until the page has loaded all it loads
        page.wait_for("window.pelmora && window.pelmora.ready", 20)
    time.sleep(0.05)
    wire = sum(e["encodedDataLength"] for e in page.my_events("Network.loadingFinished"))
    page.close()
    return ms, wire


def page_script(browser, url, script):
    page = Page(browser)
    page.call("Network.setBypassServiceWorker", {"bypass": True})
    page.goto(url + "?test")
    page.wait_for("window.pelmora && window.pelmora.ready", 20)
    ms = page.evaluate("(async (s) => { const t = performance.now(); await window.pelmora.replay(s);"
                       " return performance.now() - t; })(" + repr(script).replace("'", '"') + ")")
    page.close()
    return ms


def replay_script(replay, script):
    work = tempfile.mkdtemp(prefix="pelmora-bench-web-")
    try:
        with open(os.path.join(work, "s.txt"), "w") as f:
            f.write(script)
        start = time.perf_counter()
        subprocess.run([replay, "s.txt"], cwd=work, check=True, stdout=subprocess.DEVNULL,
                       env={"PATH": os.environ.get("PATH", ""), "LC_ALL": "C"})
        return (time.perf_counter() - start) * 1000
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    site, replay, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    earlier = sys.argv[4] if len(sys.argv) > 4 else None
    executable = find_chromium()
    if not executable:
        print("no chromium on PATH (package chromium)")
        return 1
    work = tempfile.mkdtemp(prefix="pelmora-bench-site-")
    folder = os.path.join(work, "site")
    shutil.copytree(site, folder)
    for f in ("floor.html", "floor.js", "core.js"):
        shutil.copy(os.path.join(HERE, f), folder)
    # The core-alone page loads the site's own module, under the names index.html gives it.
    with open(os.path.join(site, "index.html")) as f:
        index = f.read()
    with open(os.path.join(HERE, "core.html")) as f:
        core_page = f.read()
    core_page = core_page.replace("@WASM@", re.search(r'href="(pelmora\.[0-9a-f]+\.wasm)"', index).group(1))
    core_page = core_page.replace("@JS@", re.search(r'src="(pelmora\.[0-9a-f]+\.js)"', index).group(1))
    with open(os.path.join(folder, "core.html"), "w") as f:
        f.write(core_page)
    if earlier:
        shutil.copytree(earlier, os.path.join(folder, "earlier"))
    server, url = serve(folder)
    browser = Browser(executable, ["--lang=en-US"])
    try:
        pages = {"page": url, "floor": url + "floor.html", "core alone": url + "core.html"}
        if earlier:
            pages["earlier build"] = url + "earlier/"
        times = {(name, kind): [] for name in pages for kind in ("cold", "warm")}
        wire = {name: [] for name in pages}
        frames = {"page": [], "native": [], "earlier build": []}
        for name, address in pages.items():  # one load of each first, for the caches
            first_frame(browser, address, True)
        for _ in range(runs):
            for name, address in pages.items():
                ms, received = first_frame(browser, address, False)
                times[(name, "cold")].append(ms)
                wire[name].append(received)
                times[(name, "warm")].append(first_frame(browser, address, True)[0])
            # A frame: the script's time less an empty script's, each way.
            frames["page"].append(page_script(browser, url, MENU) - page_script(browser, url, ""))
            frames["native"].append(replay_script(replay, MENU) - replay_script(replay, ""))
            if earlier:
                frames["earlier build"].append(page_script(browser, pages["earlier build"], MENU)
                                               - page_script(browser, pages["earlier build"], ""))
        med = {k: statistics.median(v) for k, v in times.items()}
        print(f"Medians of {runs} alternated runs, headless chromium, site served by scripts/serve_web.py on loopback.")
        print()
        extra = " earlier build | ratio |" if earlier else ""
        print("| | page | floor page | ratio |" + extra)
        print("|---|---|---|---|" + ("---|---|" if earlier else ""))
        for kind in ("cold", "warm"):
            p, f = med[("page", kind)], med[("floor", kind)]
            row = f"| first frame, {kind} | {p:.0f} ms | {f:.0f} ms | {p / f:.2f}x |"
            if earlier:
                e = med[("earlier build", kind)]
                row += f" {e:.0f} ms | {e / f:.2f}x |"
            print(row)
        for kind in ("cold", "warm"):
            c, f = med[("core alone", kind)], med[("floor", kind)]
            print(f"| first frame, {kind}, the core alone (bench/web/core.html) | {c:.0f} ms | {f:.0f} ms | {c / f:.2f}x |"
                  + (" | |" if earlier else ""))
        pf, nf = statistics.median(frames["page"]) / 3500, statistics.median(frames["native"]) / 3500
        row = f"| a menu frame (3 500 through the test hook / pelmora-replay) | {pf * 1000:.1f} us | {nf * 1000:.1f} us native | {pf / nf:.2f}x |"
        if earlier:
            ef = statistics.median(frames["earlier build"]) / 3500
            row += f" {ef * 1000:.1f} us | {ef / nf:.2f}x |"
        print(row)
        row = f"| bytes on the wire, cold load | {statistics.median(wire['page']) / 1024:.1f} KiB | {statistics.median(wire['floor']) / 1024:.1f} KiB | |"
        if earlier:
            row += f" {statistics.median(wire['earlier build']) / 1024:.1f} KiB | |"
        print(row)
        # The site's files as the service worker lists them, each plain and as its .gz (or plain).
        with open(os.path.join(site, "sw.js")) as f:
            listed = json.loads(re.search(r"const FILES = (\[.*\]);", f.read()).group(1))
        files = [os.path.join(site, f) for f in listed if f != "./"]
        raw = sum(os.path.getsize(f) for f in files)
        gz = sum(os.path.getsize(f + ".gz") if os.path.exists(f + ".gz") else os.path.getsize(f) for f in files)
        print(f"| the site's files, uncompressed / .gz | {raw / 1024:.1f} KiB | {gz / 1024:.1f} KiB | |")
        return 0
    finally:
        browser.close()
        server.terminate()
        server.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
