#!/bin/sh
# The game program run headless twice against one data folder, as a player would start it twice.
set -eu
cafe="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$cafe" --headless --frames 30 --data-dir "$dir" 2>"$dir/log1"
grep -q '"PATH_VERSION": 3' "$dir/prefs.json"
grep -q '"PlayerData": "{\\"Restaurants\\":\[{\\"IsOpen\\":true' "$dir/prefs.json"

# The second run reads what the first one stored: no error, and the record is kept.
cp "$dir/prefs.json" "$dir/first.json"
"$cafe" --headless --frames 30 --data-dir "$dir" 2>"$dir/log2"
if grep -q '^error:' "$dir/log2"; then cat "$dir/log2"; exit 1; fi
grep -q '\\"Coins\\":100' "$dir/prefs.json"

# --help lists the options and exits 0; a language the assets lack is refused.
"$cafe" --help >"$dir/help"
grep -q -- '--screenshot FILE' "$dir/help"
if "$cafe" --headless --lang Klingon --data-dir "$dir/other" 2>/dev/null; then exit 1; else [ $? -eq 2 ]; fi
[ ! -e "$dir/other/prefs.json" ]

# A bad command line is refused with exit code 2.
if "$cafe" --headless --frames nope 2>/dev/null; then exit 1; fi
"$cafe" --headless --frames nope 2>/dev/null || [ $? -eq 2 ]
echo ok
