#!/bin/sh
# Builds with AddressSanitizer + UndefinedBehaviorSanitizer (leaks checked, no recovery on UB) in
# build-asan and runs the tests there, then the bounded libFuzzer run (fuzz/run.sh, clang build).
# PELMORA_ASAN_BUILD and PELMORA_FUZZ_BUILD override the build folders; FUZZ_SECONDS the fuzz time.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${PELMORA_ASAN_BUILD:-$top/build-asan}
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$top/fuzz/lsan.supp
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELMORA_SANITIZE=ON \
  -DPELMORA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build"
# The VNC viewing test is left to the normal build: under ASan the game's first picture comes
# later than its fixed wait for the snapshot. Both window tests (Xvfb, offscreen) do run here.
ctest --test-dir "$build" --output-on-failure -j "$jobs" -E '^headless_vnc$'
"$top/fuzz/run.sh" "${FUZZ_SECONDS:-15}"
echo "pelmora: sanitizer tests and bounded fuzzing passed"
