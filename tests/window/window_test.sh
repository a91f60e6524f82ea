#!/bin/sh
# The real window under Xvfb: found by its title, keys through xdotool, a dialog accepted and one
# rejected, and F2 ends it with exit status 1, also from inside a dialog; clicks at scale 2 start
# Mine and open and mark its cells, Ctrl+Z and Ctrl+Y undo and redo in PBox; a closed standard output,
# a window destroyed by the window system and a missing display end or spare it as they should.
set -u
game=$1
pixel=$2
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null 2>&1 || { echo "SKIP: $tool not installed"; exit 77; }
done
dir=$(mktemp -d)
# Xvfb picks a free display itself, so tests running at the same time never share one.
. "$(dirname "$0")/../../scripts/private_display.sh"
start_private_display "$dir" 1024x768x24 || { echo "FAIL: Xvfb did not start"; exit 1; }
trap 'kill $xvfb 2>/dev/null; rm -rf "$dir"' EXIT
export DISPLAY=$display
unset QT_QPA_PLATFORM
fail() { echo "FAIL: $*"; [ -f "$dir/err" ] && cat "$dir/err"; exit 1; }

start_game() {
  (cd "$dir" && exec "$game" >"$dir/out" 2>"$dir/err") &
  pid=$!
  wid=$(timeout 10 xdotool search --sync --onlyvisible --name '^Pelmora$' | head -n 1)
  [ -n "$wid" ] || fail "no window titled Pelmora"
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  sleep 0.3
}
wait_exit() {
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "game did not end"; }
  wait "$pid"
}

