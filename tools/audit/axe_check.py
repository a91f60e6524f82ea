#!/usr/bin/env python3
"""axe-core in the page at a phone's sizes (portrait, landscape), with a dialog open and in German;
prints each violation and exits 1 when there is one. usage: axe_check.py URL AXE_MIN_JS"""
import json
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from cdp import Browser, Page  # noqa: E402

CASES = [("portrait 390 x 844", "", 390, 844, 3, None), ("landscape 844 x 390", "", 844, 390, 3, None),
         ("360 x 640, German, a dialog", "?lang=de", 360, 640, 2, "*"), ("1920 x 1080", "", 1920, 1080, 1, None)]


def main():
    url, axe = sys.argv[1], open(sys.argv[2]).read()
    browser = Browser("chromium", ["--lang=en-US"])
    found = 0
    try:
        for name, query, width, height, ratio, key in CASES:
            page = Page(browser)
            page.call("Page.setBypassCSP", {"enabled": True})
            page.call("Emulation.setDeviceMetricsOverride", {"width": width, "height": height,
                                                             "deviceScaleFactor": ratio, "mobile": width < 1000})
            page.goto(url + query)
            page.wait_for("window.pelmora && window.pelmora.ready", 20)
            if key:
                page.key(key)
            time.sleep(0.3)
            page.evaluate(axe + "\n;0")
            result = page.evaluate("axe.run(document, { resultTypes: ['violations'] }).then((r) => r.violations.map("
                                   "(v) => ({ id: v.id, impact: v.impact, help: v.help, nodes: v.nodes.map((n) => n.target.join(' ')) })))")
            print(f"axe-core, {name}: {len(result)} violations")
            for v in result:
                print(f"  {v['impact']}: {v['id']}: {v['help']}: {', '.join(v['nodes'][:5])}")
            found += len(result)
            page.close()
    finally:
        browser.close()
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
