#!/bin/sh
# The replay command line: a good script writes its PNG and dialog lines; bad scripts are refused with
# "line N:" and status 2; a shot, script or output that cannot be read or written fails loudly.
set -u
replay=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

printf '# menu\ntick 5\nshot out.png\nkey Asterisk\nkey F2\nkey Up\n' > good.txt
out=$("$replay" good.txt 2>err.txt); status=$?
[ $status -eq 0 ] || fail "good script exited $status: $(cat err.txt)"
[ -s out.png ] || fail "no out.png"
echo "$out" | grep -q '^result=1$' || fail "no result line: $out"
[ "$(echo "$out" | tail -n 1)" = quit ] || fail "no quit line: $out"

for bad in 'tick 0' 'tick x' 'key Nope' 'shot a.txt' 'clock 25:00:00' 'jump' 'key' 'tick 99999999999' 'tick 1000000' \
    'clock -1:-1:-1' 'clock 12:00' 'clock 12:00:00:00' 'clock 1:+2:3' 'clock 123:00:00' 'clock 12:60:00' \
    'key unknown' 'key Any' 'key Tab' 'key F1' 'key a' 'key Key_Up' 'key 0x' 'key 0x12345' \
    'dialogs' 'dialogs later' 'dialogs hold now' \
    'click' 'click 10' 'click 10 20 30' 'click x 20' 'click 10 2.5' 'rclick 100001 0' 'click 0 -100001' \
    'click 0x10 20' 'rclick 99999999999 1' 'focus' 'focus gained' 'focus lost now'; do
  printf 'tick\n%s\n' "$bad" > bad.txt
  "$replay" bad.txt >out.txt 2>err.txt; status=$?
  [ $status -eq 2 ] || fail "'$bad' exited $status"
  grep -q '^line 2: ' err.txt || fail "'$bad' gave: $(cat err.txt)"
  [ "$(wc -l < err.txt)" -eq 1 ] || fail "'$bad' gave more than one line: $(cat err.txt)"
  [ ! -s out.txt ] || fail "'$bad' ran something: $(cat out.txt)"
done

# A held dialog stays open while the game ticks; Escape closes it with result 0.
printf 'dialogs hold\nkey Asterisk\ntick 20\nkey Up\nkey Escape\nkey F2\n' > held.txt
out=$("$replay" held.txt 2>err.txt); status=$?
[ $status -eq 0 ] || fail "held dialog script exited $status: $(cat err.txt)"
[ "$(printf '%s\n' "$out" | tail -n 2)" = "$(printf 'result=0\nquit')" ] || fail "held dialog: $out"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 3 ] || fail "held dialog: $out"

# Clicks anywhere within the bounds are accepted; off the picture they click on nothing.
printf 'click -100000 100000\nrclick 239 319\nclick 240 0\nclick 0 -1\ntick\n' > clicks.txt
"$replay" clicks.txt >out.txt 2>err.txt || fail "clicks script failed: $(cat err.txt)"
[ ! -s err.txt ] || fail "clicks said: $(cat err.txt)"

printf 'tick 2\nshot std.png\n' | "$replay" - >/dev/null 2>&1 || fail "stdin script failed"
[ -s std.png ] || fail "no std.png from stdin"
"$replay" /nonexistent/script >/dev/null 2>&1; [ $? -eq 2 ] || fail "missing script not status 2"
# A script over 1 MiB is refused before anything runs, read from a file or from standard input.
head -c 1100000 /dev/zero | tr '\0' '#' > big.txt
"$replay" big.txt >out.txt 2>err.txt; status=$?
[ $status -eq 2 ] && grep -q '^line 1: script is larger than 1 MiB$' err.txt || fail "big script: $status $(cat err.txt)"
"$replay" - < big.txt >out.txt 2>err.txt; status=$?
[ $status -eq 2 ] && grep -q '^line 1: script is larger than 1 MiB$' err.txt || fail "big stdin script: $status $(cat err.txt)"

# A good clock may use one or two digits a field.
printf 'clock 9:5:7\nkey 0\n' | "$replay" - >out.txt 2>err.txt || fail "clock 9:5:7 refused: $(cat err.txt)"
grep -q '^dialog .* 9时 5分 7秒' out.txt || fail "clock 9:5:7 not shown: $(cat out.txt)"

