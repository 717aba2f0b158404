#!/usr/bin/env bash
# Frame times while `yes` floods a visible terminal tab at 1280 x 800
# through the frames benchmark. Goal: median frame time under 16 ms.
#
#   bench/frames_terminal_flood.sh [quorin binary] [frames]
#
# Takes DISPLAY_NUM like frames_big_dir.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
SCENARIO=terminal-flood WINDOW_SIZE="${WINDOW_SIZE:-1280x800}" exec bench/frames_big_dir.sh "$@"
