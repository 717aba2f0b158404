#!/usr/bin/env bash
# Enters a folder of 200,000 files over and over at 1280 x 800 through the
# frames benchmark (each time its rows are there, the tab leaves for the
# temp folder and enters it again). The folder is listed and its sort keys
# made on workers while the window keeps drawing: goal, no gap between two
# frame starts over 100 ms.
#
#   bench/frames_enter_big_dir.sh [quorin binary] [frames]
set -euo pipefail
cd "$(dirname "$0")/.."
SCENARIO=enter-big-dir WINDOW_SIZE="${WINDOW_SIZE:-1280x800}" BENCH_GAP_GOAL_MS=100 exec bench/frames_big_dir.sh "$@"
