#!/usr/bin/env bash
# Start-up cost of the release build on a folder of 1,000 files, under a
# virtual X server with the software Vulkan driver (idle memory:
# bench/idle_memory.sh).
#
#   bench/startup.sh [quorin binary] [runs]
#
# Each run is a "--bench-startup" run, which ends once the first window is
# on screen; its start-up trace gives the time from the start of `main` to
# the first rows drawn ("first frame presented") and to the window shown
# ("bench: ready frame presented"). The time from exec to `main` is taken
# from a run that is turned away at once (a mode this build lacks), and
# added.
# The median of the runs counts.
#
# The anchors are fixed figures, not measured here: 163 ms from exec to a
# mapped window and 256 ms to its rows drawn, once measured on the reference
# machine for a light desktop file manager on the same folder; each is also
# the goal. Prints `BENCH` lines (see scripts/bench).
set -euo pipefail
cd "$(dirname "$0")/.."
binary="${1:-build/release/quorin}"
runs="${2:-7}"
[[ -x "$binary" ]] || { echo "no binary at $binary (build the release preset first)" >&2; exit 2; }
mapped_anchor_ms=163
rows_anchor_ms=256

work="$(mktemp -d)"
xvfb_pid=
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=bench/folder_display.sh
source "$(dirname "$0")/folder_display.sh"
start_folder_display

run_env=(env DISPLAY="$display" HOME="$work/home" XDG_CONFIG_HOME="$work/config" LANG=C.UTF-8
         DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-disabled:}")
quorin() { "${run_env[@]}" "$binary" "$@"; }

now_ms() { date +%s.%N; }
exec_ms=()
for i in $(seq 1 "$runs"); do
  start=$(now_ms)
  quorin --export-proto-tokens >/dev/null 2>&1 || true
  end=$(now_ms)
  exec_ms+=("$(python3 -c "print(($end - $start) * 1000)")")
done
for i in $(seq 1 "$runs"); do
  quorin --bench-startup "--bench-out=$work/startup-$i.json" "$work/folder" >/dev/null 2>"$work/run-$i.log" ||
    { cat "$work/run-$i.log" >&2; exit 1; }
done

python3 - "$work" "$runs" "$mapped_anchor_ms" "$rows_anchor_ms" "${exec_ms[@]}" <<'PY'
import json, statistics, sys
work, runs, mapped_anchor, rows_anchor = sys.argv[1], int(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4])
exec_ms = statistics.median(float(v) for v in sys.argv[5:])
def step(report, label):
    for s in report["steps"]:
        if s["label"] == label:
            return s["t_ms"]
    raise SystemExit(f"no step {label!r} in the start-up report")
reports = [json.load(open(f"{work}/startup-{i}.json")) for i in range(1, runs + 1)]
for label in ("main: EventLoop::new", "resumed: gpu warmup joined", "first frame presented", "bench: ready frame presented"):
    print(f"{label}: median {statistics.median(step(r, label) for r in reports):.1f} ms after main")
print(f"exec to main (turned-away run, whole): median {exec_ms:.1f} ms")
def line(work_name, ours, anchor_v, goal, lower_better=True):
    ratio = ours / anchor_v if anchor_v else float("inf")
    met = ours <= goal if lower_better else ours >= goal
    op = "<=" if lower_better else ">="
    print(f"BENCH {work_name} ours={ours:.1f} anchor={anchor_v:.1f} ratio={ratio:.2f} goal=ours{op}{goal:g} met={'yes' if met else 'no'}")
first_rows = exec_ms + statistics.median(step(r, "first frame presented") for r in reports)
mapped = exec_ms + statistics.median(step(r, "bench: ready frame presented") for r in reports)
line("startup_window_mapped_ms_vs_fixed_163ms", mapped, mapped_anchor, mapped_anchor)
line("startup_first_rows_ms_vs_fixed_256ms", first_rows, rows_anchor, rows_anchor)
PY
