#!/bin/sh
# CPU time the real window uses over 10 s of idling: on the menu (offscreen and under Xvfb)
# and on a paused Block game (under Xvfb, keys through xdotool), from /proc/PID/stat.
# Usage: scripts/bench-idle.sh [SECONDS]   (BUILD=build folder, default build-bench)
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$top/build-bench}
seconds=${1:-10}
game=$build/app/pelmora
[ -x "$game" ] || { cmake -S "$top" -B "$build" -G Ninja -DPELMORA_BUILD_BENCH=ON >/dev/null; ninja -C "$build" pelmora >/dev/null; }
dir=$(mktemp -d)
runtime=$(mktemp -d); chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
xvfb=""; pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$dir" "$runtime"; }
trap cleanup EXIT
ticks_per_second=$(getconf CLK_TCK)

# utime + stime of $pid in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

# Prints one table row: what, platform, CPU ms over the window, share of one core.
measure() {
  sleep 1
  before=$(cpu_ticks)
  sleep "$seconds"
  after=$(cpu_ticks)
  ms=$(( (after - before) * 1000 / ticks_per_second ))
  echo "| $1 | $2 | ${ms} ms | $(awk "BEGIN { printf \"%.2f\", $ms / ($seconds * 10) }") % |"
}

echo "CPU time over $seconds s idle (clock tick $((1000 / ticks_per_second)) ms)."
echo
echo "| screen | platform | CPU time | share of one core |"
echo "|---|---|---|---|"
(cd "$dir" && QT_QPA_PLATFORM=offscreen exec "$game" >/dev/null 2>&1) &
pid=$!
measure "menu" offscreen
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""

if command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1; then
  display=""
  for n in $(seq 200 249); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
  done
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
  export DISPLAY=$display
  unset QT_QPA_PLATFORM
  (cd "$dir" && exec "$game" >/dev/null 2>&1) &
  pid=$!
  wid=$(timeout 10 xdotool search --sync --onlyvisible --name '^Pelmora$' | head -n 1)
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  measure "menu" xcb
  # Block: launch, then the select key runs and pauses it.
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  xdotool key Return; sleep 0.3; xdotool key Return; sleep 0.3; xdotool key Return
  measure "Block paused" xcb
  kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""
else
  echo "| menu, Block paused | xcb | (Xvfb or xdotool not installed) | |"
fi
