#!/usr/bin/env bash
# Holds Down in a folder of 100,000 files at 1280 x 800 through the frames
# benchmark: every frame moves the cursor one row, so after the first
# screenful the list scrolls a row a frame. Goals on the software Vulkan
# driver: frame-time p99 at most 16 ms, and p50 at most 1.5 times the p50 of
# a bare present loop at the same size (quorin_bench_present_loop, built in
# the binary's build).
#
#   bench/frames_hold_down.sh [quorin binary] [frames]
set -euo pipefail
cd "$(dirname "$0")/.."
SCENARIO=hold-down WINDOW_SIZE="${WINDOW_SIZE:-1280x800}" BENCH_P99_GOAL_MS=16 BENCH_P50_VS_PRESENT=1.5 exec bench/frames_big_dir.sh "$@"
