#!/bin/sh
# The window at desktop scale factors 1.5 and 2 under Xvfb (a 1920 x 1080 screen): its grab shows
# every picture pixel as one uniform block of pelmora-replay's colour, and a click on a Mine cell,
# at the device pixels the cell shows at, opens that cell. An absurd factor is ignored with one line.
set -u
game=$1
pixel=$2
replay=$3
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null 2>&1 || { echo "SKIP: $tool not installed"; exit 77; }
done
dir=$(mktemp -d)
. "$(dirname "$0")/../../scripts/private_display.sh"
start_private_display "$dir" 1920x1080x24 || { echo "FAIL: Xvfb did not start"; exit 1; }
pid=""
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$dir"' EXIT
export DISPLAY=$display
unset QT_QPA_PLATFORM PELMORA_SCALE
mkdir -m 700 "$dir/runtime"
export XDG_RUNTIME_DIR="$dir/runtime"
fail() { echo "FAIL: $*"; [ -f "$dir/err" ] && cat "$dir/err"; exit 1; }

# pelmora-replay's frames of the menu and of Mine just started (same folder: same background).
printf 'tick\nshot menu.png\nclick 120 150\ntick\nshot mine.png\n' > "$dir/script.txt"
(cd "$dir" && "$replay" script.txt >/dev/null 2>"$dir/err") || fail "pelmora-replay"

# Waits (up to 5 s) until the window's grab is the picture $1 in whole blocks; prints the scale.
until_blocks() {
  for _ in $(seq 50); do
    "$pixel" "$wid" --save "$dir/grab.png" 2>/dev/null && "$pixel" --blocks "$dir/grab.png" "$dir/$1" 2>"$dir/blocks" && return 0
    sleep 0.1
  done
  cat "$dir/blocks"
  return 1
}

# Starts the game at QT_SCALE_FACTOR=$1 and finds its window ($pid, $wid), searched again until
# found (10 s): a search that cannot reach the server at once is tried anew.
start_at_factor() {
  (cd "$dir" && QT_SCALE_FACTOR=$1 exec "$game" >"$dir/out" 2>"$dir/err") &
  pid=$!
  wid=""
  for _ in $(seq 100); do
    wid=$(xdotool search --onlyvisible --name '^Pelmora$' 2>/dev/null | head -n 1)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || fail "no window titled Pelmora at QT_SCALE_FACTOR=$1"
}

for factor in 1.5 2; do
  start_at_factor "$factor"
  geometry=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')
  k=$(until_blocks menu.png) || fail "at QT_SCALE_FACTOR=$factor ($geometry) the menu is not shown in whole blocks"
  [ "$k" -eq 2 ] || fail "at QT_SCALE_FACTOR=$factor the picture is at scale $k, not 2 device pixels (80% of 1080 rows)"
  w=${geometry%x*}; h=${geometry#*x}
  left=$(((w - 240 * k) / 2)); top=$(((h - 320 * k) / 2))
  # The device pixel at the middle of picture pixel (x, y); xdotool moves in the screen's pixels.
  click() { xdotool mousemove --window "$wid" $((left + $1 * k + k / 2)) $((top + $2 * k + k / 2)) click 1; sleep 0.3; }
  click 120 150
  until_blocks mine.png >/dev/null || fail "at QT_SCALE_FACTOR=$factor a click on Mine's icon did not start Mine as pelmora-replay does"
  # Cell (0, 0) of the 9 x 9 board has its centre at (51, 91): hidden, light orange, until clicked.
  colour() { "$pixel" "$wid" $((left + $1 * k)) $((top + $2 * k)); }
  [ "$(colour 51 91)" = '255 165 128' ] || fail "cell (0, 0) is not hidden: $(colour 51 91)"
  click 51 91
  for _ in $(seq 50); do [ "$(colour 51 91)" != '255 165 128' ] && break; sleep 0.1; done
  [ "$(colour 51 91)" != '255 165 128' ] || fail "at QT_SCALE_FACTOR=$factor a click on cell (0, 0) did not open it"
  # The cell opened is the one clicked: the last cell is still hidden.
  [ "$(colour 187 227)" = "255 165 128" ] || fail "the click opened another cell"
  kill "$pid"; wait "$pid" 2>/dev/null; pid=""
done

# A factor the window cannot be sized for (Qt would make it 32767 pixels wide, or 1): one line,
# and the window at the screen's own scale.
for factor in 100 -1; do
  start_at_factor "$factor"
  until_blocks menu.png >/dev/null || fail "at QT_SCALE_FACTOR=$factor the menu is not shown in whole blocks"
  geometry=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')
  [ "$geometry" = 480x640 ] || fail "at QT_SCALE_FACTOR=$factor the window is $geometry"
  [ "$(cat "$dir/err")" = "pelmora: QT_SCALE_FACTOR=$factor is not a scale factor from 0.1 to 64; it is ignored" ] ||
    fail "at QT_SCALE_FACTOR=$factor it said: $(cat "$dir/err")"
  kill "$pid"; wait "$pid" 2>/dev/null; pid=""
done
echo ok
