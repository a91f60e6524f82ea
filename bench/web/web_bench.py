#!/usr/bin/env python3
"""The page against the floor page in headless chromium, alternated in one run: first frame cold
(no cache, no service worker) and warm (the browser's cache), a frame's cost through the test hook
in a fresh tab and after the engine's tier-up against pelmora-replay's for the same script (measured
while no chromium runs), the bytes a cold load puts on the wire, and a first visit with the service
worker's install and a returning visit through it, both through a counting proxy. Beside them,
first frames of the core alone (bench/web/core.html: the site's module and one canvas).

usage: web_bench.py SITE PELMORA_REPLAY RUNS [EARLIER_SITE]
An earlier build's site, when given, is measured beside the others in the same run; the page's
frames are measured with both builds of its module (the one with WebAssembly's vectors, which
chromium runs, and the plain one, ?plain-wasm)."""
import os
import re
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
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


# Lighthouse's mobile run, as CDP's throttling gives it: 150 ms round trips, 1.6 Mbit/s down,
# 750 kbit/s up, the processor four times slower.
SLOW_PHONE_NETWORK = {"offline": False, "latency": 150, "downloadThroughput": 1.6e6 / 8, "uploadThroughput": 750e3 / 8}
PAINTS = """(() => { window.paints = {};
  new PerformanceObserver((list) => { for (const e of list.getEntries())
    if (e.name === "first-contentful-paint") window.paints.fcp = e.startTime; }).observe({ type: "paint", buffered: true });
  new PerformanceObserver((list) => { for (const e of list.getEntries()) window.paints.lcp = e.startTime; })
    .observe({ type: "largest-contentful-paint", buffered: true }); })();"""


def slow_phone_paints(browser, url):
    """First and largest contentful paint (ms) of a cold load on a slow phone's network and processor."""
    page = Page(browser)
    page.call("Network.setBypassServiceWorker", {"bypass": True})
    page.call("Network.setCacheDisabled", {"cacheDisabled": True})
    page.call("Network.emulateNetworkConditions", SLOW_PHONE_NETWORK)
    page.call("Emulation.setCPUThrottlingRate", {"rate": 4})
    page.call("Page.addScriptToEvaluateOnNewDocument", {"source": PAINTS})
    page.goto(url)
    page.wait_for("window.pelmora && window.pelmora.ready", 60)
    time.sleep(0.5)
    paints = page.evaluate("window.paints")
    page.close()
    return paints.get("fcp", 0), paints.get("lcp", 0)


def page_frames(browser, url, query=""):
    """Milliseconds of the menu script less an empty one in a fresh tab (its first run, in the
    engine's first code), and in the same tab after three more runs (after its tier-up)."""
    page = Page(browser)
    page.call("Network.setBypassServiceWorker", {"bypass": True})
    page.goto(url + "?test" + query)
    page.wait_for("window.pelmora && window.pelmora.ready", 20)

    def timed(script):
        return page.evaluate("(async (s) => { const t = performance.now(); await window.pelmora.replay(s);"
                             " return performance.now() - t; })(" + repr(script).replace("'", '"') + ")")
    empty = timed("")
    fresh = timed(MENU) - empty
    later = [timed(MENU) for _ in range(3)]
    tiered = min(later) - timed("")
    page.close()
    return fresh, tiered


class CountingProxy:
    """A loopback proxy in front of the server that counts every byte the server sends."""

    def __init__(self, target_port):
        self.received = 0
        self.listener = socket.socket()
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(64)
        self.url = f"http://127.0.0.1:{self.listener.getsockname()[1]}/"
        self.target = target_port
        threading.Thread(target=self._serve, daemon=True).start()

    def _pipe(self, source, sink, count):
        try:
            while True:
                data = source.recv(65536)
                if not data:
                    break
                if count:
                    self.received += len(data)
                sink.sendall(data)
        except OSError:
            pass
        finally:
            try:
                sink.shutdown(socket.SHUT_WR)
            except OSError:
                pass

    def _serve(self):
        while True:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            server = socket.create_connection(("127.0.0.1", self.target))
            server.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            threading.Thread(target=self._pipe, args=(client, server, False), daemon=True).start()
            threading.Thread(target=self._pipe, args=(server, client, True), daemon=True).start()


