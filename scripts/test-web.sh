#!/bin/sh
# The web version's test: builds build-web/site, checks what the server sends and that a new build
# replaces the old one whole (site_test.py), that no game is lost over a reload (session_test.py),
# then drives the page in headless chromium (our own DevTools-protocol client over chromium's
# pipe, tests/web/cdp.py) and compares every shot with pelmora-replay's (build/).
# --screenshot FILE saves the page at a phone's size instead.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/web.sh" --build-only
if [ ! -x "$top/build/tools/pelmora-replay" ]; then
  echo "pelmora: build/tools/pelmora-replay is missing; run scripts/test.sh, or: cmake --build build --target pelmora-replay" >&2
  exit 1
fi
if [ "${1:-}" = --screenshot ]; then
  exec python3 "$top/tests/web/browser_test.py" "$top/build-web/site" "$top/build/tools/pelmora-replay" --screenshot "$2"
fi
python3 "$top/tests/web/site_test.py" "$top/build-web/site"
python3 "$top/tests/web/frame_test.py" "$top/build-web/site" "$top/build/tools/pelmora-replay"
python3 "$top/tests/web/session_test.py" "$top/build-web/site" "$top/build/tools/pelmora-replay"
python3 "$top/tests/web/browser_test.py" "$top/build-web/site" "$top/build/tools/pelmora-replay" \
  "$top"/docs/screenshots/*.txt "$top"/tests/web/scripts/*.txt \
  "$top"/fuzz/corpus/fuzz_replay_script/menu.txt "$top"/fuzz/corpus/fuzz_replay_script/games.txt \
  "$top"/fuzz/corpus/fuzz_replay_script/dialogs.txt "$top"/fuzz/corpus/fuzz_replay_script/held_dialogs.txt
