#!/bin/sh
# Start-up time (exec to first frame shown) and resident memory of pelmora beside a bare
# Qt 6 widget of the same size, offscreen and under Xvfb when present, on a 1024 x 768 screen
# (scale 1) and a 1920 x 1080 one (the default scale 2); medians of RUNS runs.
# Usage: scripts/bench-startup.sh [RUNS]   (BUILD=build folder, default build-bench;
#   PELMORA=program to measure instead of $BUILD/app/pelmora, BARE=bare widget instead of
#   $BUILD/bench/pelmora-bare-widget, SCREENS="1024x768 1920x1080")
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$top/build-bench}
runs=${1:-15}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELMORA_BUILD_BENCH=ON >/dev/null
fi
# Always brought up to date, so the figures are of the sources as they are.
ninja -C "$build" pelmora pelmora-bare-widget >/dev/null
exec python3 - "$build" "$runs" "${PELMORA:-$build/app/pelmora}" "${BARE:-$build/bench/pelmora-bare-widget}" \
  "${SCREENS:-1024x768 1920x1080}" <<'PY'
import json, os, shutil, statistics, subprocess, sys, tempfile, time

build, runs, game, bare = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
screens = [tuple(int(n) for n in s.split("x")) for s in sys.argv[5].split()]
# (name, program, extra environment); the last one shows what drawing any text costs at start.
programs = [("pelmora", game, {}), ("bare Qt 6 widget", bare, {}),
            ("bare widget + one text", bare, {"PELMORA_BARE_WIDGET_TEXT": "1"})]
work = tempfile.mkdtemp(prefix="pelmora-startup-")  # no gamebg.png here: the black background
runtime = tempfile.mkdtemp(prefix="pelmora-xdg-")
os.chmod(runtime, 0o700)

def one_run(path, env, extra):
    """Seconds from exec to the "first-frame" line, and the peak resident set in KiB."""
    start = time.perf_counter()
    p = subprocess.Popen([path], cwd=work, env=dict(env, **extra), stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    seen = None
    for line in p.stdout:
        if line.strip() == b"first-frame":
            seen = time.perf_counter() - start
            break
    p.stdout.close()
    errors = p.stderr.read().decode(errors="replace").strip()
    p.stderr.close()
    _, status, usage = os.wait4(p.pid, 0)
    if seen is None:
        raise SystemExit(f"{path} never showed a frame (status {status}): {errors[:300]}")
    return seen, usage.ru_maxrss

def measure(platform, screen, extra_env):
    env = dict(os.environ, PELMORA_EXIT_AFTER_FIRST_FRAME="1", XDG_RUNTIME_DIR=runtime, **extra_env)
    env["QT_QPA_PLATFORM"] = platform
    results = {name: ([], []) for name, _, _ in programs}
    for name, path, extra in programs:
        one_run(path, env, extra)  # warm the page cache
    for _ in range(runs):
        for name, path, extra in programs:  # interleaved, so load changes hit all alike
            t, rss = one_run(path, env, extra)
            results[name][0].append(t)
            results[name][1].append(rss)
    med = {name: (statistics.median(ts), statistics.median(rs)) for name, (ts, rs) in results.items()}
    (pt, pr), (bt, br), (tt, tr) = med["pelmora"], med["bare Qt 6 widget"], med["bare widget + one text"]
    print(f"| {platform.split(':')[0]} | {screen[0]} x {screen[1]} | {pt*1000:.1f} ms | {bt*1000:.1f} ms | {pt/bt:.2f} | {pr/1024:.1f} MiB | {br/1024:.1f} MiB | {pr/br:.2f} "
          f"| {tt*1000:.1f} ms, {tr/1024:.1f} MiB | {pt/tt:.2f}, {pr/tr:.2f} |")

print(f"Medians of {runs} runs each (time: exec to first frame shown; memory: peak resident set, the program ends right after its first frame).")
print()
print("| platform | screen | pelmora start | bare widget start | start ratio | pelmora RSS | bare widget RSS | RSS ratio | bare widget + one text | ratios to it |")
print("|---|---|---|---|---|---|---|---|---|---|")
for w, h in screens:
    # The offscreen platform's screen from a configuration file.
    config = os.path.join(work, f"screen-{w}x{h}.json")
    with open(config, "w") as f:
        json.dump({"screens": [{"name": "bench", "x": 0, "y": 0, "width": w, "height": h,
                                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}, f)
    measure(f"offscreen:configfile={config}", (w, h), {})
xvfb = shutil.which("Xvfb")
for w, h in screens:
    if not xvfb:
        print(f"| xcb (Xvfb not installed) | {w} x {h} | | | | | | | | |")
        continue
    read_end, write_end = os.pipe()
    server = subprocess.Popen([xvfb, "-displayfd", str(write_end), "-screen", "0", f"{w}x{h}x24", "-nolisten", "tcp", "-noreset"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write_end,))
    os.close(write_end)
    try:
        # Read up to the line's end, and keep the pipe open while the server runs: Xvfb writes the
        # number and its newline apart, and dies when the second write finds no reader.
        number = b""
        while not number.endswith(b"\n"):
            more = os.read(read_end, 16)
            if not more:
                break
            number += more
        number = number.decode().strip()
        if not number:
            raise SystemExit("bench-startup: Xvfb did not start")
        measure("xcb", (w, h), {"DISPLAY": f":{number}"})
    finally:
        server.terminate()
        server.wait()
        os.close(read_end)
shutil.rmtree(work, ignore_errors=True)
shutil.rmtree(runtime, ignore_errors=True)
PY
