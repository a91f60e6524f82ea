#!/bin/sh
# Builds with AddressSanitizer + UndefinedBehaviorSanitizer (leaks checked, no recovery on UB) and
# runs the tests there: with clang the whole suite and the bounded libFuzzer run in build-asan
# (one build holds both, libFuzzer coverage on every library); with gcc, in build-asan-gcc, the
# core's unit tests, the golden frames, pelmora-replay's command line and the soak, so both
# compilers' sanitizers see every rule and frame while the whole run stays short. Either
# compiler missing: its part is skipped with a note.
# PELMORA_ASAN_BUILD / PELMORA_ASAN_GCC_BUILD override the build folders; FUZZ_SECONDS the fuzz
# time per target; PELMORA_SANITIZE_COMPILERS="clang gcc" (the default) chooses the parts.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Quiet about the suppressions it used, so a program's own lines on stderr are all there is.
export LSAN_OPTIONS=suppressions=$top/fuzz/lsan.supp:print_suppressions=0
# Qt 6.8 asks the desktop portal for its version at start and leaves the call's parentless watcher
# behind when no session bus answers before exit; the game uses no portal, so the tests skip the ask.
export QT_NO_XDG_DESKTOP_PORTAL=1
jobs=$(nproc 2>/dev/null || echo 2)
# -O1 -g1: what the sanitizers recommend, line tables for the reports, a quicker build.
set -- -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" \
  -DPELMORA_SANITIZE=ON -DPELMORA_BUILD_BENCH=OFF

run_clang() {
  build=${PELMORA_ASAN_BUILD:-$top/build-asan}
  CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja "$@" -DPELMORA_FUZZ_COVERAGE=ON >/dev/null
  cmake --build "$build"
  # The VNC viewing test is left to the normal build: under ASan the game's first picture comes
  # later than its fixed wait for the snapshot. Both window tests (Xvfb, offscreen) do run here.
  # The package test and the set-up's package sets check files and scripts that are the same from
  # either build (the program's start under the sanitizers is the window tests' part): normal build only.
  ctest --test-dir "$build" --output-on-failure -j "$jobs" -E '^(headless_vnc|install_package|run_command_sets)$'
  PELMORA_FUZZ_BUILD=$build PELMORA_FUZZ_REUSE=1 "$top/fuzz/run.sh" "${FUZZ_SECONDS:-15}"
}

# The gcc build compiles only what its tests need (no window, no fuzz targets): the toolkit-free
# test programs the build lists (every unit test folder, every game's included).
run_gcc() {
  build=${PELMORA_ASAN_GCC_BUILD:-$top/build-asan-gcc}
  CC=gcc CXX=g++ cmake -S "$top" -B "$build" -G Ninja "$@" >/dev/null
  gcc_targets=$(cat "$build/toolkit-free-tests.txt")
  units=$(grep '^unit_' "$build/toolkit-free-tests.txt" | paste -sd'|' -)
  # shellcheck disable=SC2086
  cmake --build "$build" --target $gcc_targets
  ctest --test-dir "$build" --output-on-failure -j "$jobs" -R "^($units|comma_locale_setup|replay_frames|replay_cli|soak)\$"
}

for compiler in ${PELMORA_SANITIZE_COMPILERS:-clang gcc}; do
  case $compiler in
    clang)
      if command -v clang++ >/dev/null 2>&1 && command -v clang >/dev/null 2>&1; then
        run_clang "$@"
      else
        echo "clang sanitizer build and fuzz targets skipped: need clang with libFuzzer"
      fi ;;
    gcc)
      if command -v g++ >/dev/null 2>&1 && command -v gcc >/dev/null 2>&1; then
        run_gcc "$@"
      else
        echo "gcc sanitizer build skipped: no g++"
      fi ;;
    *) echo "test-sanitize.sh: unknown compiler '$compiler' (clang or gcc)" >&2; exit 2 ;;
  esac
done
echo "pelmora: sanitizer tests and bounded fuzzing passed"
