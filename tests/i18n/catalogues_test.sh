#!/bin/sh
# The dialog catalogues: complete against the sources, valid, refused when a format is wrong; the
# language follows the environment through pelmora-replay; C, Chinese, a missing or broken catalogue
# leave the built-in texts.
set -u
replay=$1 source=$2
for tool in msgfmt msgcmp xgettext; do
  command -v $tool >/dev/null 2>&1 || { echo "SKIP: $tool not installed"; exit 77; }
done
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Every catalogue holds every text of the sources, translated, and passes msgfmt's checks.
(cd "$source" && xgettext --from-code=UTF-8 --language=C++ --keyword=N_ --keyword=C_:1c,2 --no-location \
  --output="$dir/pelmora.pot" shell/dialogs.h shell/dialogs.cpp games/*/hint.h web/page_texts.cpp) || fail "xgettext"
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
echo "$german" | grep -q '^dialog Aktuelle Uhrzeit: |  9:05:07  Si (Schlange)$' || fail "LANGUAGE=de time: $german"
echo "$german" | grep -q '^dialog Tipp | Löschtaste' || fail "LANGUAGE=de PBox hint: $german"
for case in "LANG=fr_FR.UTF-8|dialog Aide | " "LC_MESSAGES=es_ES.UTF-8|dialog Ayuda | " "LC_ALL=en_GB.UTF-8|dialog Help | " \
            "LANG=fr_FR.UTF-8 LC_ALL=es_ES.UTF-8|dialog Ayuda | " "LANG=de_DE.UTF-8 LANGUAGE=fr|dialog Aide | "; do
  env=${case%%|*} want=${case#*|}
  # shellcheck disable=SC2086
  got=$(run $env | head -n 1)
  case $got in "$want"*) ;; *) fail "$env: $got" ;; esac
done
english=$(run LANG=en_US.UTF-8)
echo "$english" | grep -q '^dialog Current time: |  9:05:07  Si (Snake)$' || fail "English time: $english"

# A program with no catalogue folder beside it, or with a broken catalogue, keeps the built-in texts.
mkdir -p "$dir/alone/bin" "$dir/broken/bin" "$dir/broken/locale/de/LC_MESSAGES" "$dir/badfmt/bin" "$dir/badfmt/locale/de/LC_MESSAGES"
cp "$replay" "$dir/alone/bin/" && cp "$replay" "$dir/broken/bin/" && cp "$replay" "$dir/badfmt/bin/"
name=$(basename "$replay")
alone=$(cd "$dir" && env -i PATH="$PATH" LANG=C.UTF-8 LANGUAGE=de "$dir/alone/bin/$name" dialogs.txt 2>&1) || fail "no catalogue folder: $alone"
[ "$alone" = "$builtin" ] || fail "no catalogue folder changed the dialogs: $alone"
head -c 4096 /dev/urandom > "$dir/broken/locale/de/LC_MESSAGES/pelmora.mo"
printf '\336\22\4\225\0\0\0\0\377\377\377\177\34\0\0\0' >> "$dir/broken/locale/de/LC_MESSAGES/pelmora.mo"
broken=$(cd "$dir" && env -i PATH="$PATH" LANG=C.UTF-8 LANGUAGE=de "$dir/broken/bin/$name" dialogs.txt 2>&1) || fail "broken catalogue: $broken"
[ "$broken" = "$builtin" ] || fail "a broken catalogue changed the dialogs: $broken"
# A catalogue compiled without the check, whose time format would read a number as a text: the
# built-in format is used for the time, never the wrong one.
msgfmt -o "$dir/badfmt/locale/de/LC_MESSAGES/pelmora.mo" "$source/tests/i18n/bad_format.po" || fail "msgfmt without --check"
badfmt=$(cd "$dir" && env -i PATH="$PATH" LANG=C.UTF-8 LANGUAGE=de "$dir/badfmt/bin/$name" dialogs.txt 2>&1) || fail "bad format catalogue: $badfmt"
echo "$badfmt" | grep -q '^dialog 当前时间: |  9时 5分 7秒 巳(蛇)$' || fail "bad format catalogue time: $badfmt"
echo ok
