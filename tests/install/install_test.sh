#!/bin/sh
# cmake --install into a temporary prefix: desktop entry, metainfo, icons and manual page validated;
# cpack makes a .deb whose unpacked program starts offscreen and, on an X display, honours PELMORA_SCALE
# and quits on the hang-up key.
set -u
build=$1 source=$2 gamesdir=$3 make_icon=$4
for tool in desktop-file-validate appstreamcli man cpack dpkg-deb dpkg-shlibdeps timeout; do
  command -v $tool >/dev/null 2>&1 || { echo "SKIP: $tool not installed"; exit 77; }
done
dir=$(mktemp -d)
xvfb=""
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
export LC_ALL=C.UTF-8

# Install into a fresh prefix; every companion of the program lands where desktops look for it.
prefix=$dir/prefix
cmake --install "$build" --prefix "$prefix" >"$dir/install.log" 2>&1 || { cat "$dir/install.log"; fail "cmake --install"; }
program=$prefix/$gamesdir/pelmora
desktop=$prefix/share/applications/pelmora.desktop
metainfo=$prefix/share/metainfo/io.github.pelmora.Pelmora.metainfo.xml
png=$prefix/share/icons/hicolor/48x48/apps/pelmora.png
svg=$prefix/share/icons/hicolor/scalable/apps/pelmora.svg
man_page=$prefix/share/man/man6/pelmora.6.gz
[ -x "$program" ] || fail "no program at $program"
for f in "$desktop" "$metainfo" "$png" "$svg" "$man_page"; do [ -s "$f" ] || fail "missing $f"; done

# The dialog catalogues and the translated name and summary of the desktop entry and the metainfo.
for lang in $(grep -v "^[[:space:]]*#" "$source/po/LINGUAS"); do
  [ -s "$prefix/share/locale/$lang/LC_MESSAGES/pelmora.mo" ] || fail "no $lang dialog catalogue installed"
  grep -q "^Comment\[$lang\]=" "$desktop" || fail "the desktop entry has no $lang comment"
  grep -q "<summary xml:lang=\"$lang\">" "$metainfo" || fail "the metainfo has no $lang summary"
done
desktop-file-validate "$desktop" >"$dir/dfv" 2>&1 || { cat "$dir/dfv"; fail "desktop-file-validate"; }
[ ! -s "$dir/dfv" ] || { cat "$dir/dfv"; fail "desktop-file-validate printed hints"; }
appstreamcli validate --no-net "$metainfo" >"$dir/asv" 2>&1 || { cat "$dir/asv"; fail "appstreamcli validate"; }

# The three files name each other consistently: program, icon and desktop entry.
grep -qx 'Exec=pelmora' "$desktop" || fail "Exec is not the installed program's name"
grep -qx 'Icon=pelmora' "$desktop" || fail "Icon is not the installed icons' name"
grep -qx 'Categories=Game;.*' "$desktop" || fail "not in the Game category"
grep -q '<launchable type="desktop-id">pelmora.desktop</launchable>' "$metainfo" || fail "metainfo does not launch pelmora.desktop"
grep -q '<binary>pelmora</binary>' "$metainfo" || fail "metainfo does not provide the pelmora binary"
grep -q '<screenshot type="default">' "$metainfo" || fail "metainfo has no default screenshot"

# The 48 x 48 icon really is 48 x 48 (PNG header: width and height as 32-bit big-endian at byte 16).
size=$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ' | sed 's/^ //')
[ "$size" = "0 0 0 48 0 0 0 48" ] || fail "PNG icon size bytes are '$size'"
# The committed icons are what their generator draws.
"$make_icon" "$dir/icon.png" "$dir/icon.svg" || fail "icon generator failed"
cmp -s "$dir/icon.svg" "$source/data/icons/pelmora.svg" || fail "data/icons/pelmora.svg differs from the generator's output"

# The manual page renders without a single groff or man warning.
MANWIDTH=80 man --warnings -l "$man_page" >"$dir/man.txt" 2>"$dir/man.err" || fail "man -l failed: $(cat "$dir/man.err")"
[ ! -s "$dir/man.err" ] || fail "man -l warned: $(cat "$dir/man.err")"
for word in 'PELMORA(6)' 'EXIT STATUS' PELMORA_SCALE gamebg.png F2 Escape; do
  grep -q "$word" "$dir/man.txt" || fail "rendered manual lacks '$word'"
done

