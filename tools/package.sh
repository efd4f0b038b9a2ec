#!/usr/bin/env bash
# Builds the release package: a Release build of the game, installed into a folder and packed as
# cafe-VERSION-linux-x86_64.tar.gz. Unpacked anywhere, bin/cafe runs from any folder.
#
#   tools/package.sh [--out DIR] [--size]
#     --out DIR   where the tarball goes (default: build/)
#     --size      also print the package's size, packed and unpacked (it must stay under 10 MiB)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out="$root/build"
size=false
while (($#)); do
  case "$1" in
    --out) out=$(mkdir -p "$2" && cd "$2" && pwd); shift 2 ;;
    --size) size=true; shift ;;
    *) echo "package.sh: unknown option $1 (--out DIR, --size)" >&2; exit 2 ;;
  esac
done

version=$(sed -n 's/.*kCafeVersion = "\(.*\)";/\1/p' src/data/GameVersion.h)
name="cafe-$version-linux-x86_64"
release="$root/build-release"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

tools/setup.sh >/dev/null
cmake -S . -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$release" --target cafe
cmake --install "$release" --prefix "$stage/$name" --strip >/dev/null
tar -C "$stage" -czf "$out/$name.tar.gz" "$name"
echo "package.sh: $out/$name.tar.gz"
if $size; then
  packed=$(stat -c %s "$out/$name.tar.gz")
  unpacked=$(du -sb "$stage/$name" | cut -f1)
  echo "package.sh: $packed bytes packed ($((packed / 1024)) KiB), $unpacked bytes unpacked ($((unpacked / 1024)) KiB)"
  limit=$((10 * 1024 * 1024))
  if ((unpacked >= limit)); then
    echo "package.sh: the package is over 10 MiB unpacked" >&2
    exit 1
  fi
fi
