#!/bin/sh
# Recording in the real window under Xvfb: keys with pauses, a dialog held open, a focus change;
# the recorded script replays in pelmora-replay, and in pelmora --play, to the very pixels the
# window showed. The recording survives the hang-up key, the window's destruction, every catchable
# signal, a lost display and a file-size limit; a file that cannot be written is refused before any window.
set -u
game=$1
pixel=$2
replay=$3
for tool in Xvfb xdotool python3; do
  command -v $tool >/dev/null 2>&1 || { echo "SKIP: $tool not installed"; exit 77; }
done
dir=$(mktemp -d)
display=""
for n in $(seq 200 249); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; [ -n "${KEEP_DIR:-}" ] || rm -rf "$dir"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display PELMORA_SCALE=1
unset QT_QPA_PLATFORM PELMORA_RECORD
mkdir -m 700 "$dir/runtime"
cd "$dir" || exit 1
launch=
fail() { echo "FAIL: $*"; [ -f err ] && cat err; exit 1; }

find_window() {
  wid=$(timeout 10 xdotool search --sync --all --onlyvisible --pid "$1" --name '^Pelmora$' 2>/dev/null | head -n 1)
  [ -n "$wid" ] || fail "no window titled Pelmora"
}
start_game() {
  $launch "$game" "$@" >out 2>err &
  pid=$!
  find_window $pid
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
}
wait_exit() {
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "game did not end"; }
  wait "$pid"
}
keys() { xdotool windowfocus --sync "$wid" 2>/dev/null; xdotool key "$@"; }
# A picture of the window between two F5 presses (a key without a command anywhere): in the
# recording they mark where the picture was taken.
shots=0
look() {
  shots=$((shots + 1))
  keys F5
  XDG_RUNTIME_DIR="$dir/runtime" "$pixel" "$wid" --save "window$shots.png" || fail "cannot grab the window"
  keys F5
}

# A file that cannot be created: one line, status 1, no window.
"$game" --record /nonexistent/folder/x.txt >out 2>err; status=$?
[ $status -eq 1 ] || fail "unwritable recording: status $status"
[ "$(wc -l < err)" -eq 1 ] && grep -q '^pelmora: cannot record to /nonexistent/folder/x.txt: ' err || fail "unwritable said: $(cat err)"
# An unfinished earlier recording is not overwritten: it may be the only copy of a game.
echo 'tick' > kept.txt.partial
"$game" --record kept.txt >out 2>err; status=$?
[ $status -eq 1 ] && [ "$(wc -l < err)" -eq 1 ] && grep -q '^pelmora: cannot record to kept.txt: kept.txt.partial is there already' err ||
  fail "an earlier partial file: $status $(cat err)"
rm kept.txt.partial
PELMORA_RECORD=/ "$game" >out 2>err; status=$?
[ $status -eq 1 ] && grep -q '^pelmora: cannot record to /: ' err || fail "PELMORA_RECORD=/: $status $(cat err)"

start_game --record rec.txt
sleep 0.4
look                                   # the menu
keys Return; sleep 1.3                 # Block, falling
keys Left; sleep 0.4
look
keys 0; sleep 1.5                      # the time dialog, held open while the game goes on
keys Return; sleep 0.3
look
# Another window takes the focus: the game pauses.
keys Right; sleep 0.3
ours=$wid
"$game" >/dev/null 2>&1 &
other=$!
find_window $other
xdotool windowfocus --sync "$wid" 2>/dev/null; sleep 0.8
kill $other; wait $other 2>/dev/null
wid=$ours
look
keys Return; sleep 0.9                 # resumed
keys Down Down; sleep 0.4
look
keys F2
wait_exit
[ -s rec.txt ] || fail "no recording after the hang-up key"
[ ! -e rec.txt.partial ] || fail "the partial file was left: $(ls -A)"
grep -q '^focus lost$' rec.txt || fail "no focus loss recorded: $(cat rec.txt)"
grep -q '^clock ..:..:..$' rec.txt || fail "no clock recorded: $(cat rec.txt)"

