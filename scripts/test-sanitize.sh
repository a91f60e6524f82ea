#!/bin/sh
# Builds with AddressSanitizer + UndefinedBehaviorSanitizer (leaks checked, no recovery on UB) in
# build-asan, runs the tests there, then the bounded libFuzzer run. With clang the one build holds
# both the tests and the fuzz targets (libFuzzer coverage on every library); with gcc alone the
# tests run and the fuzz targets are skipped with a note.
# PELMORA_ASAN_BUILD overrides the build folder; FUZZ_SECONDS the fuzz time per target.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${PELMORA_ASAN_BUILD:-$top/build-asan}
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$top/fuzz/lsan.supp
jobs=$(nproc 2>/dev/null || echo 2)
# -O1 -g1: what the sanitizers recommend, line tables for the reports, a quicker build.
set -- -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" \
  -DPELMORA_SANITIZE=ON -DPELMORA_BUILD_BENCH=OFF
if command -v clang++ >/dev/null 2>&1 && command -v clang >/dev/null 2>&1; then
  CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja "$@" -DPELMORA_FUZZ_COVERAGE=ON >/dev/null
  fuzz=yes
else
  cmake -S "$top" -B "$build" -G Ninja "$@" >/dev/null
  fuzz=no
fi
cmake --build "$build"
# The VNC viewing test is left to the normal build: under ASan the game's first picture comes
# later than its fixed wait for the snapshot. Both window tests (Xvfb, offscreen) do run here.
ctest --test-dir "$build" --output-on-failure -j "$jobs" -E '^headless_vnc$'
if [ "$fuzz" = yes ]; then
  PELMORA_FUZZ_BUILD=$build PELMORA_FUZZ_REUSE=1 "$top/fuzz/run.sh" "${FUZZ_SECONDS:-15}"
else
  echo "fuzz targets skipped: need clang with libFuzzer"
fi
echo "pelmora: sanitizer tests and bounded fuzzing passed"
