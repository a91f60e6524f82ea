#!/bin/sh
# Every docs/screenshots/NAME.txt replay script still runs and writes its 240 x 320 shot NAME.png.
set -u
replay=$1 shots=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export QT_QPA_PLATFORM=offscreen
for script in "$shots"/*.txt; do
  [ -e "$script" ] || fail "no screenshot scripts in $shots"
  name=$(basename "$script" .txt)
  rm -f "$dir"/*.png
  (cd "$dir" && "$replay" "$script" >"$dir/out" 2>"$dir/err") || fail "$name.txt: $(cat "$dir/err")"
  [ -s "$dir/$name.png" ] || fail "$name.txt wrote no $name.png"
  size=$(od -An -tu1 -j16 -N8 "$dir/$name.png" | tr -s ' ' | sed 's/^ //')
  [ "$size" = "0 0 0 240 0 0 1 64" ] || fail "$name.png is not 240 x 320 (header bytes '$size')"
done
for name in menu block snake color pbox mine; do
  [ -f "$shots/$name.txt" ] || fail "no screenshot script $name.txt"
done
echo ok
