#!/bin/sh
# The runtime folder every script keeps its private files in (scripts/lib/runtime_dir.sh): used only
# when it is a real folder of this user with mode 0700, else a private mktemp folder with one line
# saying why (also when a folder above it can be changed by others); scripts/headless.sh keeps its
# password there and gives the game that folder; its scale and password are checked too. Also: many private displays started at
# once never read their note before it exists (scripts/private_display.sh).
set -u
top=$1
for tool in Xvfb x11vnc stat mktemp; do
  command -v $tool >/dev/null 2>&1 || { echo "SKIP: $tool not installed"; exit 77; }
done
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
. "$top/scripts/lib/runtime_dir.sh"

mkdir -m 700 "$dir/good" "$dir/target"
# A folder of ours inside one anybody may rename things in: it could be swapped after the check.
mkdir -m 777 "$dir/swappable" && mkdir -m 700 "$dir/swappable/rt"
mkdir -m 1777 "$dir/sticky" && mkdir -m 700 "$dir/sticky/rt"
mkdir -m 777 "$dir/open"
mkdir -m 755 "$dir/readable"
ln -s "$dir/target" "$dir/link"
: >"$dir/file"
others=""
if [ "$(id -u)" -eq 0 ] && id nobody >/dev/null 2>&1; then
  mkdir -m 700 "$dir/others" && chown nobody "$dir/others" && others="$dir/others"
fi
# folder | what the line says ("" for a folder that is used as it is)
while IFS='|' read -r folder why; do
  [ -n "$folder" ] || continue
  private_runtime_dir "$folder" 2>"$dir/err" || fail "$folder: no folder at all: $(cat "$dir/err")"
  if [ -z "$why" ]; then
    [ "$runtime_dir" = "$folder" ] || fail "$folder: not used, got $runtime_dir"
    [ ! -s "$dir/err" ] || fail "$folder: said $(cat "$dir/err")"
    continue
  fi
  [ "$runtime_dir" != "$folder" ] && [ "$runtime_dir" = "$runtime_dir_made" ] || fail "$folder: used as it is"
  [ -d "$runtime_dir" ] && [ ! -L "$runtime_dir" ] || fail "$folder: the private folder $runtime_dir is no folder"
  [ "$(stat -c '%u %a' "$runtime_dir")" = "$(id -u) 700" ] || fail "$folder: the private folder is $(stat -c '%u %a' "$runtime_dir")"
  [ "$(wc -l <"$dir/err")" -eq 1 ] && grep -q "$why; using the private folder $runtime_dir instead" "$dir/err" ||
    fail "$folder: expected one line saying '$why', got: $(cat "$dir/err")"
  rm -rf "$runtime_dir_made"
done <<CASES
$dir/good|
$dir/sticky/rt|
$dir/swappable/rt|is inside $dir/swappable, which others may change
$dir/open|has mode 777, not 700
$dir/readable|has mode 755, not 700
$dir/link|is a symbolic link
$dir/missing|is not a folder
$dir/file|is not a folder
${others:+$others|belongs to another user}
CASES

# headless.sh never puts its password into a folder others can open or swap; the game here is a
# program that ends at once, so only the start is seen.
# The "game" says which runtime folder and scale it was given.
printf '#!/bin/sh\nprintf "%%s %%s" "$XDG_RUNTIME_DIR" "$PELMORA_SCALE" >"%s/given"\n' "$dir" >"$dir/show-given"
chmod +x "$dir/show-given"
start_with_runtime() {
  rm -f "$dir/given"
  (cd "$dir" && XDG_RUNTIME_DIR=$1 PELMORA_VNC_PORT=$port exec "$top/scripts/headless.sh" "$dir/show-given" >"$dir/out" 2>&1)
  passwd=$(sed -n 's/.*with the password file \([^ ]*\)$/\1/p' "$dir/out" | head -n 1)
  [ -n "$passwd" ] || fail "XDG_RUNTIME_DIR=$1: no password file printed: $(cat "$dir/out")"
}
port=""
for p in $(seq 5960 5999); do
  if ! (ss -ltnH "( sport = :$p )" 2>/dev/null | grep -q .); then port=$p; break; fi
