#!/bin/sh
# pelmora's command line: --help, -h and --version answer on standard output with status 0, an
# unknown option or a stray argument is refused with one line and status 2, all before any
# window (no display is given, so a program that went on to open one would fail otherwise); the
# usage and the manual page name every option.
set -u
game=$1
version=$2
man_page=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM PELMORA_RECORD
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Each case: the expected status, the expected first line of standard output ("" for none), the
# expected standard error ("" for none), then the arguments.
check() {
  want_status=$1 want_out=$2 want_err=$3
  shift 3
  timeout 10 "$game" "$@" >"$dir/out" 2>"$dir/err"
  status=$?
  [ $status -eq "$want_status" ] || fail "pelmora $*: status $status, wanted $want_status ($(cat "$dir/err"))"
  if [ -n "$want_out" ]; then
    [ "$(head -n 1 "$dir/out")" = "$want_out" ] || fail "pelmora $*: printed '$(head -n 1 "$dir/out")'"
  else
    [ ! -s "$dir/out" ] || fail "pelmora $*: printed on standard output: $(cat "$dir/out")"
  fi
  if [ -n "$want_err" ]; then
    [ "$(cat "$dir/err")" = "$want_err" ] || fail "pelmora $*: said '$(cat "$dir/err")', wanted '$want_err'"
  else
    [ ! -s "$dir/err" ] || fail "pelmora $*: said on standard error: $(cat "$dir/err")"
  fi
}

usage='Usage: pelmora [--record FILE | --play FILE] [Qt options]'
check 0 "$usage" "" --help
check 0 "$usage" "" -h
check 0 "$usage" "" --record x.txt --help
check 0 "pelmora $version" "" --version
check 0 "pelmora $version" "" -platform offscreen --version
check 0 "pelmora $version" "" -style=Fusion --version
check 2 "" "pelmora: unknown option '--bogus' (see pelmora --help)" --bogus
check 2 "" "pelmora: unknown option '-x' (see pelmora --help)" -x --help
check 2 "" "pelmora: unknown option 'extra.txt' (see pelmora --help)" extra.txt
check 2 "" "pelmora: unknown option 'extra.txt' (see pelmora --help)" -platform offscreen extra.txt
check 2 "" "pelmora: unknown option '--' (see pelmora --help)" -- --help
check 2 "" "pelmora: -platform needs a value" -platform
check 2 "" "pelmora: --play needs a file name" --play
check 2 "" "pelmora: an empty file name" --record=
# Names the user gave come back escaped as every output line: one line, no terminal codes.
odd=$(printf '/x/a\nb\033[31m')
check 2 "" "pelmora: unknown option '/x/a\\nb\\e[31m' (see pelmora --help)" "$odd"
check 2 "" "pelmora: cannot open /x/a\\nb\\e[31m: No such file or directory" --play "$odd"
# A FIFO nobody writes is refused within a second (open() would wait for ever).
mkfifo "$dir/nowriter"
check 2 "" "pelmora: cannot open $dir/nowriter: a FIFO with no writer (none came within a second)" --play "$dir/nowriter"

# The usage names every option the program knows, and its lines fit a terminal.
timeout 10 "$game" --help >"$dir/out" 2>&1
for option in --record --play --help -h --version; do
  grep -q -- "$option" "$dir/out" || fail "the usage does not name $option"
done
# The manual page lists them too (its dashes written \-).
for option in --record --play --help -h --version; do
  grep -qF -- "$(printf '%s' "$option" | sed 's/-/\\-/g')" "$man_page" || fail "the manual page does not name $option"
done
awk 'length > 79 { bad = 1 } END { exit bad }' "$dir/out" || fail "a usage line is over 79 columns"
# Standard output closed: a failed write is not success.
timeout 10 "$game" --version >&- 2>/dev/null && fail "--version with standard output closed said success"
[ $failed -eq 0 ] && echo "PASS"
exit $failed