# A shot that cannot be written completely ends the run with status 1 and names file and reason.
ln -s /dev/full full.png
printf 'tick\nshot full.png\nkey Asterisk\n' > full.txt
"$replay" full.txt >out.txt 2>err.txt; status=$?
[ $status -eq 1 ] || fail "shot to /dev/full exited $status"
[ "$(cat err.txt)" = 'line 2: cannot write full.png: No space left on device' ] || fail "shot to /dev/full: $(cat err.txt)"
[ ! -s out.txt ] || fail "ran on after the failed shot: $(cat out.txt)"
# A full disk (here a file size limit): the picture that was there stays, no temporary is left.
printf 'shot kept.png\n' > kept.txt
"$replay" kept.txt >/dev/null 2>&1 && cp kept.png kept.before || fail "cannot write kept.png"
printf 'key Right\ntick\nshot kept.png\n' > limit.txt
(ulimit -f 1; exec "$replay" limit.txt) >out.txt 2>err.txt; status=$?
[ $status -eq 1 ] || fail "shot over the size limit exited $status"
grep -q '^line 3: cannot write kept.png: File too large$' err.txt || fail "size limit: $(cat err.txt)"
cmp -s kept.png kept.before || fail "the failed shot changed kept.png"
[ -z "$(ls -A | grep pelmora-shot)" ] || fail "a temporary was left: $(ls -A)"
# A shot name is used as exactly its bytes, valid UTF-8 or not.
printf 'shot \377\376-\303.png\n' > bytes.txt
"$replay" bytes.txt >/dev/null 2>err.txt || fail "invalid UTF-8 shot name: $(cat err.txt)"
[ -s "$(printf '\377\376-\303.png')" ] || fail "no file under the exact bytes: $(ls)"

# Reading the script or writing its output fails loudly, never with status 0.
mkdir folder
expect_failure() { # WANTED-STATUS STDERR-PATTERN DESCRIPTION
  [ $status -eq "$1" ] || fail "$3 exited $status: $(cat err.txt)"
  [ "$(wc -l < err.txt)" -eq 1 ] && grep -q "$2" err.txt || fail "$3 gave: $(cat err.txt)"
}
"$replay" folder >out.txt 2>err.txt; status=$?
expect_failure 2 '^pelmora-replay: cannot read folder: Is a directory$' "a directory as the script"
"$replay" - <folder >out.txt 2>err.txt; status=$?
expect_failure 2 '^pelmora-replay: cannot read standard input: Is a directory$' "a directory as standard input"
"$replay" - <&- >out.txt 2>err.txt; status=$?
expect_failure 2 '^pelmora-replay: cannot read standard input: ' "a closed standard input"
# A FIFO nobody writes is refused within a second, not waited on for ever; one with a writer plays.
mkfifo nowriter.fifo
timeout 10 "$replay" nowriter.fifo >out.txt 2>err.txt; status=$?
expect_failure 2 '^pelmora-replay: cannot open nowriter.fifo: a FIFO with no writer (none came within a second)$' "a FIFO with no writer"
(sleep 0.3; printf 'tick\nkey Asterisk\n') > nowriter.fifo &
timeout 10 "$replay" nowriter.fifo >out.txt 2>err.txt || fail "a FIFO with a writer: $(cat err.txt)"
grep -q '^result=' out.txt || fail "the FIFO's script did not play: $(cat out.txt)"
wait
printf 'key Asterisk\n' > dialog.txt
"$replay" dialog.txt >/dev/full 2>err.txt; status=$?
expect_failure 1 '^line 1: cannot write standard output: No space left on device$' "standard output on /dev/full"
"$replay" dialog.txt >&- 2>err.txt; status=$?
expect_failure 1 '^line 1: cannot write standard output: ' "a closed standard output"
# Dialog lines are written as they come, not kept: a script of about 175 000 time dialogs (just
# under 1 MiB) stays within 64 MiB at its peak (it once kept every line and reached 86 MB).
python3 -c "import sys; sys.stdout.write('key 0\\n' * 174762)" > many.txt
peak=$(python3 -c "
import resource, subprocess, sys
subprocess.run([sys.argv[1], 'many.txt'], stdout=subprocess.DEVNULL, check=True)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)" "$replay") || fail "the many-dialogs script failed"
# (AddressSanitizer's shadow memory makes any figure meaningless there.)
[ -n "${ASAN_OPTIONS:-}" ] || [ "$peak" -lt 65536 ] || fail "the many-dialogs script peaked at $peak KiB"
echo ok
