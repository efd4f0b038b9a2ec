#!/usr/bin/env bash
# Builds the game with AddressSanitizer and UndefinedBehaviorSanitizer (the CMake build type
# "Sanitize") in build-sanitize/, then runs the unit tests (the GoogleTest programs and the fuzz
# harnesses over their seeds and regression inputs) and 200 days of the balance bot. Any report of
# either sanitizer fails the run. Not part of the normal test command: it takes a while (the
# README says how long).
#
#   tools/sanitize.sh            # build, unit tests, 200 bot days
#   tools/sanitize.sh 50         # ... with 50 bot days
set -euo pipefail
cd "$(dirname "$0")/.."
days=${1:-200}
build=build-sanitize
start=$(date +%s)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize >/dev/null
cmake --build "$build" -j4
built=$(date +%s)

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
# A failing test does not stop the run: the bot days may find more.
failed=0
ctest --test-dir "$build" --output-on-failure -j2 \
  -R '^(test_(platform|core|data|kitchen|day|tutorials|audio|app)|fuzz\..*)$' || failed=1
tested=$(date +%s)

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
code=0
"$build/src/app/cafe" --headless --bot --days "$days" --data-dir "$data" >"$data/days.jsonl" 2>"$data/log" || code=$?
played=$(wc -l <"$data/days.jsonl")
if [[ "$code" -ne 0 || "$played" -ne "$days" ]]; then
  echo "sanitize: the bot ended with exit code $code after $played of $days days" >&2
  grep -A30 -m1 -E 'ERROR: AddressSanitizer|runtime error:' "$data/log" >&2 || tail -5 "$data/log" >&2
  failed=1
fi
done=$(date +%s)
times="build $((built - start)) s, unit tests $((tested - built)) s, $days bot days $((done - tested)) s"
if [[ "$failed" -ne 0 ]]; then
  echo "sanitize: FAILED (see above); $times" >&2
  exit 1
fi
echo "sanitize: passed; $times"
