#!/bin/sh
# Sets up, builds and runs every test headless: the normal build, the web build in a browser, then
# the sanitizer build. Each part says how long it took.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
started=$(date +%s)
took() { now=$(date +%s); echo "pelmora: $1 took $((now - started)) s"; started=$now; }
"$top/scripts/setup.sh"
took "the set-up"
export QT_QPA_PLATFORM=offscreen
# Shots the tests write are read back for their pixels only: written with the quick PNG setting.
export PELMORA_PNG_SPEED=fast
jobs=$(nproc 2>/dev/null || echo 2)
# The same folder as the run command's, now with the tests and the bench: the game's objects are reused.
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELMORA_BUILD_TESTS=ON -DPELMORA_BUILD_BENCH=ON >/dev/null
cmake --build "$top/build"
took "the normal build"
ctest --test-dir "$top/build" --output-on-failure -j "$jobs"
took "the normal tests"
"$top/scripts/test-web.sh"
took "the web build and its browser test"
if [ -x "$top/scripts/test-sanitize.sh" ]; then
  "$top/scripts/test-sanitize.sh"
  took "the sanitizer build, its tests and the bounded fuzzing"
fi
echo "pelmora: all tests passed"
