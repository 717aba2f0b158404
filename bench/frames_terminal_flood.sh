#!/usr/bin/env bash
# Frame times while `yes` floods a visible terminal tab at 1280 x 800
# through the frames benchmark. Goal on the software Vulkan driver: median
# frame time at most 12 ms.
#
#   bench/frames_terminal_flood.sh [quorin binary] [frames]
set -euo pipefail
cd "$(dirname "$0")/.."
SCENARIO=terminal-flood WINDOW_SIZE="${WINDOW_SIZE:-1280x800}" BENCH_P50_GOAL_MS=12 exec bench/frames_big_dir.sh "$@"
