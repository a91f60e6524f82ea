#!/bin/sh
# Every language of po/LINGUAS: its catalogue there and valid with its own headers, its name and summary
# in the desktop entry and the metainfo, and its dialogs reached through the environment by gettext;
# the Simplified Chinese locales keep the built-in texts.
set -u
replay=$1 source=$2
command -v msgfmt >/dev/null 2>&1 || { echo "SKIP: msgfmt not installed"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
languages=$(grep -v '^[[:space:]]*#' "$source/po/LINGUAS" | tr -d ' \t\r')
[ -n "$languages" ] || fail "po/LINGUAS lists no language"
desktop=$source/data/pelmora.desktop
metainfo=$source/data/io.github.pelmora.Pelmora.metainfo.xml

# The list and the catalogues agree: no catalogue left out of the builds, none listed but missing.
for po in "$source"/po/*.po; do
  lang=$(basename "$po" .po)
  echo "$languages" | grep -qx "$lang" || fail "po/$lang.po is not listed in po/LINGUAS"
done

printf 'key Asterisk\nclock 9:05:07\nkey 0\nkey NumberSign\nkey Down Return Asterisk\n' > "$dir/dialogs.txt"
run() { (cd "$dir" && env -i PATH="$PATH" "$@" "$replay" dialogs.txt); }
builtin=$(run LC_ALL=C) || fail "replay under LC_ALL=C"
echo "$builtin" | grep -q '^dialog 当前时间: |  9时 5分 7秒 巳(蛇)$' || fail "LC_ALL=C time: $builtin"

for lang in $languages; do
  po=$source/po/$lang.po
  [ -f "$po" ] || fail "po/LINGUAS lists $lang but there is no po/$lang.po"
  stats=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$po" 2>&1) || fail "$lang: $stats"
  case $stats in *untranslated*|*fuzzy*) fail "$lang is incomplete: $stats" ;; esac
  grep -qx "\"Language: $lang\\\\n\"" "$po" || fail "po/$lang.po does not name its language $lang"
  grep -q '^"Plural-Forms: nplurals=[0-9]; plural=' "$po" || fail "po/$lang.po has no Plural-Forms header"
  for key in Name GenericName Comment; do
    grep -q "^$key\[$lang\]=." "$desktop" || fail "the desktop entry has no $key[$lang]"
  done
  for tag in name summary; do
    grep -q "<$tag xml:lang=\"$lang\">[^<]" "$metainfo" || fail "the metainfo has no $lang $tag"
  done
  # gettext finds it by LANGUAGE, and every dialog (help, time, About, hint) reads translated.
  got=$(run LANG=C.UTF-8 LANGUAGE="$lang") || fail "replay with LANGUAGE=$lang"
  [ "$(echo "$got" | grep -c '^dialog ')" = "$(echo "$builtin" | grep -c '^dialog ')" ] || fail "$lang: $got"
  echo "$got" | grep '^dialog ' | while IFS= read -r line; do
    if echo "$builtin" | grep -qxF "$line"; then echo "$line"; fi
  done > "$dir/same"
  [ ! -s "$dir/same" ] || fail "$lang leaves dialogs built in: $(cat "$dir/same")"
done

# Simplified Chinese, wherever it is asked for, reads the built-in texts.
for env in "LANG=zh_CN.UTF-8" "LANG=zh_SG.UTF-8" "LANG=C.UTF-8 LANGUAGE=zh_CN" "LANG=C.UTF-8 LANGUAGE=zh"; do
  # shellcheck disable=SC2086
  [ "$(run $env)" = "$builtin" ] || fail "$env changed the dialogs: $(run $env)"
done
echo ok
