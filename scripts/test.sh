#!/bin/sh
# Sets up, builds and runs every test headless: the normal build, the web build in a browser, then
# the sanitizer build.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc 2>/dev/null || echo 2)
# The same folder as the run command's, now with the tests and the bench: the game's objects are reused.
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELMORA_BUILD_TESTS=ON -DPELMORA_BUILD_BENCH=ON >/dev/null
cmake --build "$top/build"
ctest --test-dir "$top/build" --output-on-failure -j "$jobs"
"$top/scripts/test-web.sh"
if [ -x "$top/scripts/test-sanitize.sh" ]; then
  "$top/scripts/test-sanitize.sh"
fi
echo "pelmora: all tests passed"
