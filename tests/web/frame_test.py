#!/usr/bin/env python3
"""The canvas shows the module's picture in place: after the module's memory has grown (which
detaches the view the page drew from) the frames are still pelmora-replay's.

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

    def test(browser, url):
        page = Page(browser)
        page.goto(url + "?test")
        page.wait_for("window.pelmora && window.pelmora.ready")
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
        return "the frames after the module's memory grew are pelmora-replay's"
    return run(sys.argv[1], test)


if __name__ == "__main__":
    sys.exit(main())
