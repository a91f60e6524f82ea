#!/bin/sh
# What the real window costs while nobody plays, beside a bare Qt 6 widget: under Xvfb at scale 1
# and 2 (and beside it changing a small square twice a second, a running game's floor), on the menu, a paused Block game, a running one, Color at its fastest pace, the white light
# and a finished Snake game. For each: CPU time of all threads and wake-ups per second (voluntary
# and involuntary context switches) over SECONDS, from /proc, and the X server's CPU time beside it.
# Usage: scripts/bench-idle.sh [SECONDS]
#   BUILD=folder (default build-bench), PELMORA=program to measure instead of $BUILD/app/pelmora,
#   BARE=bare widget instead of $BUILD/bench/pelmora-bare-widget, SCALES="1 2", ONLY=text (only
#   the rows whose screen contains it, e.g. ONLY="Block running").
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$top/build-bench}
seconds=${1:-10}
scales=${SCALES:-1 2}
game=${PELMORA:-$build/app/pelmora}
bare=${BARE:-$build/bench/pelmora-bare-widget}
if [ ! -x "$game" ] || [ ! -x "$bare" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELMORA_BUILD_BENCH=ON >/dev/null
  ninja -C "$build" -j2 pelmora pelmora-bare-widget >/dev/null
fi
game=$(realpath "$game"); bare=$(realpath "$bare")
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null 2>&1 || { echo "bench-idle: $tool is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
done
case $seconds in ''|*[!0-9]*|0) echo "bench-idle: SECONDS must be a whole number above 0, not '$seconds'" >&2; exit 2;; esac

dir=$(mktemp -d)
runtime=$(mktemp -d); chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
xvfb=""; pid=""
stop_program() { [ -n "$pid" ] && { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; }; pid=""; }
cleanup() { stop_program; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$dir" "$runtime"; }
trap cleanup EXIT

display=""
for n in $(seq 200 249); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "bench-idle: no free X display in :200-:249" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display
unset QT_QPA_PLATFORM

# Nanoseconds on a CPU of every thread of process $1 (schedstat's first field).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
# Context switches of every thread of process $1: each one is the thread going to sleep or being
# put aside, so a program that never wakes up has none.
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { s += $2 } END { print s + 0 }'; }

# Starts program $1 with scale $2, waits for its window and gives it the keyboard. xdotool's search
# now and then misses a window that is there; the program is then started once more.
start() {
  for attempt in 1 2; do
    (cd "$dir" && PELMORA_SCALE=$2 exec "$1" >/dev/null 2>>"$dir/stderr.txt") &
    pid=$!
    wid=$(timeout 15 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    [ -n "$wid" ] && break
    stop_program
  done
  [ -n "$wid" ] || { echo "bench-idle: no window from $1" >&2; cat "$dir/stderr.txt" >&2; exit 1; }
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  sleep 0.5
}
keys() { for k in "$@"; do xdotool key "$k"; sleep 0.3; done; }

# Whether the row named $1 is wanted (ONLY).
wanted() { case $1 in *"${ONLY:-}"*) return 0;; esac; return 1; }

# One table row: what, scale; measured after `settle` seconds, for $3 seconds when given (the
# figures then scaled to the rows' $seconds).
measure() {
  sleep "$settle"
  span=${3:-$seconds}
  c0=$(cpu_ns "$pid"); w0=$(switches "$pid"); x0=$(cpu_ns "$xvfb")
  sleep "$span"
  c1=$(cpu_ns "$pid"); w1=$(switches "$pid"); x1=$(cpu_ns "$xvfb")
  kill -0 "$pid" 2>/dev/null || { echo "bench-idle: the program ended during '$1'" >&2; exit 1; }
  awk -v what="$1" -v scale="$2" -v s="$span" -v k="$seconds" -v c="$((c1 - c0))" -v w="$((w1 - w0))" -v x="$((x1 - x0))" \
    'BEGIN { printf "| %s | %d | %.1f ms | %.1f | %.1f ms |\n", what, scale, c / 1e6 * k / s, w / s, x / 1e6 * k / s }'
}

echo "Under Xvfb, $seconds s per row after the state has settled; CPU time of all threads."
echo
echo "| screen | scale | CPU time | wake-ups per second | X server CPU time |"
echo "|---|---|---|---|---|"
for scale in $scales; do
  settle=1
  if wanted "bare widget"; then start "$bare" "$scale"; measure "bare widget" "$scale"; stop_program; fi
  # The floor of a running game: the bare widget changing a small square twice a second.
  if wanted "bare widget stepping (0.5 s)"; then
    export PELMORA_BARE_WIDGET_STEP_MS=500
    start "$bare" "$scale"; measure "bare widget stepping (0.5 s)" "$scale"; stop_program
    unset PELMORA_BARE_WIDGET_STEP_MS
  fi

  if wanted "menu"; then start "$game" "$scale"; measure "menu" "$scale"; stop_program; fi

  # Block: launch, then the select key: the first press keeps it running, the second pauses.
  if wanted "Block paused"; then start "$game" "$scale"; keys Return Return Return; measure "Block paused" "$scale"; stop_program; fi

  if wanted "Block running"; then start "$game" "$scale"; keys Return; measure "Block running" "$scale"; stop_program; fi

  # Color: the speed goes back from 1.0 s to 0.5 s; once more and it wraps round to the white light.
  settle=2
  if wanted "Color at speed 5 (0.5 s)"; then start "$game" "$scale"; keys Right Right Return Down; measure "Color at speed 5 (0.5 s)" "$scale"; stop_program; fi

  if wanted "white light"; then start "$game" "$scale"; keys Right Right Return Down Down; measure "white light" "$scale"; stop_program; fi

  # Snake runs into the right wall after about 5 s and waits for a key: running, it is measured
  # for its first 4 s.
  settle=0.5
  if wanted "Snake running (4 s)"; then start "$game" "$scale"; keys Right Return; measure "Snake running (4 s)" "$scale" 4; stop_program; fi
  settle=7
  if wanted "Snake finished"; then start "$game" "$scale"; keys Right Return; measure "Snake finished" "$scale"; stop_program; fi
done
