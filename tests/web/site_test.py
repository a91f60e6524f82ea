#!/usr/bin/env python3
"""The site as served: precompressed copies sent only to requests that accept them, with the same
headers otherwise and the same bytes once decoded; files named after their contents kept for good
and the rest revalidated; 400 and 404 for hostile and folder paths; and a second build with one
byte changed, offered by the notice, replacing the first at once and whole; the server quiet about
clients that leave, closing idle connections, labelling a compressed copy asked for by name.

usage: site_test.py SITE"""
import gzip
import hashlib
import http.client
import json
import os
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import SERVER, Failure, run, serve  # noqa: E402
from cdp import Page  # noqa: E402

SAME_HEADERS = ("Content-type", "Last-Modified", "Content-Security-Policy", "Cache-Control", "Vary")


def request(url, method, path, headers):
    host, port = re.match(r"http://([^:/]+):(\d+)/", url).groups()
    connection = http.client.HTTPConnection(host, int(port), timeout=10)
    try:
        connection.putrequest(method, path, skip_accept_encoding=True)
        for name, value in headers.items():
            connection.putheader(name, value)
        connection.endheaders()
        response = connection.getresponse()
        return response.status, dict(response.getheaders()), response.read()
    finally:
        connection.close()


def decoded(encoding, body):
    if encoding == "gzip":
        return gzip.decompress(body)
    if encoding == "br":
        run = __import__("subprocess").run(["brotli", "-d", "-c"], input=body, capture_output=True, check=True)
        return run.stdout
    return body


def named(site, plain):
    """The build's name for a file named after its contents ("page.js": page.HASH.js)."""
    stem, ext = plain.rsplit(".", 1)
    found = [f for f in site_version(site)[1] if re.fullmatch(re.escape(stem) + r"\.[0-9a-f]{16}\." + ext, f)]
    if len(found) != 1:
        raise Failure(f"the site lists {found} for {plain}")
    return found[0]


KEPT, REVALIDATED = "max-age=31536000, immutable", "no-cache"


def compression(site, url):
    wasm, script, page = "/" + named(site, "pelmora.wasm"), "/" + named(site, "pelmora.js"), "/" + named(site, "page.js")
    brotli = os.path.isfile(os.path.join(site, wasm[1:] + ".br"))
    best = "br" if brotli else "gzip"
    # (path, Accept-Encoding, the encoding wanted, Cache-Control)
    cases = [
        (wasm, "gzip, deflate, br", best, KEPT),
        (wasm, "gzip", "gzip", KEPT),
        (script, "br;q=0, gzip;q=0.5", "gzip", KEPT),
        (page, "gzip;q=0, br;q=0", None, KEPT),
        ("/" + named(site, "pelmora.css"), "gzip", "gzip", KEPT),
        ("/index.html", "identity", None, REVALIDATED),
        ("/", "gzip", "gzip", REVALIDATED),
        ("/locale/de.mo", "GZIP", "gzip", REVALIDATED),
        ("/icon-192.png", "gzip, br", None, REVALIDATED),
        (wasm + ".gz", "gzip", None, REVALIDATED),
        ("/sw.js", None, None, REVALIDATED),
    ]
    for path, accept, wanted, cache in cases:
        file = os.path.join(site, path.lstrip("/") or "index.html")
        with open(file, "rb") as f:
            original = f.read()
        plain = request(url, "GET", path, {})
        for method in ("GET", "HEAD"):
            status, headers, body = request(url, method, path, {"Accept-Encoding": accept} if accept else {})
            label = f"{method} {path} with Accept-Encoding {accept}"
            if status != 200 or headers.get("Content-Encoding") != wanted:
                raise Failure(f"{label}: {status}, Content-Encoding {headers.get('Content-Encoding')}, not {wanted}")
            if headers.get("Cache-Control") != cache:
                raise Failure(f"{label}: Cache-Control is {headers.get('Cache-Control')}, not {cache}")
            if wanted and headers.get("Vary") != "Accept-Encoding":
                raise Failure(f"{label}: Vary is {headers.get('Vary')}")
            for name in SAME_HEADERS:
                if headers.get(name) != plain[1].get(name):
                    raise Failure(f"{label}: {name} is {headers.get(name)}, uncompressed {plain[1].get(name)}")
            if method == "GET":
                if decoded(wanted, body) != original:
                    raise Failure(f"{label}: the decoded body is not the file")
                if int(headers["Content-Length"]) != len(body) or (wanted and len(body) >= len(original)):
                    raise Failure(f"{label}: {len(body)} bytes sent for {len(original)}")
            elif body:
                raise Failure(f"{label}: a body came with HEAD")

    # Hostile and folder paths: an answer, never a dropped connection or a listing.
    # Never kept: a missing file may come with the next build.
    for path, wanted in (("/index.html%00.js", 400), ("/%00", 400), ("/app.js%0a", 400), ("/locale/", 404),
                         ("/locale/%2e%2e/locale/", 404), ("/%ff", 404), ("/nothing.js", 404), ("/locale", 301),
                         ("/page.0123456789abcdef.js", 404)):
        try:
            status, headers, body = request(url, "GET", path, {"Accept-Encoding": "gzip"})
        except (OSError, http.client.HTTPException) as e:
            raise Failure(f"GET {path}: no answer ({e})")
        if status != wanted or b"Directory listing" in body or headers.get("Cache-Control") != REVALIDATED:
            raise Failure(f"GET {path}: {status}, Cache-Control {headers.get('Cache-Control')}, not {wanted}")


