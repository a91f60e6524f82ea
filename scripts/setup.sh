#!/bin/sh
# Installs the Debian 12 packages Pelmora needs to build, run and test (the desktop, the web build and
# its browser test), only those missing (sudo when not root).
# (CPack's .deb needs dpkg-dev and file; the bench needs valgrind's headers; the tests the rest.)
set -eu
packages="g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins libgl-dev libpng-dev libgtest-dev
libbenchmark-dev zlib1g-dev python3 xvfb xauth xdotool x11vnc vncsnapshot fonts-dejavu-core fonts-wqy-zenhei
clang libclang-rt-14-dev locales desktop-file-utils appstream man-db iproute2 dpkg-dev file valgrind lintian gettext emscripten chromium"
missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0
echo "pelmora setup: installing$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# shellcheck disable=SC2086
$sudo apt-get install -y -qq --no-install-recommends $missing
