"""The browser tests' one harness: the site served by the project's own server on a free loopback
port, headless chromium, the one Failure, and the one way a test reports (ok, FAIL, SKIP)."""
import os
import shutil
import subprocess
import sys

from cdp import Browser, CdpError

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.join(HERE, "..", "..", "scripts", "serve_web.py")


class Failure(Exception):
    pass


def find_chromium():
    if os.environ.get("PELMORA_CHROMIUM"):
        return os.environ["PELMORA_CHROMIUM"]
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


def serve(site):
    """The site on a free loopback port, through the same server scripts/web.sh uses."""
    for port in range(8300 + os.getpid() % 200, 8700):
        server = subprocess.Popen([sys.executable, SERVER, site, str(port)], stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, text=True)
        line = server.stdout.readline()
        if "http://" in line:
            return server, f"http://127.0.0.1:{port}/"
        server.wait()
    raise Failure("no free port for the site")


def run(site, body, needs_chromium=True, lang="en-US"):
    """Serves `site`, starts chromium (or skips with status 77 where there is none, when the test
    needs it), and calls body(browser, url): its answer is the test's "ok" line; a Failure or a
    browser error is one "FAIL" line and status 1. Everything started is stopped."""
    executable = find_chromium()
    if needs_chromium and not executable:
        print("SKIP: no chromium on PATH (package chromium)")
        return 77
    server, url = serve(site)
    browser = None
    try:
        browser = Browser(executable, [f"--lang={lang}"]) if executable else None
        print("ok: " + body(browser, url))
        return 0
    except (Failure, CdpError) as e:
        if os.environ.get("PELMORA_TEST_TRACE"):
            import traceback
            traceback.print_exc()
        print(f"FAIL: {e}")
        return 1
    finally:
        if browser:
            browser.close()
        server.terminate()
        server.wait()
