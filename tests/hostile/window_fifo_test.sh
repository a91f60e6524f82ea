#!/bin/sh
# The real window (offscreen) with a FIFO as gamebg.png: it must not block on it, say so in one
# stderr line, keep running, and end at once on SIGTERM (default action: killed by the signal).
set -u
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; cat "$dir/err" 2>/dev/null; exit 1; }
mkfifo "$dir/gamebg.png" || fail "mkfifo"
(cd "$dir" && QT_QPA_PLATFORM=offscreen exec "$game" >"$dir/out" 2>"$dir/err") &
pid=$!
sleep 1
kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "ended by itself with status $?"; }
# The refusal line is written before the event loop starts: seeing it means it did not block.
for _ in $(seq 30); do grep -q 'gamebg.png' "$dir/err" && break; sleep 0.1; done
[ "$(wc -l < "$dir/err")" -eq 1 ] || { kill -KILL "$pid"; fail "expected one stderr line"; }
grep -q '^pelmora: gamebg.png: is not a regular file; using a black background$' "$dir/err" ||
  { kill -KILL "$pid"; fail "unexpected stderr"; }
kill -0 "$pid" 2>/dev/null || fail "not running after the refusal"
kill -TERM "$pid"
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; fail "did not end on SIGTERM"; }
wait "$pid"; status=$?
[ $status -eq 143 ] || fail "status $status after SIGTERM, expected 143"
echo ok
