#!/bin/sh
# scripts/headless.sh with the real game: a real VNC client (vncsnapshot) on 127.0.0.1 sees the menu,
# the server listens on 127.0.0.1 only, and everything started is gone after the hang-up key and after Ctrl-C.
set -u
headless=$1 game=$2 probe=$3
for tool in Xvfb x11vnc vncsnapshot ss xdotool pgrep; do
  command -v $tool >/dev/null 2>&1 || { echo "SKIP: $tool not installed"; exit 77; }
done
dir=$(mktemp -d)
run=""
cleanup() {
  [ -n "$run" ] && kill "$run" 2>/dev/null && wait "$run" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$dir/out" ] && sed 's/^/  headless: /' "$dir/out"; exit 1; }
listeners() { ss -ltnH "( sport = :$port )" | awk '{print $4}'; }
# Alive and not a zombie (a daemonised server's corpse may linger until reaped).
alive() { st=$(ps -o stat= -p "$1" 2>/dev/null) && [ -n "$st" ] && [ "${st#Z}" = "$st" ]; }

port=""
for p in $(seq 5931 5999); do
  if [ -z "$(ss -ltnH "( sport = :$p )")" ]; then port=$p; break; fi
done
[ -n "$port" ] || { echo "SKIP: no free port in 5931-5999"; exit 77; }

# Starts headless.sh in the background, waits for its VNC server, and finds its pieces.
start() {
  # A background job of a script starts with SIGINT ignored; give it back its default, as in a terminal.
  # QT_QPA_PLATFORM=offscreen (as the test command exports) must not keep the game off the display.
  (cd "$dir" && PELMORA_VNC_PORT=$port QT_QPA_PLATFORM=offscreen exec env --default-signal=INT "$headless" "$game" \
    >"$dir/out" 2>&1) &
  run=$!
  for _ in $(seq 100); do [ -n "$(listeners)" ] && break; sleep 0.1; done
  [ -n "$(listeners)" ] || fail "nothing listens on port $port"
  vnc=$(pgrep -f "x11vnc .*-rfbport $port " | head -n 1)
  [ -n "$vnc" ] || fail "no x11vnc for port $port"
  display=$(ps -o args= -p "$vnc" | sed -n 's/.*-display \(:[0-9]*\) .*/\1/p')
  [ -n "$display" ] || fail "no display in the x11vnc command line"
  xvfb=$(pgrep -f "Xvfb $display " | head -n 1)
  [ -n "$xvfb" ] || fail "no Xvfb for $display"
  for _ in $(seq 50); do gamepid=$(pgrep -P "$run" -f "$game" | head -n 1); [ -n "$gamepid" ] && break; sleep 0.1; done
  [ -n "$gamepid" ] || fail "the game was not started"
}
# Nothing of a run is left: no game, no VNC server, no X server, no listening socket.
all_gone() {
  for _ in $(seq 50); do
    if ! alive "$gamepid" && ! alive "$vnc" && ! alive "$xvfb" && [ -z "$(listeners)" ]; then return 0; fi
    sleep 0.1
  done
  alive "$gamepid" && fail "$1: the game is still running"
  alive "$vnc" && fail "$1: x11vnc is still running"
  alive "$xvfb" && fail "$1: Xvfb is still running"
  fail "$1: port $port still listens: $(listeners)"
}

start
grep -q "127.0.0.1:$port" "$dir/out" || fail "the address to open is not printed"
# Every listening socket on the port is the IPv4 loopback address, and nothing else.
addresses=$(listeners | sort -u)
[ "$addresses" = "127.0.0.1:$port" ] || fail "the VNC server listens on: $(echo $addresses)"
# A real VNC client on the loopback address sees the menu (the first picture comes with the first tick).
seen=""
for _ in 1 2 3 4 5; do
  sleep 0.5
  rm -f "$dir/snap.jpg"
  timeout 10 vncsnapshot -quiet 127.0.0.1::"$port" "$dir/snap.jpg" >/dev/null 2>&1 || continue
  if "$probe" "$dir/snap.jpg" >"$dir/probe" 2>&1; then seen=1; break; fi
done
[ -n "$seen" ] || fail "the snapshot does not show the menu: $(cat "$dir/probe" 2>/dev/null)"

# The hang-up key ends the game; the script passes on its status 1 and stops the rest.
wid=$(DISPLAY=$display timeout 10 xdotool search --sync --onlyvisible --name '^Pelmora$' | head -n 1)
[ -n "$wid" ] || fail "no window titled Pelmora on $display"
DISPLAY=$display xdotool windowfocus --sync "$wid" 2>/dev/null || true
DISPLAY=$display xdotool key F2
for _ in $(seq 100); do alive "$run" || break; sleep 0.1; done
alive "$run" && fail "headless.sh did not end with the game"
wait "$run"; status=$?
run=""
[ $status -eq 1 ] || fail "headless.sh ended with status $status after the hang-up key, expected the game's 1"
all_gone "after the hang-up key"

# Ctrl-C (SIGINT to the script alone, the harder case) stops the game and both servers.
start
kill -INT "$run"
for _ in $(seq 100); do alive "$run" || break; sleep 0.1; done
alive "$run" && fail "headless.sh did not end on SIGINT"
wait "$run"; status=$?
run=""
[ $status -eq 130 ] || fail "headless.sh ended with status $status on SIGINT, expected 130"
all_gone "after Ctrl-C"
echo ok
