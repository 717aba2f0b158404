#!/usr/bin/env bash
# Scrolls a folder of 100,000 files through a frames benchmark under a
# virtual X server of its own and prints the frame-time p50 and p99 (goal:
# p99 at most twice p50 on the software Vulkan driver).
#
#   bench/frames_big_dir.sh [quorin binary] [frames]
#
# The binary defaults to build/release/quorin. SCENARIO picks another
# scenario of the frames benchmark (default big-dir), WINDOW_SIZE the window's
# size as WIDTHxHEIGHT (default: the program's own). The scenario's folder is
# made on the first run in the user's private temporary folder and reused.
# The result lines are named after the scenario. Other goals replace the
# p99-to-p50 one:
#   BENCH_P99_GOAL_MS     the frame-time p99 at most this many ms
#   BENCH_P50_GOAL_MS     the frame-time median at most this many ms
#   BENCH_GAP_GOAL_MS     the longest time between two frame starts (work
#                         between frames included) at most this many ms, past
#                         the first three frames (the window's start-up); the
#                         gaps come in a file of their own beside the report
#   BENCH_P50_VS_PRESENT  a ratio: the bare present loop (quorin_bench_present_loop
#                         beside the binary's build, bench/) runs at the same size
#                         on the same display right after, and the frame-time p50
#                         is held against its p50 times that ratio.
set -euo pipefail
cd "$(dirname "$0")/.."
binary="${1:-build/release/quorin}"
frames="${2:-300}"
scenario="${SCENARIO:-big-dir}"
window_size="${WINDOW_SIZE:-}"
[[ -x "$binary" ]] || { echo "no binary at $binary (build the release preset first)" >&2; exit 2; }
present_loop="$(dirname "$binary")/bench/quorin_bench_present_loop"
if [[ -n "${BENCH_P50_VS_PRESENT:-}" && ! -x "$present_loop" ]]; then
  echo "no present loop beside $binary (build quorin_bench_present_loop)" >&2
  exit 2
fi

work="$(mktemp -d)"
xvfb_pid=
cleanup() {
  if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/config/quorin"
# Agreed terms: a fresh data folder would open on them and time the wrong window.
echo "agreement_accepted = 4" >"$work/config/quorin/config.ini"
report="$work/frames.json"
gaps_report="$work/gaps.json"
present_report="$work/present.txt"

# shellcheck source=bench/folder_display.sh
source bench/folder_display.sh
start_own_display

gpu_env=(env DISPLAY="$display" LANG=C.UTF-8 QUORIN_GPU_ADAPTER="${QUORIN_GPU_ADAPTER:-llvmpipe}"
         DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-disabled:}")
"${gpu_env[@]}" HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
  "$binary" "--bench-frames=$frames" "--scenario=$scenario" "--bench-out=$report" "--bench-gaps-out=$gaps_report" \
  ${window_size:+"--window-size=$window_size"}
if [[ -n "${BENCH_P50_VS_PRESENT:-}" ]]; then
  "${gpu_env[@]}" "$present_loop" "${window_size:-1280x800}" "$frames" >"$present_report"
fi

python3 - "$report" "${BENCH_P99_GOAL_MS:-}" "${BENCH_P50_GOAL_MS:-}" "${BENCH_P50_VS_PRESENT:-}" \
  "$present_report" "${BENCH_GAP_GOAL_MS:-}" "$gaps_report" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
gap_figures = json.load(open(sys.argv[7]))
p99_goal, p50_goal, p50_ratio_goal = (float(v) if v else None for v in sys.argv[2:5])
gap_goal = float(sys.argv[6]) if sys.argv[6] else None
stats = report["stats"]
p50, p99 = stats["frame_p50"], stats["frame_p99"]
meta = report["metadata"]
name = "frames_" + report["scenario"].replace("-", "_")
print(f"scenario={report['scenario']} frames={report['frames']} gpu={meta.get('gpu', '?')}")
gap_max = gap_figures["frame_gap_max"]
gaps, totals = gap_figures["gap_ms"], report["total_ms"]
settled_gap = max(gaps[3:], default=0.0)
# What the window spent outside drawing: a gap less the frame before it.
outside = max((gaps[i] - totals[i - 1] for i in range(3, len(gaps))), default=0.0)
print(f"p50_ms={p50:.3f} p99_ms={p99:.3f} max_ms={stats['frame_max']:.3f} stutter={stats['stutter_count']} "
      f"gap_max_ms={gap_max:.3f} gap_max_after_startup_ms={settled_gap:.3f} between_frames_max_ms={outside:.3f}")

def line(work, ours, anchor, subject, goal):
    ratio = ours / anchor if anchor else float("inf")
    met = "yes" if (ours if subject == "ours" else ratio) <= goal else "no"
    print(f"BENCH {work} ours={ours:.3f} anchor={anchor:.3f} ratio={ratio:.3f} goal={subject}<={goal:g} met={met}")

if p99_goal is None and p50_goal is None and p50_ratio_goal is None and gap_goal is None:
    line(f"{name}_p99_vs_p50_ms", p99, p50, "ratio", 2)
if p99_goal is not None:
    line(f"{name}_p99_ms", p99, p99_goal, "ours", p99_goal)
if gap_goal is not None:
    line(f"{name}_gap_max_ms", settled_gap, gap_goal, "ours", gap_goal)
if p50_goal is not None:
    line(f"{name}_p50_ms", p50, p50_goal, "ours", p50_goal)
if p50_ratio_goal is not None:
    fields = dict(f.split("=") for f in open(sys.argv[5]).read().split() if "=" in f)
    bare = float(fields["p50_ms"])
    print(f"present loop p50_ms={bare:.3f} p99_ms={float(fields['p99_ms']):.3f}")
    line(f"{name}_p50_vs_present", p50, bare, "ratio", p50_ratio_goal)
PY