def site_version(site):
    with open(os.path.join(site, "sw.js")) as f:
        text = f.read()
    # The worker's two install lists, and the catalogues it keeps once a language asks for them.
    named = json.loads(re.search(r"const NAMED = (\[.*\]);", text).group(1))
    plain = json.loads(re.search(r"const PLAIN = (\[.*\]);", text).group(1))
    catalogues = sorted("locale/" + f for f in os.listdir(os.path.join(site, "locale")) if f.endswith(".mo"))
    return re.search(r'const VERSION = "([^"]+)"', text).group(1), named + plain + catalogues


def rewrite(site, name, text):
    """A site file written anew, with its gzip copy (and no stale brotli one)."""
    with open(os.path.join(site, name), "wb") as f:
        f.write(text)
    with open(os.path.join(site, name + ".gz"), "wb") as f:
        f.write(gzip.compress(text, 9, mtime=0))
    if os.path.exists(os.path.join(site, name + ".br")):
        os.remove(os.path.join(site, name + ".br"))


def rebuild_with_one_byte_changed(site):
    """What a second build writes: page.js one byte different under its new name (the old one
    gone), index.html naming it and a service worker with a new version and list."""
    old = named(site, "page.js")
    with open(os.path.join(site, old), "rb") as f:
        text = bytearray(f.read())
    at = text.index(b"The page around the game")
    text[at] = ord("t")
    new = "page." + hashlib.sha256(text).hexdigest()[:16] + ".js"
    rewrite(site, new, bytes(text))
    for suffix in ("", ".gz", ".br"):
        if os.path.exists(os.path.join(site, old + suffix)):
            os.remove(os.path.join(site, old + suffix))
    with open(os.path.join(site, "index.html"), "rb") as f:
        rewrite(site, "index.html", f.read().replace(old.encode(), new.encode()))
    version, _ = site_version(site)
    with open(os.path.join(site, "sw.js"), "rb") as f:
        worker = f.read().replace(version.encode(), b"pelmora-second-build").replace(old.encode(), new.encode())
    rewrite(site, "sw.js", worker)


# In the page: each listed file as the page gets it (through the service worker), in base64.
FETCH_ALL = """(async (files) => {
  const out = {};
  for (const f of files) {
    const bytes = new Uint8Array(await (await fetch(f)).arrayBuffer());
    let text = ""; for (const b of bytes) text += String.fromCharCode(b);
    out[f] = btoa(text);
  }
  return out;
})"""


def served_files(page, files):
    import base64
    return {f: base64.b64decode(b) for f, b in page.evaluate(f"{FETCH_ALL}({json.dumps(files)})").items()}


def on_disk(site, files):
    out = {}
    for f in files:
        with open(os.path.join(site, "index.html" if f == "./" else f), "rb") as g:
            out[f] = g.read()
    return out