def visits(executable, url, runs):
    """Bytes of a first visit until the service worker controls the page (a fresh profile each
    time), and first frames of a returning visitor through the installed worker."""
    first, returning = [], []
    proxy = CountingProxy(int(url.rstrip("/").rsplit(":", 1)[1]))
    for _ in range(runs):
        browser = Browser(executable, ["--lang=en-US"])
        try:
            page = Page(browser)
            before = proxy.received
            page.goto(proxy.url)
            page.wait_for("window.pelmora && window.pelmora.ready", 20)
            page.wait_for("navigator.serviceWorker.controller !== null", 20)
            time.sleep(1.0)  # the install's last fetches
            first.append(proxy.received - before)
            page.close()
            for _ in range(3):
                tab = Page(browser)
                tab.call("Page.addScriptToEvaluateOnNewDocument", {"source": FIRST_PUT})
                tab.goto(proxy.url)
                tab.wait_for("window.firstPut > 0", 20)
                tab.wait_for("navigator.serviceWorker.controller !== null", 20)
                returning.append(tab.evaluate("window.firstPut"))
                tab.close()
        finally:
            browser.close()
    proxy.listener.close()
    return statistics.median(first), statistics.median(returning)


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
    core_page = core_page.replace("@WASM@", re.search(r'href="(pelmora[a-z-]*\.[0-9a-f]+\.wasm)"', index).group(1))
    core_page = core_page.replace("@JS@", re.search(r'src="(pelmora\.[0-9a-f]+\.js)"', index).group(1))
    with open(os.path.join(folder, "core.html"), "w") as f:
        f.write(core_page)
    if earlier:
        shutil.copytree(earlier, os.path.join(folder, "earlier"))
    server, url = serve(folder)
    # Native frames while no chromium runs (before it starts and after it has closed).
    native = [replay_script(replay, MENU) - replay_script(replay, "") for _ in range(runs)]
    browser = Browser(executable, ["--lang=en-US"])
    try:
        pages = {"page": url, "floor": url + "floor.html", "core alone": url + "core.html"}
        if earlier:
            pages["earlier build"] = url + "earlier/"
        times = {(name, kind): [] for name in pages for kind in ("cold", "warm")}
        wire = {name: [] for name in pages}
        frames = {"page": [], "page tiered": [], "earlier build": [], "earlier build tiered": [], "plain": [],
                  "plain tiered": []}
        for name, address in pages.items():  # one load of each first, for the caches
            first_frame(browser, address, True)
        for _ in range(runs):
            for name, address in pages.items():
                ms, received = first_frame(browser, address, False)
                times[(name, "cold")].append(ms)
                wire[name].append(received)
                times[(name, "warm")].append(first_frame(browser, address, True)[0])
            # A frame: the script's time less an empty script's, in a fresh tab and after tier-up.
            fresh, tiered = page_frames(browser, url)
            frames["page"].append(fresh)
            frames["page tiered"].append(tiered)
            if earlier:
                fresh, tiered = page_frames(browser, pages["earlier build"])
                frames["earlier build"].append(fresh)
                frames["earlier build tiered"].append(tiered)
            fresh, tiered = page_frames(browser, url, "&plain-wasm")
            frames["plain"].append(fresh)
            frames["plain tiered"].append(tiered)
        slow = [slow_phone_paints(browser, url) for _ in range(max(3, runs // 3))]
        browser.close()
        browser = None
        first_visit, returning = visits(executable, url, max(3, runs // 3))
        native += [replay_script(replay, MENU) - replay_script(replay, "") for _ in range(runs)]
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
        for kind in ("cold", "warm"):
            p, c = med[("page", kind)], med[("core alone", kind)]
            print(f"| first frame, {kind}: the page / the core alone | {p:.0f} ms | {c:.0f} ms | {p / c:.2f}x |"
                  + (" | |" if earlier else ""))
        nf = statistics.median(native) / 3500
        for kind, label in (("", "in a fresh tab"), (" tiered", "after tier-up")):
            pf = statistics.median(frames["page" + kind]) / 3500
            row = (f"| a menu frame {label} (3 500 through the test hook / pelmora-replay, no chromium running) | "
                   f"{pf * 1000:.1f} us | {nf * 1000:.1f} us native | {pf / nf:.2f}x |")
            if earlier:
                ef = statistics.median(frames["earlier build" + kind]) / 3500
                row += f" {ef * 1000:.1f} us | {ef / nf:.2f}x |"
            print(row)
        for kind, label in (("", "in a fresh tab"), (" tiered", "after tier-up")):
            sf = statistics.median(frames["plain" + kind]) / 3500
            print(f"| the same {label}, the plain module (browsers without WebAssembly's vectors) | {sf * 1000:.1f} us | "
                  f"{nf * 1000:.1f} us native | {sf / nf:.2f}x |" + (" | |" if earlier else ""))
        row = f"| bytes on the wire, cold load | {statistics.median(wire['page']) / 1024:.1f} KiB | {statistics.median(wire['floor']) / 1024:.1f} KiB | |"
        if earlier:
            row += f" {statistics.median(wire['earlier build']) / 1024:.1f} KiB | |"
        print(row)
        print(f"| a first visit with the service worker's install, at a proxy | {first_visit / 1000:.1f} KB | | |")
        fcp = statistics.median(p[0] for p in slow)
        lcp = statistics.median(p[1] for p in slow)
        print(f"| a cold load on a slow phone's network and processor: first / largest contentful paint | "
              f"{fcp:.0f} ms | {lcp:.0f} ms | +{lcp - fcp:.0f} ms |")
        warm_floor = med[("floor", "warm")]
        print(f"| first frame of a returning visitor through the service worker | {returning:.0f} ms | "
              f"{warm_floor:.0f} ms (floor, warm) | {returning / warm_floor:.2f}x |")
        warm_core = med[("core alone", "warm")]
        print(f"| the same against the core alone, warm | {returning:.0f} ms | {warm_core:.0f} ms | {returning / warm_core:.2f}x |")
        return 0
    finally:
        if browser:
            browser.close()
        server.terminate()
        server.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
