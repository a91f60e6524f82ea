#!/bin/sh
# Builds and runs pelmora-bench (offscreen), then prints the table of ratios to the floor.
# Usage: scripts/bench.sh [benchmark options, e.g. --benchmark_filter=frame]
# The full results go to build-bench/bench-results.json (Google Benchmark JSON).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$top/build-bench}
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELMORA_BUILD_BENCH=ON >/dev/null
ninja -C "$build" -j2 pelmora-bench >/dev/null
out=$build/bench-results.json
QT_QPA_PLATFORM=offscreen "$build/bench/pelmora-bench" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_out="$out" --benchmark_out_format=json "$@"
python3 - "$out" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
median = {r["run_name"]: r for r in runs if r.get("aggregate_name") == "median"}
floor = median.get("floor/copy_240x320")
print()
print("| benchmark | CPU time (median of 5) | x floor | allocations |")
print("|---|---|---|---|")
for name, r in median.items():
    unit = r["time_unit"]
    ratio = ""
    if name.startswith("frame_changing") and "x_floor" in r:
        # Its time includes the key that changes the screen; the bench's own ratio leaves it out.
        ratio = f"{r['x_floor']:.2f}"
    elif floor and (name.startswith("frame") or name.startswith("floor")):
        scale = {"ns": 1, "us": 1e3, "ms": 1e6}
        ratio = f"{r['cpu_time'] * scale[unit] / (floor['cpu_time'] * scale[floor['time_unit']]):.2f}"
    allocs = f"{r['allocs']:.0f}" if "allocs" in r else ""
    print(f"| {name} | {r['cpu_time']:.1f} {unit} | {ratio} | {allocs} |")
PY
