#!/usr/bin/env bash
# Scrolls a folder of 100,000 files through a frames benchmark under Xvfb
# and prints the frame-time p50 and p99 (goal: p99 at most twice p50 on the
# software Vulkan driver).
#
#   bench/frames_big_dir.sh [quorin binary] [frames]
#
# The binary defaults to build/release/quorin. DISPLAY_NUM picks the Xvfb
# display (default: a free one found by xvfb-run). SCENARIO picks another
# scenario of the frames benchmark (default big-dir), WINDOW_SIZE the window's
# size as WIDTHxHEIGHT (default: the program's own). The scenario's folder is
# made on the first run in the user's private temporary folder and reused.
# With BENCH_P50_VS_PRESENT set (a ratio), the bare present loop
# (quorin_bench_present_loop beside the binary's build, bench/) runs at the
# same size on the same display right after, and the frame-time p50 is held
# against its p50 times that ratio.
set -euo pipefail
cd "$(dirname "$0")/.."
binary="${1:-build/release/quorin}"
frames="${2:-300}"
scenario="${SCENARIO:-big-dir}"
window_size="${WINDOW_SIZE:-}"
[[ -x "$binary" ]] || { echo "no binary at $binary (build the release preset first)" >&2; exit 2; }
if [[ -n "${BENCH_P50_VS_PRESENT:-}" && ! -x "$(dirname "$binary")/bench/quorin_bench_present_loop" ]]; then
  echo "no present loop beside $binary (build quorin_bench_present_loop)" >&2
  exit 2
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/config/quorin"
# Agreed terms: a fresh data folder would open on them and time the wrong window.
echo "agreement_accepted = 4" >"$work/config/quorin/config.ini"
report="$work/frames.json"
present_report="$work/present.txt"
present_loop="$(dirname "$binary")/bench/quorin_bench_present_loop"

run() {
  HOME="$work/home" XDG_CONFIG_HOME="$work/config" LANG=C.UTF-8 QUORIN_GPU_ADAPTER="${QUORIN_GPU_ADAPTER:-llvmpipe}" \
    "$binary" "--bench-frames=$frames" "--scenario=$scenario" "--bench-out=$report" \
    ${window_size:+"--window-size=$window_size"}
  if [[ -n "${BENCH_P50_VS_PRESENT:-}" ]]; then
    LANG=C.UTF-8 QUORIN_GPU_ADAPTER="${QUORIN_GPU_ADAPTER:-llvmpipe}" \
      "$present_loop" "${window_size:-1280x800}" "$frames" >"$present_report"
  fi
}

if [[ -n "${DISPLAY_NUM:-}" ]]; then
  Xvfb ":$DISPLAY_NUM" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
  sleep 1
  DISPLAY=":$DISPLAY_NUM" run
else
  export -f run
  export binary frames report work scenario window_size present_report present_loop
  xvfb-run -a -s '-screen 0 1280x800x24' bash -c run
fi

python3 - "$report" "${BENCH_P99_GOAL_MS:-}" "${BENCH_P50_VS_PRESENT:-}" "$present_report" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
p99_goal = float(sys.argv[2]) if sys.argv[2] else None
p50_ratio_goal = float(sys.argv[3]) if sys.argv[3] else None
stats = report["stats"]
p50, p99 = stats["frame_p50"], stats["frame_p99"]
meta = report["metadata"]
print(f"scenario={report['scenario']} frames={report['frames']} gpu={meta.get('gpu', '?')}")
print(f"p50_ms={p50:.3f} p99_ms={p99:.3f} max_ms={stats['frame_max']:.3f} stutter={stats['stutter_count']}")
verdict = "met" if p99 <= 2 * p50 else "missed"
print(f"goal p99 <= 2 x p50: {verdict} (ratio {p99 / p50 if p50 else float('inf'):.2f})")
if p99_goal is None:
    ratio = p99 / p50 if p50 else float("inf")
    print(f"BENCH frames_big_dir_p99_vs_p50_ms ours={p99:.3f} anchor={p50:.3f} ratio={ratio:.2f} goal=ratio<=2 "
          f"met={'yes' if p99 <= 2 * p50 else 'no'}")
else:
    ratio = p99 / p99_goal
    met = "yes" if ratio <= 1.0 else "no"
    print(f"BENCH frames_{report['scenario'].replace('-', '_')}_p99 ours={p99:.3f} anchor={p99_goal:g} "
          f"ratio={ratio:.3f} goal=1.0 met={met}")
if p50_ratio_goal is not None:
    fields = dict(f.split("=") for f in open(sys.argv[4]).read().split() if "=" in f)
    bare = float(fields["p50_ms"])
    ratio = p50 / bare if bare else float("inf")
    print(f"present loop p50_ms={bare:.3f} p99_ms={float(fields['p99_ms']):.3f}")
    print(f"BENCH frames_{report['scenario'].replace('-', '_')}_p50_vs_present ours={p50:.3f} anchor={bare:.3f} "
          f"ratio={ratio:.3f} goal=ratio<={p50_ratio_goal:g} met={'yes' if ratio <= p50_ratio_goal else 'no'}")
PY
