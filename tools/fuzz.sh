#!/usr/bin/env bash
# Fuzzes one reader for real: builds its harness (tests/fuzz/TARGET.cpp) with clang 14,
# libFuzzer, ASan and UBSan in build-fuzz/, and runs it for SECONDS (default 60).
#
#   tools/fuzz.sh prefs 60
#   tools/fuzz.sh all 60        # every harness in turn
#
# Targets: prefs, progress, dictionary, config, scene, prefab, scenario. The fuzzer starts from
# the harness's seeds (its corpus folder, its regression inputs and the real files it names) and
# keeps what it learns in build-fuzz/corpus/TARGET. An input that crashes the harness or breaks
# one of its checks is written to build-fuzz/findings/TARGET/; once mended, copy it (renamed to
# say what it is) into tests/fuzz/regressions/TARGET/, where ctest runs it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
targets=(prefs progress dictionary config scene prefab scenario)
target=${1:?usage: tools/fuzz.sh TARGET|all [SECONDS]}
seconds=${2:-60}
build="$root/build-fuzz"

if [[ "$target" == all ]]; then
  for t in "${targets[@]}"; do "$0" "$t" "$seconds"; done
  exit 0
fi
if [[ ! " ${targets[*]} " =~ " $target " ]]; then
  echo "tools/fuzz.sh: no harness '$target' (the harnesses: ${targets[*]})" >&2
  exit 2
fi
if ! command -v clang++-14 >/dev/null || [[ ! -d /usr/lib/llvm-14/lib/clang ]]; then
  echo "tools/fuzz.sh: needs clang-14 and libclang-rt-14-dev (apt-get install clang-14 libclang-rt-14-dev)" >&2
  exit 2
fi

# UBSan's "function" check is left out: with libFuzzer's coverage, clang 14 cannot emit it for
# the coroutines of the routines ("Cannot represent a difference across sections").
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCAFE_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j4 --target "fuzz_$target"

# libFuzzer takes folders only (a file among its arguments makes it run just those files): the
# seeds are gathered into one folder.
seeds="$build/seeds/$target"
rm -rf "$seeds"
mkdir -p "$seeds" "$build/corpus/$target" "$build/findings/$target"
while IFS= read -r input; do
  [[ -z "$input" || ! -e "$input" ]] && continue
  if [[ -d "$input" ]]; then
    find "$input" -type f -exec cp -t "$seeds" --backup=numbered {} +
  else
    cp --backup=numbered "$input" "$seeds/"
  fi
done < "$build/tests/fuzz/fuzz_$target.seeds"

# Harnesses write scratch files for every input: in memory when the machine allows.
if [[ -d /dev/shm && -w /dev/shm ]]; then export TMPDIR=/dev/shm; fi
# Leak checks cost more than half the speed and have found nothing so far: ASAN_OPTIONS=detect_leaks=1
# turns them on.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
"$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$build/findings/$target/" \
  "$build/corpus/$target" "$seeds"
