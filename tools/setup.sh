#!/usr/bin/env bash
# Installs everything the project needs on a fresh Debian machine.
# Debian packages that are missing come from apt-get (through sudo when not root).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  # the scene script and the asset checks; the balance chart (tools/balance_chart.py)
  python3 python3-matplotlib
  nlohmann-json3-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # the window, pictures, text and sound; the game's fonts; a display for the render test
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  fonts-comfortaa fonts-dejavu-core
  xvfb xauth
)

# npm fetches the pictures below; Debian's nodejs and npm when the machine has no npm.
if ! command -v npm >/dev/null 2>&1; then packages+=(nodejs npm); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

# The pictures: the Twemoji SVGs, pinned, into build/art of the source tree (never committed).
art="$(cd "$(dirname "$0")/.." && pwd)/build/art"
if [ ! -d "$art/node_modules/@twemoji/svg" ]; then
  echo "setup: installing the Twemoji pictures into $art"
  npm install --prefix "$art" --no-audit --no-fund @twemoji/svg@15.0.0
fi
