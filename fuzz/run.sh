#!/bin/sh
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each for FUZZ_SECONDS seconds
# from its seed corpus with a fixed seed. Usage: fuzz/run.sh [FUZZ_SECONDS]   (default 20)
# The build folder is build-fuzz next to this repository's sources (PELMORA_FUZZ_BUILD overrides).
# Each run starts from the seed corpus alone, so it is repeatable; PELMORA_FUZZ_KEEP=1 goes on
# from the inputs earlier runs found (kept in the build folder's corpus/).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
build=${PELMORA_FUZZ_BUILD:-$top/build-fuzz}
if ! command -v clang++ >/dev/null 2>&1 || ! command -v clang >/dev/null 2>&1; then
  echo "fuzz targets skipped: need clang with libFuzzer"
  exit 0
fi
mkdir -p "$build"
# PELMORA_FUZZ_REUSE=1: the folder is already a clang sanitizer build (scripts/test-sanitize.sh
# makes one for the tests and the fuzz targets together); only build the targets there.
if [ "${PELMORA_FUZZ_REUSE:-0}" != 1 ]; then
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPELMORA_SANITIZE=ON -DPELMORA_BUILD_TESTS=OFF -DPELMORA_BUILD_BENCH=OFF \
  -DPELMORA_FUZZ_COVERAGE=ON >"$build/configure.log" 2>&1 ||
  { cat "$build/configure.log"; exit 1; }
fi
if ! grep -q 'fuzz_shell' "$build/build.ninja"; then
  echo "fuzz targets skipped: need clang with libFuzzer"
  exit 0
fi
cmake --build "$build" --target fuzz_targets
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export LSAN_OPTIONS="suppressions=$top/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# One target a core at once: each still runs its whole time on a core of its own.
jobs=$(nproc 2>/dev/null || echo 1)
fuzz_one() {
  target=$1
  work="$build/corpus/$target"
  [ "${PELMORA_FUZZ_KEEP:-0}" = 1 ] || rm -rf "$work"
  mkdir -p "$work" "$build/artifacts"
  log="$build/$target.log"
  if "$build/fuzz/$target" -seed=1 -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
      -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
      "$work" "$top/fuzz/corpus/$target" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$target: ok, $runs runs in ${seconds} s ($(( ${runs:-0} / seconds )) per second), corpus $(ls "$work" | wc -l) files" >"$log.result"
  else
    { echo "$target: FAILED (log $log, artifacts in $build/artifacts)"; tail -n 40 "$log"; } >"$log.result"
    return 1
  fi
}
status=0
running=0
pids=""
for target in fuzz_shell fuzz_background fuzz_replay_script fuzz_catalogue; do
  fuzz_one "$target" &
  pids="$pids $!"
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    for pid in $pids; do wait "$pid" || status=1; done
    pids=""
    running=0
  fi
done
for pid in $pids; do wait "$pid" || status=1; done
for target in fuzz_shell fuzz_background fuzz_replay_script fuzz_catalogue; do
  cat "$build/$target.log.result"
done
exit $status
