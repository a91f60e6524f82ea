#!/bin/sh
# The dialog catalogues: complete against the sources, valid, refused when a format is wrong; the
# language follows the environment through pelmora-replay; C, Chinese, a missing or broken catalogue
# leave the built-in texts; a language without a catalogue reads English.
set -u
replay=$1 source=$2
for tool in msgfmt msgcmp xgettext; do
  command -v $tool >/dev/null 2>&1 || { echo "SKIP: $tool not installed"; exit 77; }
done
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Every catalogue holds every text of the sources, translated, and passes msgfmt's checks.
# shellcheck disable=SC2046
(cd "$source" && xgettext --from-code=UTF-8 --language=C++ --keyword=N_ --keyword=C_:1c,2 --no-location \
  --output="$dir/pelmora.pot" $(grep -v '^#' po/POTFILES)) || fail "xgettext"
for po in "$source"/po/*.po; do
  msgcmp "$po" "$dir/pelmora.pot" 2>"$dir/cmp" || fail "$(basename "$po") lacks texts: $(cat "$dir/cmp")"
  stats=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$po" 2>&1) || fail "$(basename "$po"): $stats"
  case $stats in *untranslated*|*fuzzy*) fail "$(basename "$po") is incomplete: $stats" ;; esac
done
# A translation whose format takes other arguments is refused by the build's check.
if msgfmt --check -o "$dir/bad.mo" "$source/tests/i18n/bad_format.po" 2>/dev/null; then
  fail "msgfmt --check accepted a time format with a number and a text swapped"
fi

printf 'key Asterisk\nclock 9:05:07\nkey 0\nkey NumberSign\nkey Down Return Asterisk\n' > "$dir/dialogs.txt"
run() { (cd "$dir" && env -i PATH="$PATH" "$@" "$replay" dialogs.txt); }
builtin=$(run LC_ALL=C) || fail "replay under LC_ALL=C"
echo "$builtin" | grep -q '^dialog 帮助信息 | 摇杆及2,4,5,6,8控制上下左右确认/暂停' || fail "LC_ALL=C help: $builtin"
echo "$builtin" | grep -q '^dialog 当前时间: |  9时 5分 7秒 巳(蛇)$' || fail "LC_ALL=C time: $builtin"

# The same dialogs, byte for byte, wherever no translation applies.
for env in "LC_ALL=C LANGUAGE=de" "LC_ALL=POSIX" "LANG=zh_CN.UTF-8" "LANG=C.UTF-8" "LANGUAGE=de"; do
  # shellcheck disable=SC2086
  [ "$(run $env)" = "$builtin" ] || fail "$env changed the dialogs: $(run $env)"
done

# The language follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG, generated locale or not.
german=$(run LANGUAGE=de LANG=C.UTF-8)
echo "$german" | grep -q '^dialog Hilfe | ' || fail "LANGUAGE=de: $german"
echo "$german" | grep -q '^dialog Aktuelle Uhrzeit: |  9:05:07  Sì (Schlange)$' || fail "LANGUAGE=de time: $german"
echo "$german" | grep -q '^dialog Tipp | Löschtaste' || fail "LANGUAGE=de PBox hint: $german"
for case in "LANG=fr_FR.UTF-8|dialog Aide | " "LC_MESSAGES=es_ES.UTF-8|dialog Ayuda | " "LC_ALL=en_GB.UTF-8|dialog Help | " \
            "LANG=fr_FR.UTF-8 LC_ALL=es_ES.UTF-8|dialog Ayuda | " "LANG=de_DE.UTF-8 LANGUAGE=fr|dialog Aide | "; do
  env=${case%%|*} want=${case#*|}
  # shellcheck disable=SC2086
  got=$(run $env | head -n 1)
  case $got in "$want"*) ;; *) fail "$env: $got" ;; esac
done
english=$(run LANG=en_US.UTF-8)
echo "$english" | grep -q '^dialog Current time: |  9:05:07  Sì (Snake)$' || fail "English time: $english"

# A program with no catalogue folder beside it, or with a broken catalogue, keeps the built-in texts.
mkdir -p "$dir/alone/bin" "$dir/broken/bin" "$dir/broken/locale/de/LC_MESSAGES" "$dir/badfmt/bin" "$dir/badfmt/locale/de/LC_MESSAGES"
cp "$replay" "$dir/alone/bin/" && cp "$replay" "$dir/broken/bin/" && cp "$replay" "$dir/badfmt/bin/"
name=$(basename "$replay")
alone=$(cd "$dir" && env -i PATH="$PATH" LANG=C.UTF-8 LANGUAGE=de "$dir/alone/bin/$name" dialogs.txt 2>&1) || fail "no catalogue folder: $alone"
[ "$alone" = "$builtin" ] || fail "no catalogue folder changed the dialogs: $alone"
head -c 4096 /dev/urandom > "$dir/broken/locale/de/LC_MESSAGES/pelmora.mo"
printf '\336\22\4\225\0\0\0\0\377\377\377\177\34\0\0\0' >> "$dir/broken/locale/de/LC_MESSAGES/pelmora.mo"
broken=$(cd "$dir" && env -i PATH="$PATH" LANG=C.UTF-8 LANGUAGE=de "$dir/broken/bin/$name" dialogs.txt 2>"$dir/err") || fail "broken catalogue: $broken"
[ "$broken" = "$builtin" ] || fail "a broken catalogue changed the dialogs: $broken"
[ "$(wc -l < "$dir/err")" = 1 ] && grep -q 'pelmora.mo is damaged' "$dir/err" || fail "a broken catalogue's message: $(cat "$dir/err")"
# A catalogue compiled without the check, whose time format would read a number as a text: the
# built-in format is used for the time, never the wrong one.
msgfmt -o "$dir/badfmt/locale/de/LC_MESSAGES/pelmora.mo" "$source/tests/i18n/bad_format.po" || fail "msgfmt without --check"
badfmt=$(cd "$dir" && env -i PATH="$PATH" LANG=C.UTF-8 LANGUAGE=de "$dir/badfmt/bin/$name" dialogs.txt 2>&1) || fail "bad format catalogue: $badfmt"
echo "$badfmt" | grep -q '^dialog 当前时间: |  9时 5分 7秒 巳(蛇)$' || fail "bad format catalogue time: $badfmt"
# The languages without a catalogue read English; Chinese keeps the built-in (Simplified) texts;
# zh_HK reads the Traditional catalogue where there is one.
for env in "LANG=is_IS.UTF-8" "LC_ALL=fi_FI.UTF-8" "LANG=de_DE.UTF-8 LANGUAGE=is:ga"; do
  # shellcheck disable=SC2086
  [ "$(run $env)" = "$english" ] || fail "$env: $(run $env)"
done
for env in "LANG=zh_CN.UTF-8" "LANG=zh_SG.UTF-8" "LC_MESSAGES=zh" "LANG=de_DE.UTF-8 LANGUAGE=zh_CN:de"; do
  # shellcheck disable=SC2086
  [ "$(run $env)" = "$builtin" ] || fail "$env changed the dialogs: $(run $env)"
done
if [ -f "$source/po/zh_TW.po" ]; then
  [ "$(run LANG=zh_HK.UTF-8)" = "$(run LANG=zh_TW.UTF-8)" ] && [ "$(run LANG=zh_TW.UTF-8)" != "$builtin" ] ||
    fail "zh_HK and zh_TW read the Traditional catalogue: $(run LANG=zh_HK.UTF-8)"
else
  [ "$(run LANG=zh_HK.UTF-8)" = "$builtin" ] || fail "zh_HK without a Traditional catalogue: $(run LANG=zh_HK.UTF-8)"
fi

# A catalogue whose translations lie past its end (the C library's gettext read outside the file
# and crashed): refused with one line and the built-in texts kept, installed under share/locale or
# where a LANGUAGE entry that is a path would lead (such an entry is ignored with one line).
damage() {
  perl -e 'local $/; open(F, "<", $ARGV[0]) or die; binmode F; my $d = <F>;
    my ($n, $o, $t) = unpack("x8 V V V", $d);
    substr($d, $t + 8 * $_ + 4, 4) = pack("V", length($d) + 0x10000000) for 0 .. $n - 1; print $d' "$1" > "$2"
}
mkdir -p "$dir/inst/bin" "$dir/inst/share/locale/de/LC_MESSAGES" "$dir/path/bin" "$dir/path/locale/de/LC_MESSAGES" "$dir/x/LC_MESSAGES"
cp "$replay" "$dir/inst/bin/" && cp "$replay" "$dir/path/bin/"
msgfmt -o "$dir/de.mo" "$source/po/de.po" || fail "msgfmt de.po"
damage "$dir/de.mo" "$dir/inst/share/locale/de/LC_MESSAGES/pelmora.mo" || fail "perl"
cp "$dir/de.mo" "$dir/path/locale/de/LC_MESSAGES/pelmora.mo"
damage "$dir/de.mo" "$dir/x/LC_MESSAGES/pelmora.mo"
for case in "inst|LANG=de_DE.UTF-8|builtin|is damaged" "inst|LANG=C.UTF-8 LANGUAGE=de|builtin|is damaged" \
            "path|LANG=C.UTF-8 LANGUAGE=../../x|builtin|../../x\" is not a language name" \
            "path|LANG=C.UTF-8 LANGUAGE=../../x:de|german|../../x\" is not a language name" \
            "path|LANG=de_DE.UTF-8 LANGUAGE=../../x|german|../../x\" is not a language name" \
            "path|LANG=../../x|builtin|../../x\" is not a language name" \
            "path|LANG=C.UTF-8 LANGUAGE=../a:../b:de|german|settings \"../a\", \"../b\" are not language names" \
            "path|LANG=C.UTF-8 LANGUAGE=$(seq -s: -f ../%g 10000):de|german|settings \"../1\", \"../2\", \"../3\" and 9997 more are not"; do
  tree=${case%%|*} rest=${case#*|}; env=${rest%%|*} rest=${rest#*|}; want=${rest%%|*} message=${rest#*|}
  # shellcheck disable=SC2086
  got=$(cd "$dir" && env -i PATH="$PATH" $env "$dir/$tree/bin/$name" dialogs.txt 2>"$dir/err"); status=$?
  [ $status = 0 ] || fail "$tree $env: status $status: $(cat "$dir/err")"
  if [ "$want" = builtin ]; then expected=$builtin; else expected=$german; fi
  [ "$got" = "$expected" ] || fail "$tree $env: $got"
  [ "$(wc -l < "$dir/err")" = 1 ] && grep -qF "$message" "$dir/err" || fail "$tree $env: message $(cat "$dir/err")"
done
echo ok
