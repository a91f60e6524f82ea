#!/bin/sh
# pelmora-replay's peak resident memory and time for scripts of growing length (tick lines and key
# lines up to the 1 MiB limit), beside an empty script; an earlier build's pelmora-replay, when
# given, is measured beside it in the same run.
# Usage: scripts/bench-replay.sh [EARLIER_PELMORA_REPLAY]   (BUILD=build folder, default build-bench)
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$top/build-bench}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELMORA_BUILD_BENCH=ON >/dev/null
fi
ninja -C "$build" pelmora-replay >/dev/null
exec python3 - "$build/tools/pelmora-replay" "${1:-}" <<'PY'
import os, resource, subprocess, sys, tempfile, time

programs = [("this build", sys.argv[1])] + ([("earlier build", sys.argv[2])] if sys.argv[2] else [])
work = tempfile.mkdtemp(prefix="pelmora-replay-bench-")
# (name, line, lines): the longest of each kind stays under the 1 MiB a script may hold.
scripts = [("empty", "", 0)]
for line in ("tick\n", "key 4 6\n"):
    limit = (1024 * 1024) // len(line)
    for lines in (limit // 16, limit // 4, limit):
        scripts.append((f"{lines} x {line.strip()}", line, lines))

def peak(program, path):
    """Peak resident set in KiB and seconds of one run (the child's own rusage)."""
    start = time.perf_counter()
    pid = os.fork()
    if pid == 0:
        os.chdir(work)
        fd = os.open(os.devnull, os.O_WRONLY)
        os.dup2(fd, 1)
        os.execv(program, [program, path])
    _, status, usage = os.wait4(pid, 0)
    return usage.ru_maxrss, time.perf_counter() - start, os.waitstatus_to_exitcode(status)

print("| script | " + " | ".join(f"{n} peak RSS | {n} time" for n, _ in programs) + " |")
print("|---|" + "---|---|" * len(programs))
for name, line, lines in scripts:
    path = os.path.join(work, "script.txt")
    with open(path, "w") as f:
        f.write(line * lines)
    cells = []
    for _, program in programs:
        runs = sorted(peak(program, path) for _ in range(3))
        kib, seconds, code = runs[1]
        cells += [f"{kib / 1024:.1f} MiB" + ("" if code == 0 else f" (status {code})"), f"{seconds * 1000:.0f} ms"]
    print(f"| {name} | " + " | ".join(cells) + " |")
PY