# The Debian package: right fields, library dependencies found by dpkg-shlibdeps.
cpack --config "$build/CPackConfig.cmake" -B "$dir/pack" >"$dir/cpack.log" 2>&1 || { cat "$dir/cpack.log"; fail "cpack"; }
set -- "$dir"/pack/pelmora_*.deb
[ $# -eq 1 ] && [ -s "$1" ] || fail "cpack made no single pelmora_*.deb: $(ls "$dir/pack")"
deb=$1
[ "$(dpkg-deb -f "$deb" Package)" = pelmora ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libc6 qt6-qpa-plugins; do
  echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib: $depends"
done
dpkg-deb -f "$deb" Maintainer | grep -q '<.*@.*>' || fail "maintainer has no address"
root=$dir/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
installed=$root/usr/$gamesdir/pelmora
[ -x "$installed" ] || fail "the package has no /usr/$gamesdir/pelmora"
for f in share/applications/pelmora.desktop share/metainfo/io.github.pelmora.Pelmora.metainfo.xml \
         share/icons/hicolor/48x48/apps/pelmora.png share/icons/hicolor/scalable/apps/pelmora.svg share/man/man6/pelmora.6.gz \
         share/doc/pelmora/copyright share/doc/pelmora/changelog.gz share/locale/de/LC_MESSAGES/pelmora.mo; do
  [ -s "$root/usr/$f" ] || fail "the package lacks /usr/$f"
done
# The licence: MIT, in Debian's machine-readable copyright format, and named in the metainfo.
head -n 1 "$root/usr/share/doc/pelmora/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
  fail "copyright is not in the machine-readable format"
grep -q '^License: Expat$' "$root/usr/share/doc/pelmora/copyright" || fail "copyright names no MIT (Expat) licence"
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "metainfo has no project licence"
# Debian's own checker finds no error in the package (its warnings are listed in docs/reliability.md).
if command -v lintian >/dev/null 2>&1; then
  as_root=""; [ "$(id -u)" -eq 0 ] && as_root=--allow-root
  lintian $as_root "$deb" >"$dir/lintian" 2>&1
  if grep -q '^E: ' "$dir/lintian"; then cat "$dir/lintian"; fail "lintian reports errors"; fi
fi
if ldd "$installed" | grep -q 'not found'; then ldd "$installed"; fail "unresolved libraries"; fi

# Started offscreen from an empty directory, the packaged program must still be running after
# 3 s (no crash, no early exit); timeout then ends it with SIGTERM and reports 124. A bad
# PELMORA_SCALE gives exactly one warning line and nothing else goes wrong.
mkdir "$dir/run"
(cd "$dir/run" && QT_QPA_PLATFORM=offscreen PELMORA_SCALE=abc exec timeout -s TERM 3 "$installed" >"$dir/out" 2>"$dir/err")
status=$?
[ $status -eq 124 ] || fail "offscreen run ended with status $status before the timeout: $(cat "$dir/err")"
grep -v '^QStandardPaths:' "$dir/err" >"$dir/warnings"
[ "$(wc -l <"$dir/warnings")" -eq 1 ] && grep -q 'PELMORA_SCALE=abc' "$dir/warnings" ||
  fail "expected one PELMORA_SCALE warning, got: $(cat "$dir/err")"

# On a private X display the packaged program quits on the hang-up key (F2) with status 1.
if command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1; then
  # Xvfb picks a free display itself, so tests running at the same time never share one.
  . "$source/scripts/private_display.sh"
  start_private_display "$dir" 1024x768x24 || fail "Xvfb did not start"
  (cd "$dir/run" && DISPLAY=$display QT_QPA_PLATFORM=xcb PELMORA_SCALE=2 exec "$installed" >"$dir/out" 2>"$dir/err") &
  pid=$!
  wid=$(DISPLAY=$display timeout 10 xdotool search --sync --onlyvisible --name '^Pelmora$' | head -n 1)
  [ -n "$wid" ] || fail "the packaged program showed no window titled Pelmora: $(cat "$dir/err")"
  # The 1024 x 768 screen would give scale 1; PELMORA_SCALE=2 doubles the window.
  geometry=$(DISPLAY=$display xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')
  [ "$geometry" = 480x640 ] || fail "with PELMORA_SCALE=2 the window is $geometry, not 480x640"
  DISPLAY=$display xdotool windowfocus --sync "$wid" 2>/dev/null || true
  sleep 0.3
  DISPLAY=$display xdotool key F2
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "the packaged program did not quit on F2"
  wait "$pid"; status=$?
  pid=""
  [ $status -eq 1 ] || fail "the packaged program ended with status $status after F2, expected 1"
else
  echo "note: Xvfb or xdotool missing; the hang-up key run of the package was left out"
fi
echo ok
