#!/usr/bin/env bash
# Names every #include in src/ that points up the game's layers (README, Layout): a folder may
# include its own folder and the folders below it. The layers, bottom to top, are read from
# cmake/CafeLibrary.cmake, the list the build compiles each library against.
# Usage: tools/check_layers.sh [SRC_DIR]   exit 1 with one line per upward include.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
src="${1:-$root/src}"
layers=$(sed -n '/^set(CAFE_LAYERS/,/)/p' "$root/cmake/CafeLibrary.cmake" |
         sed -e 's/set(CAFE_LAYERS//' -e 's/)//' | tr -s ' \n' ' ')
declare -A rank
i=0
for layer in $layers; do rank[$layer]=$i; i=$((i + 1)); done

found=0
while IFS= read -r line; do
  file="${line%%:*}"
  rest="${line#*:}"
  number="${rest%%:*}"
  target=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$rest")
  from=$(sed -E "s#^$src/([^/]+)/.*#\1#" <<<"$file")
  [[ -v rank[$from] && -v rank[$target] ]] || continue
  # The window backend below platform/sdl/ belongs to the program (app), never to a game folder.
  if [[ $from != platform && $from != app && $rest == *'"platform/sdl/'* ]]; then
    echo "${file#$root/}:$number: $from includes the window backend: ${rest#*#include }"
    found=$((found + 1))
  elif ((rank[$target] > rank[$from])); then
    echo "${file#$root/}:$number: $from includes $target, a layer above it: ${rest#*#include }"
    found=$((found + 1))
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include "[^/"]+/' "$src" --include='*.h' --include='*.cpp')

if ((found > 0)); then
  echo "check_layers: $found include(s) point up the layers" >&2
  exit 1
fi
echo "check_layers: every include points down or sideways"
