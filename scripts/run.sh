#!/bin/sh
# Sets up and builds the game only (scripts/setup.sh --game, scripts/build.sh), then runs it: in a
# window on a desktop, or on a private X display shown through a VNC server on 127.0.0.1 when there
# is no display.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" --game
"$top/scripts/build.sh"
game="$top/build/app/pelmora"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$game" "$@"
fi
exec "$top/scripts/headless.sh" "$game" "$@"
