#!/bin/sh
# Sets up, builds the web version into build-web/site (Debian's emscripten) and serves it on
# 127.0.0.1 (PELMORA_WEB_PORT, 8240 by default). --build-only builds without serving.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
# Debian's emscripten finds its node modules there, also when another node comes first on PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Built for speed (an earlier build-web/ made for size is set up again).
if ! grep -qx "CMAKE_BUILD_TYPE:STRING=Release" "$top/build-web/CMakeCache.txt" 2>/dev/null; then
  emcmake cmake -S "$top" -B "$top/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$top/build-web"
if [ "${1:-}" = --build-only ]; then
  exit 0
fi
exec python3 "$top/scripts/serve_web.py" "$top/build-web/site" "${PELMORA_WEB_PORT:-8240}"
