#!/usr/bin/env bash
# Installs every Debian package the build, the game, the tests and the benchmarks use.
# Usage: scripts/install-deps.sh            (as root, or through sudo)
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  # game
  libsdl2-dev zlib1g-dev libpng-dev
  # asset generator
  libcairo2-dev libfreetype-dev fonts-dejavu-core
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-utils imagemagick sox ffmpeg
  libgif-dev libstb-dev libsdl2-mixer-dev libavcodec-dev libavformat-dev libavutil-dev
  # the uninstaller
  mingw-w64 wine64
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
