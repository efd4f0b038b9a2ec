#!/bin/sh
# Plays one scenario file headless: run_scenario.sh CAFE FILE. It runs in a scratch folder, so
# the dumps it writes land there.
#
# A scenario passes with exit code 0 and no error line in the log. One beside a NAME.expected
# file must end otherwise: the file's first line is the exit code, its second the one
# "scenario:" line the run must print ({file} stands for the scenario's path).
set -u
cafe="$1"
file="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1

"$cafe" --headless --scenario "$file" >"$dir/out" 2>"$dir/err"
code=$?
cat "$dir/out"

expected="${file%.json}.expected"
if [ -f "$expected" ]; then
  want_code=$(sed -n 1p "$expected")
  want_line=$(sed -n 2p "$expected" | awk -v file="$file" '{ gsub(/\{file\}/, file); print }')
  lines=$(grep -c '^scenario:' "$dir/err")
  if [ "$code" -ne "$want_code" ] || [ "$lines" -ne 1 ] || ! grep -Fxq -- "$want_line" "$dir/err"; then
    cat "$dir/err"
    echo "expected exit code $want_code and the one line: $want_line"
    echo "got exit code $code"
    exit 1
  fi
  echo "failed as expected: $want_line"
  exit 0
fi

if [ "$code" -ne 0 ] || grep -q '^error: ' "$dir/err"; then
  cat "$dir/err"
  echo "exit code $code"
  exit 1
fi
