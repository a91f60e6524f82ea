#!/bin/sh
# scripts/headless.sh with the real game: a real VNC client (vncsnapshot) on 127.0.0.1 with the printed
# password file sees the menu and one without it is refused, the server listens on 127.0.0.1 only, two
# starts get two displays, each screen the size of its game window (PELMORA_SCALE, 2 by default), a
# bad port is refused, and everything started is gone after the hang-up key, after Ctrl-C and after
# SIGHUP, without touching another start.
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

free_port() {
  for p in $(seq "$1" 5999); do
    if [ -z "$(ss -ltnH "( sport = :$p )")" ]; then echo "$p"; return; fi
  done
}
port=$(free_port 5931)
[ -n "$port" ] || { echo "SKIP: no free port in 5931-5999"; exit 77; }

# A bad port is refused before anything starts.
for bad in 80 1023 65536 99999999 abc -1 '59 00'; do
  out=$(cd "$dir" && PELMORA_VNC_PORT=$bad "$headless" "$game" 2>&1); status=$?
  [ $status -eq 2 ] || fail "PELMORA_VNC_PORT='$bad' ended with $status, expected 2"
  echo "$out" | grep -q 'is not a port number from 1024 to 65535' || fail "PELMORA_VNC_PORT='$bad' said: $out"
  [ "$(echo "$out" | wc -l)" -eq 1 ] || fail "PELMORA_VNC_PORT='$bad' said more than one line: $out"
done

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
  xvfb=$(pgrep -P "$run" -x Xvfb | head -n 1)
  [ -n "$xvfb" ] || fail "no Xvfb for $display"
  for _ in $(seq 50); do gamepid=$(pgrep -P "$run" -f "$game" | head -n 1); [ -n "$gamepid" ] && break; sleep 0.1; done
  [ -n "$gamepid" ] || fail "the game was not started"
}
# The X screen is exactly the game window: a viewer shows the game alone.
screen_is_window() {
  w=$(DISPLAY=$1 timeout 10 xdotool search --sync --onlyvisible --name '^Pelmora$' | head -n 1)
  [ -n "$w" ] || fail "no window titled Pelmora on $1"
  window=$(DISPLAY=$1 xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: //p')
  screen=$(DISPLAY=$1 xdotool getdisplaygeometry | tr ' ' x)
  [ "$window" = "$2" ] || fail "on $1 the window is $window, expected $2"
  [ "$screen" = "$window" ] || fail "on $1 the screen is $screen, the window $window"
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
passwd=$(sed -n 's/.*with the password file \([^ ]*\)$/\1/p' "$dir/out" | head -n 1)
[ -n "$passwd" ] && [ -s "$passwd" ] || fail "no password file printed: $(cat "$dir/out")"
[ "$(stat -c %a "$passwd")" = 600 ] || fail "the password file is readable by others: $(stat -c %a "$passwd")"
# Every listening socket on the port is the IPv4 loopback address, and nothing else.
addresses=$(listeners | sort -u)
[ "$addresses" = "127.0.0.1:$port" ] || fail "the VNC server listens on: $(echo $addresses)"
# A real VNC client on the loopback address sees the menu (the first picture comes with the first tick).
seen=""
for _ in 1 2 3 4 5; do
  sleep 0.5
  rm -f "$dir/snap.jpg"
  timeout 10 vncsnapshot -quiet -passwd "$passwd" 127.0.0.1::"$port" "$dir/snap.jpg" </dev/null >/dev/null 2>&1 || continue
  if "$probe" "$dir/snap.jpg" >"$dir/probe" 2>&1; then seen=1; break; fi
done
[ -n "$seen" ] || fail "the snapshot does not show the menu: $(cat "$dir/probe" 2>/dev/null)"
# Without the password the server lets no one in.
rm -f "$dir/nopass.jpg"
echo wrong > "$dir/wrongpass"
timeout 10 vncsnapshot -quiet 127.0.0.1::"$port" "$dir/nopass.jpg" </dev/null >/dev/null 2>&1
[ ! -s "$dir/nopass.jpg" ] || fail "a client without the password got a picture"
first_display=$display
# The default scale, 2, as on a desktop of a viewer's usual size.
screen_is_window "$display" 480x640

# A second start at the same time gets its own display; SIGHUP stops it and leaves the first alone.
port2=$(free_port $((port + 1)))
[ -n "$port2" ] || fail "no second free port"
(cd "$dir" && PELMORA_VNC_PORT=$port2 PELMORA_SCALE=3 exec "$headless" "$game" >"$dir/out2" 2>&1) &
run2=$!
for _ in $(seq 100); do grep -q 'password file' "$dir/out2" 2>/dev/null && break; sleep 0.1; done
display2=$(sed -n 's/.*private X display (\(:[0-9]*\)).*/\1/p' "$dir/out2")
[ -n "$display2" ] || fail "the second start printed no display: $(cat "$dir/out2")"
[ "$display2" != "$first_display" ] || fail "both starts use display $display2"
vnc2=$(pgrep -f "x11vnc .*-rfbport $port2 " | head -n 1)
xvfb2=$(pgrep -P "$run2" -x Xvfb | head -n 1)
[ -n "$vnc2" ] && [ -n "$xvfb2" ] || fail "the second start's servers were not found"
screen_is_window "$display2" 720x960
passwd2=$(sed -n 's/.*with the password file \([^ ]*\)$/\1/p' "$dir/out2" | head -n 1)
kill -HUP "$run2"
for _ in $(seq 100); do alive "$run2" || break; sleep 0.1; done
alive "$run2" && fail "headless.sh did not end on SIGHUP"
wait "$run2"
for _ in $(seq 50); do { alive "$vnc2" || alive "$xvfb2"; } || break; sleep 0.1; done
alive "$vnc2" && fail "after SIGHUP: the second x11vnc is still running"
alive "$xvfb2" && fail "after SIGHUP: the second Xvfb is still running"
[ ! -e "$passwd2" ] || fail "after SIGHUP: the second password file is left"
alive "$gamepid" && alive "$vnc" && alive "$xvfb" || fail "SIGHUP to the second start stopped the first"

# The hang-up key ends the game; the script passes on its status 1 and stops the rest.
wid=$(DISPLAY=$display timeout 10 xdotool search --sync --onlyvisible --name '^Pelmora$' | head -n 1)
[ -n "$wid" ] || fail "no window titled Pelmora on $display"
DISPLAY=$display xdotool windowfocus --sync "$wid" 2>/dev/null || true
DISPLAY=$display xdotool key F2 2>/dev/null  # the display may go before the key is released
for _ in $(seq 100); do alive "$run" || break; sleep 0.1; done
alive "$run" && fail "headless.sh did not end with the game"
wait "$run"; status=$?
run=""
[ $status -eq 1 ] || fail "headless.sh ended with status $status after the hang-up key, expected the game's 1"
all_gone "after the hang-up key"
[ ! -e "$passwd" ] || fail "the password file is left after the hang-up key"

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