start_game
geometry=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')
w=${geometry%x*}; h=${geometry#*x}
[ $((w * 320)) -eq $((h * 240)) ] || fail "window is $geometry, not a multiple of 240 x 320"
# Without a window manager the focus does not come back by itself after a dialog.
keys() { xdotool windowfocus --sync "$wid" 2>/dev/null; xdotool key "$@"; sleep 0.5; }
keys Right Right Return
keys numbersign
xdotool key Return; sleep 0.5
keys asterisk
xdotool key Escape; sleep 0.5
keys F11 Left Return
keys F2
wait_exit; status=$?
[ $status -eq 1 ] || fail "exit status $status after F2, expected 1"
[ "$(grep -c '^result=' "$dir/out")" -eq 2 ] || fail "expected two result lines, got: $(cat "$dir/out")"
sed -n 1p "$dir/out" | grep -q '^result=1$' || fail "accepted dialog: $(cat "$dir/out")"
sed -n 2p "$dir/out" | grep -q '^result=0$' || fail "rejected dialog: $(cat "$dir/out")"

# The hang-up key ends the program from inside a dialog too.
start_game
keys 0
xdotool key F2
wait_exit; status=$?
[ $status -eq 1 ] || fail "exit status $status after F2 in a dialog, expected 1"
[ "$(cat "$dir/out")" = "result=0" ] || fail "F2 in a dialog: $(cat "$dir/out")"

# At scale 2 the mouse alone: a click on Mine's icon starts it, a right click marks the last cell,
# a left click opens the first (light orange while hidden). Pixels are read back from the window.
export PELMORA_SCALE=2
start_game
unset PELMORA_SCALE
geometry=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')
[ "$geometry" = 480x640 ] || fail "window at scale 2 is $geometry"
# The colour at picture pixel (x, y), read from the window at twice the coordinates.
mkdir -m 700 "$dir/runtime"
colour() { XDG_RUNTIME_DIR="$dir/runtime" "$pixel" "$wid" $(($1 * 2)) $(($2 * 2)) || fail "cannot read the window's pixels"; }
click() { xdotool mousemove --window "$wid" $(($1 * 2 + 1)) $(($2 * 2 + 1)) click "$3"; sleep 0.3; }
# Waits (up to 5 s, for a loaded machine) until picture pixel (x, y) is, or with "not" is not, the colour.
until_colour() {
  for _ in $(seq 50); do
    if [ "$1" = not ]; then [ "$(colour "$2" "$3")" != "$4" ] && return 0
    else [ "$(colour "$1" "$2")" = "$3" ] && return 0; fi
    sleep 0.1
  done
  return 1
}
orange='255 165 128'
# Cell (0, 0) of the 9 x 9 board has its centre at (51, 91), cell (8, 8) at (187, 227).
[ "$(colour 51 91)" != "$orange" ] || fail "the menu shows Mine's board already"
click 120 150 1
until_colour 51 91 "$orange" || fail "a click on Mine's icon did not start Mine: $(colour 51 91)"
[ "$(colour 187 227)" = "$orange" ] || fail "the last cell is not hidden: $(colour 187 227)"
click 187 227 3
until_colour not 187 227 "$orange" || fail "a right click did not uncover the last cell"
# A mark is a red "+" (an opened cell has no red): look through the cell's 17 x 17 pixels.
points=$(for y in $(seq 219 235); do for x in $(seq 179 195); do printf '%d %d ' $((x * 2)) $((y * 2)); done; done)
red=$(XDG_RUNTIME_DIR="$dir/runtime" "$pixel" "$wid" $points | grep -c '^255 0 0$')
[ "$red" -gt 3 ] || fail "a right click did not mark the last cell ($red red pixels)"
[ "$(colour 51 91)" = "$orange" ] || fail "the right click opened the first cell"
click 51 91 1
until_colour not 51 91 "$orange" || fail "a click did not open the first cell"
# PBox by the keyboard's undo and redo: Down walks below the start (8, 6); Ctrl+Z takes it back.
keys F11 Left Return
player() { colour $((7 + 15 * 8 + 1)) $((47 + 15 * $1 + 7)); }  # the player's outer ring, column 8
white='255 255 255'
[ "$(player 6)" = "$white" ] || fail "PBox did not start with the player at (8, 6): $(player 6)"
keys Down
[ "$(player 7)" = "$white" ] || fail "Down did not walk"
keys ctrl+z
[ "$(player 6)" = "$white" ] && [ "$(player 7)" != "$white" ] || fail "Ctrl+Z did not take the step back"
keys ctrl+y
[ "$(player 7)" = "$white" ] || fail "Ctrl+Y did not make it again"
keys ctrl+shift+z
[ "$(player 7)" = "$white" ] || fail "Ctrl+Shift+Z with nothing to redo moved the player"
keys F2
wait_exit

# A closed standard output: the result line is lost, the game goes on (no SIGPIPE).
(cd "$dir" && sh -c 'echo $$ > "$1"; exec "$2" 2>"$3"' sh "$dir/pid" "$game" "$dir/err" | head -c0) &
for _ in $(seq 50); do [ -s "$dir/pid" ] && break; sleep 0.1; done
pid=$(cat "$dir/pid")
wid=$(timeout 10 xdotool search --sync --onlyvisible --name '^Pelmora$' | head -n 1)
[ -n "$wid" ] || fail "no window with a closed standard output"
sleep 0.3
keys 0
xdotool key Return; sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "a closed standard output ended the game at the dialog's result line"
keys F2
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the game with a closed standard output did not end on F2"
rm -f "$dir/pid"

# Destroyed by the window system (as a window manager or xdotool windowclose does): the program ends.
start_game
xdotool windowclose "$wid" 2>/dev/null
wait_exit; status=$?
[ $status -eq 1 ] || fail "exit status $status after the window was destroyed, expected 1"

# No display: one line saying so and how to play headless, and a plain failure status.
(cd "$dir" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$game" >"$dir/out" 2>"$dir/err"); status=$?
[ $status -eq 1 ] || fail "no display: exit status $status, expected 1"
[ "$(wc -l < "$dir/err")" -eq 1 ] && grep -q 'no window can open.*scripts/run.sh' "$dir/err" || fail "no display said: $(cat "$dir/err")"
(cd "$dir" && env -u WAYLAND_DISPLAY DISPLAY=:9999 "$game" >"$dir/out" 2>"$dir/err"); status=$?
[ $status -eq 1 ] && grep -q 'cannot open the display :9999' "$dir/err" || fail "unreachable display: $status $(cat "$dir/err")"

echo ok