done
[ -n "$port" ] || { echo "SKIP: no free port in 5960-5999"; exit 77; }
start_with_runtime "$dir/open"
case $passwd in "$dir/open"/*) fail "the password went into a folder of mode 777: $passwd" ;; esac
grep -q "has mode 777, not 700; using the private folder" "$dir/out" || fail "no line about the open folder: $(cat "$dir/out")"
made=$(sed -n 's/.*using the private folder \([^ ]*\) instead$/\1/p' "$dir/out")
[ -n "$made" ] && [ ! -e "$made" ] || fail "the private folder $made is left after the end"
[ "$(cat "$dir/given")" = "$made 2" ] || fail "the game was given '$(cat "$dir/given")', not the private folder $made"
start_with_runtime "$dir/swappable/rt"
case $passwd in "$dir/swappable"/*) fail "the password went into a folder others can swap: $passwd" ;; esac
start_with_runtime "$dir/good"
case $passwd in "$dir/good"/headless.*/vncpasswd) ;; *) fail "the password is not in the good runtime folder: $passwd" ;; esac
grep -q "private folder" "$dir/out" && fail "a line about a private folder for a good runtime folder: $(cat "$dir/out")"
[ -z "$(ls "$dir/good")" ] || fail "left in the runtime folder: $(ls "$dir/good")"
[ "$(cat "$dir/given")" = "$dir/good 2" ] || fail "the game was given '$(cat "$dir/given")'"

# PELMORA_SCALE read as the window reads it (blanks, a plus sign, leading zeros), the rest refused.
while IFS='|' read -r value given; do
  (cd "$dir" && XDG_RUNTIME_DIR=$dir/good PELMORA_VNC_PORT=$port PELMORA_SCALE=$value exec "$top/scripts/headless.sh" "$dir/show-given" >"$dir/out" 2>&1)
  [ "$(cat "$dir/given")" = "$dir/good $given" ] || fail "PELMORA_SCALE='$value': the game was given '$(cat "$dir/given")'"
  if [ "$value" = bad ] || [ "$value" = 0 ] || [ "$value" = 17 ] || [ "$value" = -3 ]; then
    grep -q "PELMORA_SCALE=$value is not a whole number from 1 to 16; using scale 2" "$dir/out" || fail "PELMORA_SCALE=$value: $(cat "$dir/out")"
  fi
done <<CASES
3|3
+3|3
03|3
 4 |4
016|16
0|2
17|2
-3|2
bad|2
CASES

# The VNC password: 8 characters (what the format keeps) from a large alphabet, new every time.
. "$top/scripts/lib/vnc_password.sh"
seen=""
for i in $(seq 50); do
  p=$(vnc_password)
  [ ${#p} -eq 8 ] || fail "a VNC password of ${#p} characters: $p"
  case $p in -*|*[!A-Za-z0-9!#%+,./:=?@^_~]*) fail "a VNC password outside its alphabet: $p" ;; esac
  seen="$seen$p"
done
[ "$(printf '%s' "$seen" | fold -w1 | sort -u | wc -l)" -gt 60 ] || fail "50 passwords used few characters: $seen"

# Private displays started all at once: none reads its note before it exists. The server here is a
# stand-in that says its display number as Xvfb does and then waits.
mkdir "$dir/bin"
printf '#!/bin/sh\necho 99 >&3\nexec sleep 10\n' >"$dir/bin/Xvfb"
chmod +x "$dir/bin/Xvfb"
for i in $(seq 30); do
  mkdir "$dir/d$i"
  (PATH=$dir/bin:$PATH; . "$top/scripts/private_display.sh"
   start_private_display "$dir/d$i" 1x1x24 && echo "$display" >"$dir/d$i/got"; kill "$xvfb") 2>"$dir/d$i/err" &
done
wait
for i in $(seq 30); do
  [ ! -s "$dir/d$i/err" ] || fail "a private display said: $(cat "$dir/d$i/err")"
  [ "$(cat "$dir/d$i/got" 2>/dev/null)" = :99 ] || fail "a private display did not get its number"
done
echo ok
