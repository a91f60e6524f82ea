#!/bin/sh
# The replay command line: a good script writes its PNG and dialog lines; bad scripts are refused with "line N:" and status 2.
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

for bad in 'tick 0' 'tick x' 'key Nope' 'shot a.txt' 'clock 25:00:00' 'jump' 'key' 'tick 99999999999' 'tick 1000000' 'dialogs' 'dialogs later' 'dialogs hold now'; do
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

printf 'tick 2\nshot std.png\n' | "$replay" - >/dev/null 2>&1 || fail "stdin script failed"
[ -s std.png ] || fail "no std.png from stdin"
"$replay" /nonexistent/script >/dev/null 2>&1; [ $? -eq 2 ] || fail "missing script not status 2"
# A script over 1 MiB is refused before anything runs, read from a file or from standard input.
head -c 1100000 /dev/zero | tr '\0' '#' > big.txt
"$replay" big.txt >out.txt 2>err.txt; status=$?
[ $status -eq 2 ] && grep -q '^line 1: script is larger than 1 MiB$' err.txt || fail "big script: $status $(cat err.txt)"
"$replay" - < big.txt >out.txt 2>err.txt; status=$?
[ $status -eq 2 ] && grep -q '^line 1: script is larger than 1 MiB$' err.txt || fail "big stdin script: $status $(cat err.txt)"
echo ok
