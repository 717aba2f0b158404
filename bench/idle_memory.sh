#!/usr/bin/env bash
# Idle memory of the release build with one window on a folder of 1,000
# files, under a virtual X server with the software Vulkan driver.
#
#   bench/idle_memory.sh [quorin binary] [runs]
#
# Each run starts the program normally, waits until its window is on screen,
# leaves it alone for 3 s and reads /proc/<pid>/smaps_rollup: the resident
# size (RSS) and the proportional size (PSS, where pages shared with other
# processes count by their share). The median of the runs counts. Besides
# the result lines it prints the largest mappings of the last run and the
# share of the software driver (its compiler and the driver itself), which
# a hardware driver replaces with its own.
#
# The goal is 60 MB resident, given also without the software driver's
# share (its shader compiler alone keeps about 54 MB here); the anchor is a fixed figure, not measured
# here: 27 MB, once measured on the reference machine for a light desktop
# file manager idle on the same folder. Prints `BENCH` lines (scripts/bench).
set -euo pipefail
cd "$(dirname "$0")/.."
binary="${1:-build/release/quorin}"
runs="${2:-3}"
[[ -x "$binary" ]] || { echo "no binary at $binary (build the release preset first)" >&2; exit 2; }
anchor_mb=27
goal_mb=60

work="$(mktemp -d)"
xvfb_pid=
app_pid=
stop_app() {
  [[ -z "$app_pid" ]] && return
  kill "$app_pid" 2>/dev/null || true
  for _ in $(seq 1 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}
cleanup() {
  stop_app
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=bench/folder_display.sh
source "$(dirname "$0")/folder_display.sh"
start_folder_display

for i in $(seq 1 "$runs"); do
  # Started directly, so $! is the program itself.
  env DISPLAY="$display" HOME="$work/home" XDG_CONFIG_HOME="$work/config" LANG=C.UTF-8 \
    DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-disabled:}" "$binary" "$work/folder" >/dev/null 2>"$work/run-$i.log" &
  app_pid=$!
  shown=no
  for _ in $(seq 1 100); do
    if DISPLAY="$display" xdotool search --onlyvisible --pid "$app_pid" >/dev/null 2>&1; then shown=yes; break; fi
    sleep 0.1
  done
  [[ $shown == yes ]] || { cat "$work/run-$i.log" >&2; echo "the window did not come up" >&2; exit 1; }
  sleep 3
  cp "/proc/$app_pid/smaps_rollup" "$work/rollup-$i"
  cp "/proc/$app_pid/smaps" "$work/smaps-$i"
  stop_app
done

python3 - "$work" "$runs" "$anchor_mb" "$goal_mb" <<'PY'
import collections, re, statistics, sys
work, runs, anchor, goal = sys.argv[1], int(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4])

def rollup(i):
    fields = {}
    for line in open(f"{work}/rollup-{i}"):
        m = re.match(r"^(\w+):\s+(\d+) kB", line)
        if m:
            fields[m.group(1)] = int(m.group(2)) / 1024
    return fields

def mappings(i):
    rss, pss = collections.Counter(), collections.Counter()
    name = None
    for line in open(f"{work}/smaps-{i}"):
        if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
            parts = line.split()
            name = parts[5] if len(parts) > 5 else "[anon]"
        elif line.startswith("Rss:"):
            rss[name] += int(line.split()[1]) / 1024
        elif line.startswith("Pss:"):
            pss[name] += int(line.split()[1]) / 1024
    return rss, pss

rolls = [rollup(i) for i in range(1, runs + 1)]
rss = statistics.median(r["Rss"] for r in rolls)
pss = statistics.median(r["Pss"] for r in rolls)
print(f"idle: RSS median {rss:.1f} MB, PSS median {pss:.1f} MB "
      f"(PSS anonymous {statistics.median(r['Pss_Anon'] for r in rolls):.1f} MB, "
      f"files {statistics.median(r['Pss_File'] for r in rolls):.1f} MB)")
last_rss, last_pss = mappings(runs)
print("largest mappings of the last run (RSS / PSS, MB):")
for name, value in last_rss.most_common(12):
    print(f"  {value:7.1f} {last_pss[name]:7.1f}  {name}")
driver = [n for n in last_rss if re.search(r"libLLVM|libvulkan_lvp", n)]
print(f"software driver (compiler and driver): RSS {sum(last_rss[n] for n in driver):.1f} MB, "
      f"PSS {sum(last_pss[n] for n in driver):.1f} MB")
def line(work_name, ours):
    print(f"BENCH {work_name} ours={ours:.1f} anchor={anchor:.1f} ratio={ours / anchor:.2f} "
          f"goal=ours<={goal:g} met={'yes' if ours <= goal else 'no'}")
line("idle_rss_mb", rss)
line("idle_pss_mb", pss)
# The same figure less the software driver's share (in the last run): what
# the program itself keeps, which is what a machine with a GPU driver sees
# of it besides that driver's own memory.
line("idle_rss_without_software_driver_mb", rss - sum(last_rss[n] for n in driver))
PY
