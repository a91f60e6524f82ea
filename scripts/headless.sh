#!/bin/sh
# Runs a program on a private Xvfb display with a VNC server listening on 127.0.0.1 only;
# prints where to connect, and stops everything it started when the program ends or on Ctrl-C.
set -u
game=$1; shift
port=${PELMORA_VNC_PORT:-5900}
case $port in ''|*[!0-9]*) echo "pelmora: PELMORA_VNC_PORT=$port is not a port number" >&2; exit 2;; esac
display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "pelmora: no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 800x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
vnc=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$vnc" ] && kill "$vnc" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
}
trap 'cleanup; exit 130' INT TERM
trap cleanup EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
x11vnc -display "$display" -localhost -noipv6 -rfbport "$port" -nopw -forever -shared -quiet -bg -o /dev/null >/dev/null 2>&1 || true
vnc=$(pgrep -f "x11vnc -display $display " | head -n 1 || true)
if [ -z "$vnc" ]; then
  echo "pelmora: the VNC server could not listen on 127.0.0.1:$port (in use?); choose another with PELMORA_VNC_PORT" >&2
  exit 1
fi
echo "pelmora: no display here; the game runs on a private X display."
echo "pelmora: open a VNC viewer on 127.0.0.1:$port (e.g. 'vncviewer 127.0.0.1:$port', or ssh -L $port:127.0.0.1:$port from your desktop). Ctrl-C stops it."
# The Qt xcb platform, whatever QT_QPA_PLATFORM says (offscreen would show nothing on the display).
DISPLAY=$display QT_QPA_PLATFORM=xcb "$game" "$@" &
game_pid=$!
wait "$game_pid"
status=$?
game_pid=""
exit $status
