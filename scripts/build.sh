#!/bin/sh
# Builds the game in build/ (RelWithDebInfo, Ninja): pelmora, what it links and the dialog catalogues;
# no tests, bench or fuzz targets. A folder the test command configured keeps its options.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/lib/packages.sh"
if [ ! -f "$top/build/CMakeCache.txt" ]; then
  # shellcheck disable=SC2086
  cmake -S "$top" -B "$top/build" -G Ninja $game_cmake_options >/dev/null
fi
# shellcheck disable=SC2086
cmake --build "$top/build" --target $game_targets