# The recording with shots: the frame before each first F5, after it, and after every tick up to
# the second one; the window's picture must be one of them, pixel for pixel.
python3 - rec.txt marked.txt <<'PY'
import sys
out, shot, inside, k = [], 0, False, 0
def take():
    global k
    out.append("shot s%d_%d.png" % (shot, k)); k += 1
for line in open(sys.argv[1]).read().splitlines():
    if line == "key 0x1034":
        if not inside:
            shot += 1; k = 0; inside = True
            take(); out.append(line); take()
        else:
            out.append(line); inside = False
        continue
    if inside and line.startswith("tick"):
        n = int(line.split()[1]) if len(line.split()) > 1 else 1
        for _ in range(n):
            out.append("tick"); take()
        continue
    out.append(line)
open(sys.argv[2], "w").write("\n".join(out) + "\n")
PY
"$replay" marked.txt >replay.out 2>err || fail "the recording did not replay"
[ "$(grep -c '^result=' replay.out)" -eq 1 ] && [ "$(tail -n 1 replay.out)" = quit ] || fail "replay output: $(cat replay.out)"
for n in $(seq $shots); do
  "$pixel" --same "window$n.png" s${n}_*.png 2>err || fail "picture $n: the replay differs from the window"
done
# A picture the window never showed matches none: the comparison sees differences.
"$pixel" --same window1.png s2_*.png 2>/dev/null && fail "the menu matched Block's frames"

# pelmora --play up to the paused game (the fourth picture), skipped through with Right: the window
# then shows that picture and stays in the game.
sed -n "1,$(grep -n '^key 0x1034$' rec.txt | sed -n 8p | cut -d: -f1)p" rec.txt > upto4.txt
start_game --play upto4.txt
keys Right Right Right; sleep 0.5
XDG_RUNTIME_DIR="$dir/runtime" "$pixel" "$wid" --save played.png || fail "cannot grab the played window"
"$pixel" --same played.png s4_*.png 2>err || fail "pelmora --play ended on another picture"
keys F2
wait_exit

# A bad script is refused as pelmora-replay refuses it.
printf 'tick\njump\n' > bad.txt
"$game" --play bad.txt >out 2>err; status=$?
[ $status -eq 2 ] && [ "$(cat err)" = "pelmora: bad.txt: line 2: unknown command 'jump' (key, click, rclick, tick, shot, clock, dialogs or focus)" ] ||
  fail "bad --play script: $status $(cat err)"
head -c 1048577 /dev/zero | tr '\0' '#' > big.txt
"$game" --play big.txt >out 2>err; status=$?
[ $status -eq 2 ] && [ "$(cat err)" = "pelmora: big.txt: line 1: script is larger than 1 MiB" ] ||
  fail "too large --play script: $status $(cat err)"

