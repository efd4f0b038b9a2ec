#!/bin/sh
# CPU per presented frame of café 0 while a day is played (level 45, the balance bot serving at
# full skill: customers at the spots, the stations working), against sprite_floor drawing the
# busiest frame of that day with plain SDL2 calls. Run it on a display; on a machine without one:
#
#   xvfb-run -a -s "-screen 0 1280x720x24" sh bench/windowed_frame/play.sh BUILD [OTHER_BUILD...]
#
# The day is bench_frame_allocations --window (1800 gameplay frames after the first ten seconds,
# drawn as fast as they come): it prints the CPU of its gameplay frames, user and system time of
# every thread of the process (the GL rasteriser's included). BUILD's program records the busiest
# frame's draw list (CAFE_DRAW_LIST) in this run; the floor draws it for 720 and for 120 frames,
# and the difference over the 600 frames between is its figure. The builds are measured round
# after round (RUNS rounds, default 3); the medians are printed with each build's ratio to the
# floor.
set -eu

first=${1:?usage: play.sh BUILD [OTHER_BUILD...]}
runs=${RUNS:-3}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../lib.sh"
floor="$first/bench/sprite_floor"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

day() { "$1/bench/bench_frame_allocations" --window 2>/dev/null | awk '/^CPU a gameplay frame/ { print $5 }'; }
cpu() {
  /usr/bin/time -f "%U %S" -o "$work/time" "$@" >/dev/null 2>&1
  awk '{ printf "%.3f\n", $1 + $2 }' "$work/time"
}

CAFE_DRAW_LIST="$work/list" day "$first" >/dev/null
[ -s "$work/list" ] || { echo "play.sh: $first's day wrote no draw list" >&2; exit 1; }
echo "draw list: $(head -n 1 "$work/list")"

: >"$work/floor"
i=0
for build in "$@"; do : >"$work/game$i"; i=$((i + 1)); done
round=0
while [ "$round" -lt "$runs" ]; do
  long=$(cpu "$floor" "$work/list" 720)
  short=$(cpu "$floor" "$work/list" 120)
  awk -v l="$long" -v s="$short" 'BEGIN { printf "%.2f\n", (l - s) * 1000 / 600 }' >>"$work/floor"
  i=0
  for build in "$@"; do
    day "$build" >>"$work/game$i"
    i=$((i + 1))
  done
  round=$((round + 1))
done

echo "CPU a presented frame of a played day, median of $runs:"
report_against_floor "$work/floor" "$work/game" "" "$@"