def update(browser, site):
    work = tempfile.mkdtemp(prefix="pelmora-site-")
    copy = os.path.join(work, "site")
    shutil.copytree(site, copy)
    server, url = serve(copy)
    try:
        page = Page(browser)
        page.goto(url)
        page.wait_for("window.pelmora && window.pelmora.ready")
        page.wait_for("navigator.serviceWorker.controller !== null", 10)
        first_version, first_files = site_version(copy)
        # The install fetched no catalogue: each is kept once a language asks for it.
        kept = page.evaluate(f"caches.open({json.dumps(first_version)}).then((c) => c.keys()).then((r) => r.map((q) => new URL(q.url).pathname))")
        if any(path.endswith("/locale/de.mo") for path in kept):
            raise Failure(f"the worker's install kept catalogues no language asked for: {kept}")
        first = on_disk(copy, first_files)
        rebuild_with_one_byte_changed(copy)
        second_version, second_files = site_version(copy)
        second = on_disk(copy, second_files)

        # Opened again: still the first build, whole, with the notice of the second.
        page.evaluate("window.pelmora.ready = false")
        page.call("Page.reload")
        page.wait_for("window.pelmora && window.pelmora.ready")
        page.wait_for('document.getElementById("update") !== null', 10)
        notice = page.evaluate('document.getElementById("update").textContent')
        if notice != "A new version is readyReload":
            raise Failure(f"the notice says {notice!r}")
        # Over the picture's foot, not its top line, and inside the viewport.
        place = page.evaluate("""(() => { const n = document.getElementById('update').getBoundingClientRect();
          const c = document.getElementById('screen').getBoundingClientRect();
          return [n.top >= c.top + c.height / 2, n.bottom <= innerHeight + 0.5, n.left >= -0.5, n.right <= innerWidth + 0.5]; })()""")
        if place != [True, True, True, True]:
            raise Failure(f"the notice is not at the picture's foot inside the viewport: {place}")
        # In the page's language.
        page.evaluate("window.pelmora.ready = false")
        page.goto(url + "?lang=de")
        page.wait_for("window.pelmora && window.pelmora.ready")
        page.wait_for('document.getElementById("update") !== null', 10)
        page.wait_for('document.documentElement.lang === "de"', 10)
        notice = page.evaluate('document.getElementById("update").textContent')
        if notice != "Eine neue Version ist bereitNeu laden":
            raise Failure(f"the notice under ?lang=de says {notice!r}")
        # The first build's page.js is gone from the server: it comes from the first version's cache.
        if served_files(page, first_files) != first:
            raise Failure("while the notice shows, the page mixes files of the second build in")

        page.evaluate("window.stale = true")
        page.click("#update-reload")
        page.wait_for("!window.stale && window.pelmora && window.pelmora.ready", 10)
        if page.evaluate('document.getElementById("update") !== null'):
            raise Failure("the notice is still there after Reload")
        if page.evaluate("caches.keys()") != [second_version]:
            raise Failure(f"caches after Reload: {page.evaluate('caches.keys()')}, not [{second_version}]")
        got = served_files(page, second_files)
        mixed = [f for f in second_files if got[f] != second[f]]
        if mixed:
            raise Failure(f"after Reload these are not the second build's: {mixed}")
        if second_version == first_version or first["index.html"] == second["index.html"] or first_files == second_files:
            raise Failure("the second build is not different")
        errors = [e["exceptionDetails"].get("text", "") for e in page.my_events("Runtime.exceptionThrown")]
        if errors:
            raise Failure(f"errors in the page: {errors}")
        page.close()
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(work, ignore_errors=True)


def server_manners(site):
    """The server alone: a precompressed copy by its own name labelled as what it is; clients that
    leave mid-answer cost no traceback; a connection that sends nothing is closed after the idle time."""
    port = 8700 + os.getpid() % 200
    env = dict(os.environ, PELMORA_WEB_IDLE_SECONDS="1")
    server = subprocess.Popen([sys.executable, SERVER, site, str(port)], stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, text=True, env=env)
    try:
        if "http://" not in server.stdout.readline():
            raise Failure(f"the server did not start on {port}")
        url = f"http://127.0.0.1:{port}/"
        wasm = "/" + named(site, "pelmora.wasm")
        for suffix, kind in ((".gz", "application/gzip"), (".br", "application/octet-stream")):
            if not os.path.isfile(os.path.join(site, wasm[1:] + suffix)):
                continue
            status, headers, _ = request(url, "GET", wasm + suffix, {"Accept-Encoding": "gzip, br"})
            if status != 200 or headers.get("Content-type") != kind or "Content-Encoding" in headers:
                raise Failure(f"GET {wasm + suffix}: {status}, {headers.get('Content-type')}, "
                              f"Content-Encoding {headers.get('Content-Encoding')}")
        for _ in range(20):
            with socket.create_connection(("127.0.0.1", port), timeout=5) as client:
                client.sendall(f"GET {wasm} HTTP/1.1\r\nHost: x\r\n\r\n".encode())
                client.recv(100)
                # Gone at once, unread bytes and all: the server's next write is refused.
                client.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        idle = [socket.create_connection(("127.0.0.1", port), timeout=5) for _ in range(5)]
        for client in idle:
            if client.recv(1) != b"":
                raise Failure("an idle connection got bytes instead of being closed")
            client.close()
        status, _, _ = request(url, "GET", "/", {})
        if status != 200:
            raise Failure(f"after the idle connections GET / gave {status}")
    finally:
        server.terminate()
        _, said = server.communicate(timeout=10)
    if said.strip():
        raise Failure(f"the server printed: {said[:400]}")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    site = sys.argv[1]

    def test(browser, url):
        compression(site, url)
        server_manners(site)
        if not browser:
            return "compressed responses, 400 and 404, a quiet server (no chromium: the update is not tried)"
        update(browser, site)
        return ("compressed responses, named files kept and the rest revalidated, 400 and 404, a quiet server; "
                "a second build replaces the first whole after the notice")
    return run(site, test, needs_chromium=False)


if __name__ == "__main__":
    sys.exit(main())
