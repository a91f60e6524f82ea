#!/bin/sh
# The page against a floor page (one 240 x 320 picture put on a canvas) in headless chromium: first
# frame cold and warm, a frame's cost against pelmora-replay's for the same script, and the bytes
# on the wire; alternated, medians of RUNS runs, all in one run.
# Usage: scripts/bench-web.sh [RUNS [EARLIER_SITE]]   (builds build-web/, needs build/tools/pelmora-replay;
# an earlier build's site folder is measured beside it)
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
"$top/scripts/web.sh" --build-only >/dev/null
[ -x "$top/build/tools/pelmora-replay" ] || { echo "pelmora: build/tools/pelmora-replay is missing; run scripts/build.sh first" >&2; exit 1; }
exec python3 "$top/bench/web/web_bench.py" "$top/build-web/site" "$top/build/tools/pelmora-replay" "$runs" ${2:+"$2"}
