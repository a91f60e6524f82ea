# Sourced by scripts/setup.sh, scripts/build.sh and their tests: the package sets (valid on Debian 12 and 13 alike:
# no version in a name) and the game's build targets.
# The game: what building it needs (compiler, CMake, Ninja, Qt 6 base with its GL headers, libpng, zlib,
# gettext for the catalogues) and what running it needs (Qt's platform plugins, the dialogs' font).
game_packages="g++ cmake ninja-build qt6-base-dev libgl-dev libpng-dev zlib1g-dev gettext qt6-qpa-plugins fonts-dejavu-core"
# Without a display the game runs on a private X server seen through a VNC server.
headless_packages="xvfb x11vnc"
# The tests on top: GoogleTest and Google Benchmark, the window and VNC tests' tools, the sanitizer and
# fuzz compiler, the packaging checkers (CPack's .deb needs dpkg-dev and file), the web build (brotli for its
# precompressed copies) and its browser.
test_packages="libgtest-dev libbenchmark-dev python3 xauth xdotool vncsnapshot fonts-wqy-zenhei clang libclang-rt-dev
locales desktop-file-utils appstream man-db iproute2 dpkg-dev file valgrind lintian emscripten brotli chromium"
# What the run command builds: the game, what it links, and the dialog catalogues.
game_targets="pelmora pelmora-catalogues"
# The run command's build folder options: no tests, no bench (the test command turns both on in the same folder).
game_cmake_options="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELMORA_BUILD_TESTS=OFF -DPELMORA_BUILD_BENCH=OFF"
