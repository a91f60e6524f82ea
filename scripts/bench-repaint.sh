#!/bin/sh
# Instructions of the real window's whole repaint of a running Block game's step (the tick's frame,
# its changed rectangles, the upscaling, Qt's paint and the flush to the X server), beside the bare
# widget's whole step (PELMORA_BARE_WIDGET_STEP_MS: a square filled, Qt's paint and the flush),
# under callgrind, at scale 1 and 2, under Xvfb and offscreen, and beside the copy floor
# (pelmora-bench --frames=floor).
# Each figure is the difference of a long and a short run divided by the repaints between them, so
# the game's launch and the start cancel out.
# Usage: scripts/bench-repaint.sh   (BUILD=build folder, default build-bench)
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$top/build-bench}
for tool in valgrind Xvfb; do
  command -v $tool >/dev/null 2>&1 || { echo "bench-repaint: $tool is needed" >&2; exit 1; }
done
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELMORA_BUILD_BENCH=ON >/dev/null
fi
ninja -C "$build" pelmora pelmora-bare-widget pelmora-bench >/dev/null
exec python3 - "$build/app/pelmora" "$build/bench/pelmora-bare-widget" "$build/bench/pelmora-bench" <<'PY'
import os, re, subprocess, sys, tempfile, time

game, bare, bench = sys.argv[1], sys.argv[2], sys.argv[3]
work = tempfile.mkdtemp(prefix="pelmora-repaint-")
runtime = os.path.join(work, "runtime")
os.mkdir(runtime, 0o700)

def costs(out_file, caller_pattern, callee_pattern):
    """Instructions collected, and the calls from a function matching caller_pattern to one matching callee_pattern."""
    names, total, calls = {}, 0, 0
    fn = cfn = None
    pending_calls = None
    for line in open(out_file, errors="replace"):
        line = line.rstrip("\n")
        m = re.match(r"(c?fn)=\((\d+)\)(?: (.*))?$", line)
        if m:
            kind, ident, name = m.groups()
            if name:
                names[ident] = name
            if kind == "fn":
                fn = names.get(ident, "")
            else:
                cfn = names.get(ident, "")
            continue
        if line.startswith("calls="):
            pending_calls = int(line.split("=")[1].split()[0])
            continue
        if line.startswith("summary:") or line.startswith("totals:"):
            total = int(line.split()[1])
            continue
        if pending_calls is not None:
            if re.search(caller_pattern, fn or "") and re.search(callee_pattern, cfn or ""):
                calls += pending_calls
            pending_calls = None
    return total, calls

def run(command, env, toggles, caller, callee):
    out = os.path.join(work, "cg.out")
    subprocess.run(["valgrind", "--tool=callgrind", "--collect-atstart=no"] + ["--toggle-collect=" + t for t in toggles] +
                   ["--callgrind-out-file=" + out] + command, env=env, cwd=work,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600)
    return costs(out, caller, callee)

def game_run(env, ticks):
    script = os.path.join(work, "play.txt")
    with open(script, "w") as f:
        f.write("key Return\ntick %d\nkey F2\n" % ticks)
    # The frame, the window's part and Qt's repaint: not the ticks between that draw nothing.
    return run([game, "--play", script], env, ["FrameRenderer::render*", "MyZKbMain::presentFrame*", "QWidget::repaint*"],
               r"MyZKbMain::timerEvent", r"QWidget::repaint")

def bare_run(env, steps):
    env = dict(env, PELMORA_BARE_WIDGET_STEP_MS="100", PELMORA_BARE_WIDGET_STEPS=str(steps))
    return run([bare], env, ["*BareWidget::timerEvent*"], r"BareWidget::timerEvent", r"QWidget::repaint")

def per_repaint(fn, env, short, long):
    t0, r0 = fn(env, short)
    t1, r1 = fn(env, long)
    return (t1 - t0) / max(1, r1 - r0), r1 - r0

platforms = [("offscreen", {"QT_QPA_PLATFORM": "offscreen"})]
display = next((":%d" % n for n in range(150, 200) if not os.path.exists("/tmp/.X11-unix/X%d" % n)), None)
xvfb = None
if display:
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(50):
        if os.path.exists("/tmp/.X11-unix/X" + display[1:]):
            break
        time.sleep(0.1)
    platforms.append(("xcb", {"QT_QPA_PLATFORM": "xcb", "DISPLAY": display}))
try:
    floor_out = os.path.join(work, "floor.out")
    subprocess.run(["valgrind", "--tool=callgrind", "--instr-atstart=no", "--callgrind-out-file=" + floor_out, bench,
                    "--frames=floor:100"], env=dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600)
    floor = costs(floor_out, "^$", "^$")[0] / 100
    print(f"copy floor: {floor / 1000:.1f} k instructions")
    print("| platform | scale | pelmora's whole repaint | x floor | bare widget's whole step | ratio |")
    print("|---|---|---|---|---|---|")
    for name, extra in platforms:
        for scale in ("1", "2"):
            env = dict(os.environ, XDG_RUNTIME_DIR=runtime, PELMORA_SCALE=scale, QT_NO_XDG_DESKTOP_PORTAL="1", **extra)
            env.pop("PELMORA_RECORD", None)
            game_cost, game_repaints = per_repaint(game_run, env, 30, 130)
            bare_cost, bare_repaints = per_repaint(bare_run, env, 10, 60)
            print(f"| {name} | {scale} | {game_cost / 1000:.1f} k ({game_repaints} repaints) | {game_cost / floor:.2f} | "
                  f"{bare_cost / 1000:.1f} k ({bare_repaints}) | {game_cost / bare_cost:.2f} |", flush=True)
finally:
    if xvfb:
        xvfb.kill()
PY
