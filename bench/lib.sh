# Shell functions the benchmark scripts share (sourced: . "$here/../lib.sh").

# cafe0_assets ASSETS DIR: makes DIR a copy of the assets folder ASSETS in which café 0 is the
# menu scene (scenes/Main.json is scenes/RestaurantS.json), the rest linked, not copied.
cafe0_assets() {
  mkdir "$2"
  for entry in "$1"/*; do
    [ "$(basename "$entry")" = scenes ] || ln -s "$entry" "$2/"
  done
  cp -r "$1/scenes" "$2/scenes"
  cp "$1/scenes/RestaurantS.json" "$2/scenes/Main.json"
}

# median < numbers: the median, two decimals.
median() { sort -n | awk '{ v[NR] = $1 } END { printf "%.2f", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# report_against_floor FLOOR_FILE GAME_FILE_PREFIX LABEL BUILD...: the floor's median and each
# build's median (from GAME_FILE_PREFIX0, 1, ...) with its ratio to the floor, the runs beside.
report_against_floor() {
  floor_file=$1 prefix=$2 label=$3
  shift 3
  floor_ms=$(median <"$floor_file")
  echo "  sprite_floor:  $floor_ms ms   (runs: $(tr '\n' ' ' <"$floor_file"))"
  i=0
  for build in "$@"; do
    ms=$(median <"$prefix$i")
    ratio=$(awk -v g="$ms" -v f="$floor_ms" 'BEGIN { printf "%.2f", g / f }')
    echo "  $label$build:  $ms ms = ${ratio}x the floor   (runs: $(tr '\n' ' ' <"$prefix$i"))"
    i=$((i + 1))
  done
}
