#!/bin/sh
# Makes the README and metainfo screenshots: plays every docs/screenshots/NAME.txt with pelmora-replay
# (each script ends with "shot NAME.png") and writes docs/screenshots/NAME.png at 2x, nearest neighbour.
# PELMORA_BUILD_DIR chooses the build folder (default build/); the two tools are built there first.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$top" && mkdir -p "${PELMORA_BUILD_DIR:-build}" && cd "${PELMORA_BUILD_DIR:-build}" && pwd)
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target pelmora-replay pelmora-scale-png >/dev/null
replay=$build/tools/pelmora-replay
scale=$build/data/pelmora-scale-png
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
for script in "$top"/docs/screenshots/*.txt; do
  name=$(basename "$script" .txt)
  # An empty directory: no gamebg.png, so the pictures show the plain black background.
  rm -f "$work"/*.png
  (cd "$work" && "$replay" "$script" >/dev/null) || { echo "screenshots: $name.txt failed" >&2; exit 1; }
  [ -s "$work/$name.png" ] || { echo "screenshots: $name.txt made no shot $name.png" >&2; exit 1; }
  "$scale" 2 "$work/$name.png" "$top/docs/screenshots/$name.png"
  echo "docs/screenshots/$name.png"
done
