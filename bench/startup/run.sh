#!/bin/sh
# Start-up time and peak memory of the game against bare_window (a bare SDL2 program presenting
# one 1280x720 frame). Run it on a display; on a machine without one:
#
#   xvfb-run -a -s "-screen 0 1280x720x24" sh bench/startup/run.sh <build folder> [runs] [<other build folder>]
#
# With another build folder (say, a build of an older tree), its `cafe` is timed too, in the same
# loop, one run of each program after the other, so that both see the same machine.
#
# Needs `convert FILE.png ppm:-` (ImageMagick, or any stand-in that decodes a PNG to PPM), od and
# /usr/bin/time; uses hyperfine when it is installed, and always a loop of `date +%s%N`.
set -eu

build=${1:?usage: run.sh <build folder> [runs] [<other build folder>]}
runs=${2:-20}
other=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../lib.sh"
assets=$(cd "$here/../../assets" && pwd)
cafe="$build/src/app/cafe"
bare="$build/bench/bare_window"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Café 0 as the menu scene: the real assets, with scenes/Main.json replaced by RestaurantS.json.
cafe0_assets "$assets" "$work/cafe0"

game() { "$cafe" --window 1280x720 --data-dir "$work/data" "$@" 2>/dev/null; }

# The start scene draws only its camera's background (one colour); the first frame with more is
# the menu's ("Main").
main_frames=0
for n in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
  game --frames "$n" --screenshot "$work/shot.png"
  colours=$(convert "$work/shot.png" ppm:- | tail -c $((1280 * 720 * 3)) | od -An -tx1 -v -w3 | uniq | head -n 2 | wc -l)
  if [ "$colours" -gt 1 ]; then main_frames=$n; break; fi
done
[ "$main_frames" -gt 0 ] || { echo "run.sh: the menu never showed in 20 frames" >&2; exit 1; }
echo "first frame of Main: --frames $main_frames"

# Wall time of `runs` rounds of the commands (one string each, run by sh, with $round set to the
# round's number), one after the other in every round; then, for each, its median, mean, min and
# max in ms.
wall() {
  : >"$work/times"
  round=0
  while [ "$round" -lt "$runs" ]; do
    for command in "$@"; do
      start=$(date +%s%N)
      round=$round sh -c "$command" >/dev/null 2>&1
      end=$(date +%s%N)
      printf '%s\t%s\n' "$command" $(((end - start) / 1000)) >>"$work/times"
    done
    round=$((round + 1))
  done
  for command in "$@"; do
    awk -F '\t' -v c="$command" '$1 == c { print $2 }' "$work/times" | sort -n | awk -v c="$command" '
      { t[NR] = $1; sum += $1 }
      END { m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2;
            printf "median %7.1f ms, mean %7.1f, min %7.1f, max %7.1f (%d runs)  %s\n",
                   m / 1000, sum / NR / 1000, t[1] / 1000, t[NR] / 1000, NR, c }'
  done
}

echo "== start-up: process start to exit after the first presented frame"
# The picture cache is warm after the search for the menu's frame above, as after any earlier
# start; a first start rasterises every picture (a data folder of its own each round).
main="--window 1280x720 --frames $main_frames"
set -- "$bare 1280x720" "$cafe $main --data-dir $work/data" "$cafe $main --data-dir $work/first.\$round"
[ -z "$other" ] || set -- "$@" "$other/src/app/cafe $main --data-dir $work/other-data"
wall "$@"
echo "bare_window's own figure: $("$bare" 1280x720)"
if command -v hyperfine >/dev/null; then
  hyperfine -N --warmup 3 --runs "$runs" "$bare 1280x720" "$cafe $main --data-dir $work/data"
else
  echo "(hyperfine is not installed: the figures above are the date +%s%N loop only)"
fi

echo "== peak resident memory over 600 frames (10 s at 60 frames per second)"
peak() { /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ { print $2 " kB" }'; }
echo "bare_window 1280x720 10:               $(peak "$bare" 1280x720 10)"
echo "cafe --frames 600, café 0:             $(peak "$cafe" --window 1280x720 --data-dir "$work/data" --assets "$work/cafe0" --frames 600)"
[ -z "$other" ] ||
  echo "other cafe --frames 600, café 0:       $(peak "$other/src/app/cafe" --window 1280x720 --data-dir "$work/other-data" --assets "$work/cafe0" --frames 600)"

echo "== frame time in café 0"
# The game measures the work of each frame itself (without the pacer's wait).
game --assets "$work/cafe0" --frames 600 --frame-stats
[ -z "$other" ] || { printf 'other: '; "$other/src/app/cafe" --window 1280x720 --data-dir "$work/other-data" \
  --assets "$work/cafe0" --frames 600 --frame-stats 2>/dev/null; }
