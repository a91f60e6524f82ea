#!/bin/sh
# Installs the Debian 12 or 13 packages Pelmora needs (the same names on both), only those missing (sudo when not root):
#   scripts/setup.sh          the game and every test (the desktop, the web build and its browser test)
#   scripts/setup.sh --game   the game only: building and running it, plus Xvfb and x11vnc when there is no display
# The sets are listed in scripts/lib/packages.sh.
set -eu
. "$(dirname "$0")/lib/packages.sh"
case ${1:-} in
  --game)
    packages=$game_packages
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then packages="$packages $headless_packages"; fi ;;
  '') packages="$game_packages $headless_packages $test_packages" ;;
  *) echo "usage: scripts/setup.sh [--game]" >&2; exit 2 ;;
esac
# Elsewhere than on Debian (no dpkg or apt): what to have installed by hand is in the README.
if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  echo "pelmora setup: no Debian package tools here; install by hand what README.md lists under \"Supported systems\" (Debian's names: $packages)" >&2
  exit 0
fi
# One dpkg-query for all: the packages not installed are those it does not report as installed.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' $packages 2>/dev/null | awk '$NF == "installed" { print $1 }')
missing=""
for p in $packages; do
  case " $(echo $installed) " in *" $p "*) ;; *) missing="$missing $p" ;; esac
done
[ -z "$missing" ] && exit 0
echo "pelmora setup: installing$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# dpkg's unsafe-io: no sync after each file unpacked (minutes on a fresh machine); the packages are
# whole once apt-get returns, as ever.
# shellcheck disable=SC2086
$sudo apt-get install -y -qq --no-install-recommends -o Dpkg::Options::=--force-unsafe-io $missing
