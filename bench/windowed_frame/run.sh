#!/bin/sh
# CPU per presented frame of the game in café 0 against sprite_floor (the same quads drawn with
# plain SDL2 calls), in one go. Run it on a display; on a machine without one:
#
#   xvfb-run -a -s "-screen 0 1280x720x24" sh bench/windowed_frame/run.sh BUILD [OTHER_BUILD...]
#
# BUILD's sprite_floor is the yardstick; the game of every build given is measured beside it,
# round after round (RUNS rounds, default 5), and the medians are printed with each game's ratio
# to the floor. The draw list is the busiest frame of café 0 as BUILD's game records it
# (CAFE_DRAW_LIST) in this run, or the file in DRAW_LIST when that is set.
#
# CPU is user + system time of the whole process (every thread, the GL rasteriser's included).
# A frame's figure is the difference between a run of LONG frames (default 720) and one of
# SHORT frames (default 120), over LONG - SHORT: start-up, the first frames that decode the
# pictures and the closing cancel out, and what is left is the steady frames. The floor is
# measured the same way. Frames are paced at 60 a second in both.
set -eu

first=${1:?usage: run.sh BUILD [OTHER_BUILD...]}
runs=${RUNS:-5}
short=${SHORT:-120}
long=${LONG:-720}
size=${SIZE:-1280x720}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../lib.sh"
assets=$(cd "$here/../../assets" && pwd)
floor="$first/bench/sprite_floor"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Café 0 as the menu scene: the real assets, with scenes/Main.json replaced by RestaurantS.json.
cafe0_assets "$assets" "$work/cafe0"

# Seconds of CPU (user + system) of a command, its output dropped.
cpu() {
  /usr/bin/time -f "%U %S" -o "$work/time" "$@" >/dev/null 2>&1
  awk '{ printf "%.3f\n", $1 + $2 }' "$work/time"
}

# The game of BUILD in café 0 for FRAMES frames, with a fresh saved game: cpu_game BUILD FRAMES [VAR=VALUE...]
cpu_game() {
  build=$1 frames=$2
  shift 2
  rm -rf "$work/data"
  cpu env "$@" "$build/src/app/cafe" --window "$size" --data-dir "$work/data" --assets "$work/cafe0" \
    --frames "$frames"
}

if [ -n "${DRAW_LIST:-}" ]; then
  cp "$DRAW_LIST" "$work/list"
else
  cpu_game "$first" "$long" CAFE_DRAW_LIST="$work/list" >/dev/null
  [ -s "$work/list" ] || { echo "run.sh: $first/src/app/cafe wrote no draw list" >&2; exit 1; }
fi
echo "draw list: $(head -n 1 "$work/list")"

# ms a frame from the CPU of the long and the short run.
per_frame() { awk -v l="$1" -v s="$2" -v n=$((long - short)) 'BEGIN { printf "%.2f\n", (l - s) * 1000 / n }'; }

: >"$work/floor"
i=0
for build in "$@"; do : >"$work/game$i"; i=$((i + 1)); done
round=0
while [ "$round" -lt "$runs" ]; do
  per_frame "$(cpu "$floor" "$work/list" "$long")" "$(cpu "$floor" "$work/list" "$short")" >>"$work/floor"
  i=0
  for build in "$@"; do
    per_frame "$(cpu_game "$build" "$long")" "$(cpu_game "$build" "$short")" >>"$work/game$i"
    i=$((i + 1))
  done
  round=$((round + 1))
done

echo "CPU a presented frame, median of $runs (frames $short to $long, $size):"
report_against_floor "$work/floor" "$work/game" "cafe " "$@"
