#!/bin/sh
# The run command's set-up and build stay the game's: scripts/setup.sh --game asks apt for the game's
# packages (and Xvfb and x11vnc only without a display), never a test-only one, while the plain
# set-up asks for all; and the targets scripts/build.sh builds, in a folder configured as it does,
# include no test, bench or fuzz program and link no test library.
set -u
top=$1
for tool in cmake ninja; do
  command -v $tool >/dev/null 2>&1 || { echo "SKIP: $tool not installed"; exit 77; }
done
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
. "$top/scripts/lib/packages.sh"

# Stand-ins for the package tools: nothing is installed; what apt-get is asked to install is noted.
mkdir "$dir/bin"
printf '#!/bin/sh\nexit 1\n' >"$dir/bin/dpkg-query"
cat >"$dir/bin/apt-get" <<STUB
#!/bin/sh
[ "\$1" = install ] || exit 0
shift
while [ \$# -gt 0 ]; do
  case \$1 in -o) shift ;; -*) ;; *) echo "\$1" ;; esac
  shift
done >"$dir/asked"
STUB
printf '#!/bin/sh\nexec "$@"\n' >"$dir/bin/sudo"
chmod +x "$dir/bin"/*
asked() { rm -f "$dir/asked"; env PATH="$dir/bin:$PATH" "$@" "$top/scripts/setup.sh" $setup_args >/dev/null || fail "setup.sh $setup_args failed"; sort "$dir/asked"; }
sorted() { printf '%s\n' $* | sort; }

setup_args=--game
[ "$(asked env -u DISPLAY -u WAYLAND_DISPLAY)" = "$(sorted $game_packages $headless_packages)" ] ||
  fail "without a display setup.sh --game asked for: $(asked env -u DISPLAY -u WAYLAND_DISPLAY | tr '\n' ' ')"
[ "$(asked env DISPLAY=:5)" = "$(sorted $game_packages)" ] || fail "with a display setup.sh --game asked for: $(asked env DISPLAY=:5 | tr '\n' ' ')"
[ "$(asked env -u DISPLAY WAYLAND_DISPLAY=wayland-0)" = "$(sorted $game_packages)" ] || fail "on Wayland setup.sh --game asked for more"
for p in $test_packages; do
  asked env -u DISPLAY -u WAYLAND_DISPLAY | grep -qx -- "$p" && fail "setup.sh --game installs the test-only package $p"
done
for p in g++ cmake ninja-build qt6-base-dev libpng-dev zlib1g-dev gettext xvfb x11vnc; do
  asked env -u DISPLAY | grep -qx -- "$p" || fail "setup.sh --game does not install $p"
done
setup_args=""
[ "$(asked env -u DISPLAY)" = "$(sorted $game_packages $headless_packages $test_packages)" ] || fail "setup.sh does not ask for every package"
setup_args=--unknown
env PATH="$dir/bin:$PATH" "$top/scripts/setup.sh" --unknown >/dev/null 2>&1 && fail "setup.sh --unknown was accepted"

# The game's build: configured as scripts/build.sh does, its targets' commands.
# shellcheck disable=SC2086
cmake -S "$top" -B "$dir/build" -G Ninja $game_cmake_options >"$dir/cmake.log" 2>&1 || { cat "$dir/cmake.log"; fail "configure"; }
# shellcheck disable=SC2086
ninja -C "$dir/build" -t commands $game_targets >"$dir/commands" || fail "ninja does not know the targets $game_targets"
grep -q -- '-o app/pelmora\( \|$\)' "$dir/commands" || fail "the game's build does not link app/pelmora"
grep -q 'LC_MESSAGES/pelmora.mo' "$dir/commands" || fail "the game's build makes no catalogue"
outputs=$(grep -o -- ' -o [^ ]*' "$dir/commands" | sed 's/^ -o //')
echo "$outputs" | grep -E '^(tests|bench|fuzz)/' && fail "the game's build makes test, bench or fuzz files"
grep -E 'gtest|benchmark|fsanitize=fuzzer' "$dir/commands" >/dev/null && fail "the game's build uses a test library"
echo ok
