#!/bin/sh
# Runs a program on a private Xvfb display with a password-protected VNC server on 127.0.0.1 only;
# prints where to connect, and stops exactly what it started when the program ends, on Ctrl-C,
# on SIGTERM and when its terminal goes away (SIGHUP).
set -u
game=$1; shift
port=${PELMORA_VNC_PORT:-5900}
case $port in
  ''|*[!0-9]*) ok=no ;;
  *) if [ ${#port} -le 5 ] && [ "$port" -ge 1024 ] && [ "$port" -le 65535 ]; then ok=yes; else ok=no; fi ;;
esac
if [ $ok = no ]; then
  echo "pelmora: PELMORA_VNC_PORT=$(printf '%s' "$port" | head -c 40 | tr -c '[:print:]' '?') is not a port number from 1024 to 65535" >&2
  exit 2
fi
for tool in Xvfb x11vnc; do
  command -v $tool >/dev/null 2>&1 || { echo "pelmora: $tool is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
done

# The game alone fills the screen: the window's size at the scale a desktop of a viewer's usual size
# gives (2), or PELMORA_SCALE's (a whole number from 1 to 16).
# Read as the window reads it: blanks around it, a plus sign and leading zeros allowed.
scale=$(printf '%s' "${PELMORA_SCALE:-2}" | tr -d ' \t\n\r\f\v')
scale=${scale#+}
while [ "${#scale}" -gt 1 ] && [ "${scale#0}" != "$scale" ]; do scale=${scale#0}; done
case $scale in
  [1-9]|1[0-6]) ;;
  *) echo "pelmora: PELMORA_SCALE=$(printf '%s' "${PELMORA_SCALE:-}" | head -c 40 | tr -c '[:print:]' '?') is not a whole number from 1 to 16; using scale 2" >&2
     scale=2 ;;
esac
screen=$((240 * scale))x$((320 * scale))

xvfb="" vnc="" game_pid="" work="" private=""
cleanup() {
  trap - EXIT INT TERM HUP
  # The game first, so it does not see its display vanish under it.
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null; wait "$game_pid" 2>/dev/null; fi
  [ -n "$vnc" ] && kill "$vnc" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  [ -n "$work" ] && rm -rf "$work"
  [ -n "$private" ] && rm -rf "$private"
}
trap cleanup EXIT
trap 'cleanup; exit 130' INT
trap 'cleanup; exit 143' TERM
trap 'cleanup; exit 129' HUP
alive() { kill -0 "$1" 2>/dev/null; }

# Our own files: the password and the servers' notes, readable by this user only, in a folder that
# is this user's alone (checked: owner, mode 0700, no symbolic link), else in a private one.
umask 077
. "$(dirname "$0")/lib/runtime_dir.sh"
runtime=${XDG_RUNTIME_DIR:-}
if [ -z "$runtime" ]; then
  runtime=/tmp/pelmora-runtime-$(id -u)
  mkdir -m 700 "$runtime" 2>/dev/null
fi
private_runtime_dir "$runtime" || exit 1
runtime=$runtime_dir private=$runtime_dir_made
work=$(mktemp -d "$runtime/headless.XXXXXX") || { echo "pelmora: cannot make a folder in $runtime" >&2; exit 1; }

# Xvfb picks a free display itself and says which once it accepts clients.
. "$(dirname "$0")/private_display.sh"
if ! start_private_display "$work" "${screen}x24"; then
  echo "pelmora: the private X server (Xvfb) did not start" >&2
  exit 1
fi

# A fresh random password for this start only: the 8 characters the VNC format keeps.
. "$(dirname "$0")/lib/vnc_password.sh"
password=$(vnc_password)
x11vnc -storepasswd "$password" "$work/vncpasswd" >/dev/null 2>&1
if [ ! -s "$work/vncpasswd" ]; then
  echo "pelmora: cannot store the VNC password in $work" >&2
  exit 1
fi
x11vnc -display "$display" -localhost -noipv6 -rfbport "$port" -rfbauth "$work/vncpasswd" -forever -shared -quiet \
  -o /dev/null >"$work/vnc.out" 2>/dev/null &
vnc=$!
listening=""
for _ in $(seq 100); do
  grep -q "^PORT=$port\$" "$work/vnc.out" 2>/dev/null && { listening=yes; break; }
  alive "$vnc" || break
  sleep 0.1
done
if [ -z "$listening" ]; then
  echo "pelmora: the VNC server could not listen on 127.0.0.1:$port (in use?); choose another with PELMORA_VNC_PORT" >&2
  exit 1
fi
echo "pelmora: no display here; the game runs on a private X display ($display)."
echo "pelmora: open a VNC viewer on 127.0.0.1:$port with the password file $work/vncpasswd"
echo "pelmora:   e.g. 'vncviewer -passwd $work/vncpasswd 127.0.0.1::$port' (from another machine: ssh -L $port:127.0.0.1:$port, and copy the file). Ctrl-C stops it."
# The Qt xcb platform, whatever QT_QPA_PLATFORM says (offscreen would show nothing on the display).
# The runtime folder chosen above is the one the game gets, not one that was refused.
DISPLAY=$display QT_QPA_PLATFORM=xcb PELMORA_SCALE=$scale XDG_RUNTIME_DIR=$runtime "$game" "$@" &
game_pid=$!
wait "$game_pid"
status=$?
game_pid=""
exit $status
