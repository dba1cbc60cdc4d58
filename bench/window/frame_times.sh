#!/usr/bin/env bash
# The window's frame time at 1920x1080 with the apartment in view, under Xvfb (Mesa's software GL):
# for each view, veska --window --lockstep runs to 4 s of game time and times the frames from 1.5 s
# on (--frame-stats), printing their median and 95th percentile; a second run splits them into
# their stages (--split-stages). A PNG of each view is left beside the logs.
#   bench/window/frame_times.sh [BUILD_DIR [OUT_DIR]]    (LP_NUM_THREADS is passed on to Mesa)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
out="${2:-$build/frame_times}"
veska="$build/app/veska"
mkdir -p "$out/levels"
# The workstations stand past a door that opens later in the game: a copy of the apartment starts
# the player before the uniform workstation instead of in the bed (the level keeps its name).
player='"location": [-600, -300, 97], "rotation": [0, 0, 0]'
grep -qF "$player" "$root/content/levels/Apartment_PERSISTENT.json" || { echo "frame_times.sh: the apartment's player start moved" >&2; exit 1; }
sed "s/${player//[/\\[}/\"location\": [-150, 370, 97], \"rotation\": [0, 90, 0]/" \
  "$root/content/levels/Apartment_PERSISTENT.json" > "$out/levels/Apartment_PERSISTENT.json"
echo "LP_NUM_THREADS=${LP_NUM_THREADS:-(all cores)}, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
for view in bedroom exchange workstation; do
  level=Apartment_PERSISTENT
  [ "$view" = workstation ] && level="$out/levels/Apartment_PERSISTENT.json"
  echo "== $view"
  # Frames as they run, then split into their stages (each finished before the next).
  for split in "" --split-stages; do
    xvfb-run -a -s "-screen 0 1920x1080x24" "$veska" --window --lockstep --silent --window-size 1920x1080 \
      --level "$level" --play "$root/bench/window/$view.play" --until 4 --frame-stats 1.5 $split \
      --screenshot "1.4:$out/$view.png" --log "$out/$view.log" 2>&1 | grep -v '^veska --window: no sound' || true
  done
done