# SIGTERM and the window's destruction finish the recording too.
start_game --record term.txt
keys Return; sleep 0.5
kill -TERM $pid
wait_exit; status=$?
[ $status -eq 143 ] || fail "status $status after SIGTERM, expected 143"
tail -n 1 term.txt | grep -q '^tick' && grep -q '^key Return$' term.txt || fail "SIGTERM recording: $(cat term.txt)"
"$replay" term.txt >/dev/null 2>err || fail "the SIGTERM recording does not replay"
# Every ending the program can see finishes the file under its name, whole lines only, and the
# signal then ends the program as it would have (SIGQUIT's core dump included). A background job
# of this shell starts with SIGINT and SIGQUIT ignored (and the game keeps what it is given
# ignored, as nohup's SIGHUP): these start with every signal at its default.
launch="env --default-signal"
for ending in HUP:1 QUIT:3 INT:2; do
  signal=${ending%:*}
  start_game --record "$signal.txt"
  keys Return; sleep 0.3; keys Left; sleep 1.2
  kill -"$signal" $pid
  wait_exit; status=$?
  [ $status -eq $((128 + ${ending#*:})) ] || fail "status $status after SIG$signal"
  [ ! -e "$signal.txt.partial" ] && grep -q '^key Left$' "$signal.txt" || fail "SIG$signal recording: $(ls -A) $(cat "$signal.txt")"
  "$replay" "$signal.txt" >/dev/null 2>err || fail "the SIG$signal recording does not replay"
done
launch=
rm -f core core.*
# The display going away (a logout, a dying X server, xkill): the toolkit ends the program itself.
shared=$DISPLAY
DISPLAY=:$((${display#:} + 50))
Xvfb "$DISPLAY" -screen 0 800x600x24 -nolisten tcp -noreset >/dev/null 2>&1 &
gone=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${DISPLAY#:}" ] && break; sleep 0.1; done
start_game --record gone.txt
keys Return; sleep 0.3; keys Right; sleep 0.3
kill $gone; wait $gone 2>/dev/null
DISPLAY=$shared
wait_exit
[ ! -e gone.txt.partial ] && grep -q '^key Right$' gone.txt || fail "recording after the display went away: $(ls -A)"
"$replay" gone.txt >/dev/null 2>err || fail "the recording made until the display went away does not replay"
# Killed outright before the first event: the partial file holds no game, so the next recording
# to the same name takes its place instead of refusing.
start_game --record early.txt
kill -KILL $pid; wait $pid 2>/dev/null
[ -e early.txt.partial ] || fail "no partial file after kill -9"
start_game --record early.txt
keys F2
wait_exit
[ -s early.txt ] && [ ! -e early.txt.partial ] || fail "a recording after an empty partial: $(ls -A) $(cat err)"
# A file-size limit: one line, the game goes on, and the partial file ends at a whole line and plays.
if command -v prlimit >/dev/null 2>&1; then
  "$game" --record limited.txt >out 2>err &
  pid=$!
  prlimit --pid $pid --fsize=300
  find_window $pid
  keys Return; sleep 0.3
  for _ in $(seq 40); do keys Left Right; done
  sleep 1.5
  kill -0 $pid 2>/dev/null || fail "the game died under a file-size limit: $(cat err)"
  keys F2
  wait_exit
  [ "$(wc -l < err)" -eq 1 ] && grep -q '^pelmora: the recording to limited.txt stopped: File too large; the game so far is kept in limited.txt.partial$' err ||
    fail "file-size limit said: $(cat err)"
  [ "$(tail -c 1 limited.txt.partial | od -An -c | tr -d ' ')" = '\n' ] || fail "the partial file ends inside a line"
  "$replay" limited.txt.partial >/dev/null 2>err || fail "the partial file under a size limit does not replay: $(cat err)"
  rm limited.txt.partial
fi
# A device that takes nothing is refused at start, not 3 seconds into the game.
"$game" --record /dev/full >out 2>err; status=$?
[ $status -eq 1 ] && [ "$(cat err)" = "pelmora: cannot record to /dev/full: No space left on device" ] || fail "/dev/full: $status $(cat err)"
# PELMORA_RECORD is for played games: --play leaves it be.
PELMORA_RECORD=env.txt start_game --play upto4.txt
keys Right Right Right; sleep 0.5
keys F2
wait_exit
[ ! -e env.txt ] && [ ! -e env.txt.partial ] && [ ! -s err ] || fail "PELMORA_RECORD with --play: $(ls -A) $(cat err)"

PELMORA_RECORD=closed.txt start_game
keys Right; sleep 0.3
xdotool windowclose "$wid" 2>/dev/null
wait_exit
grep -q '^key Right$' closed.txt || fail "no recording after the window was destroyed: $(ls -A)"
[ -z "$(ls -A | grep '\.partial$')" ] || fail "a partial file was left: $(ls -A)"
echo ok
