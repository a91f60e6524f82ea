#!/usr/bin/env python3
"""The canvas shows the module's picture in place: after the module's memory has grown (which
detaches the view the page drew from) the frames are still pelmora-replay's. Both builds of the
module give them: the one with WebAssembly's vectors, which chromium validates and so runs, and the
plain one the rest get (?plain-wasm).

usage: frame_test.py SITE PELMORA_REPLAY"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import compare_last  # noqa: E402
from harness import Failure, run  # noqa: E402
from cdp import Page  # noqa: E402


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2

    def module_loaded(page):
        names = page.evaluate('performance.getEntriesByType("resource").map((e) => e.name).filter((n) => n.endsWith(".wasm"))')
        return [n.rsplit("/", 1)[1].split(".")[0] for n in names]

    def test(browser, url):
        plain = Page(browser)
        plain.goto(url + "?test&plain-wasm")
        plain.wait_for("window.pelmora && window.pelmora.ready")
        script = "key Right Right Return\ntick 3\nkey Right Down\ntick 2\nshot a.png\n"
        plain.evaluate('window.pelmora.replay("key Right Right Return\\ntick 3\\nkey Right Down\\ntick 2\\n")')
        compare_last(plain, sys.argv[2], script, "Color in the plain module")
        # The page's preload is the vector build: fetched, but not the module that runs.
        if "pelmora" not in module_loaded(plain):
            raise Failure(f"?plain-wasm loaded {module_loaded(plain)}")
        plain.close()

        page = Page(browser)
        page.goto(url + "?test")
        page.wait_for("window.pelmora && window.pelmora.ready")
        if module_loaded(page) != ["pelmora-simd"]:
            raise Failure(f"chromium loaded {module_loaded(page)}, not the module with vectors alone")
        page.evaluate('window.pelmora.replay("key Right Return\\ntick 5\\n")')
        grown = page.evaluate("(() => { const before = Module.HEAPU8.buffer.byteLength; Module._malloc(16 << 20);"
                              " return Module.HEAPU8.buffer.byteLength > before; })()")
        if not grown:
            raise Failure("the module's memory did not grow")
        page.evaluate('window.pelmora.replay("key Down\\ntick 7\\n")')
        compare_last(page, sys.argv[2], "key Right Return\ntick 5\nkey Down\ntick 7\nshot a.png\n", "Snake after the memory grew")
        errors = [e["exceptionDetails"].get("text", "") for e in page.my_events("Runtime.exceptionThrown")]
        if errors:
            raise Failure(f"errors in the page: {errors}")
        page.close()
        return "the frames after the module's memory grew, and the plain module's, are pelmora-replay's"
    return run(sys.argv[1], test)


if __name__ == "__main__":
    sys.exit(main())
