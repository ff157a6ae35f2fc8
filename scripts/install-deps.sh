#!/usr/bin/env bash
# Installs the Debian packages the project uses, from one list in two groups: what
# building and playing the game needs, and what the tests, benchmarks, fuzzing, the
# uninstaller and the Windows game add to that.
# Usage: scripts/install-deps.sh [play|test]   (as root, or through sudo; test, the
#        default, installs both groups)
set -euo pipefail

play=(
  # build
  build-essential cmake ninja-build pkg-config
  # game
  libsdl2-dev zlib1g-dev
  # asset generator
  libcairo2-dev libfreetype-dev fonts-dejavu-core fonts-dejavu-extra
)
test=(
  # sanitizers and fuzzing
  clang libclang-rt-14-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-utils imagemagick sox ffmpeg libpng-dev
  libgif-dev libstb-dev libsdl2-mixer-dev libavcodec-dev libavformat-dev libavutil-dev
  # the installed game's desktop entry, metainfo and manual page
  desktop-file-utils appstream man-db
  # the uninstaller and the Windows game
  mingw-w64 libz-mingw-w64-dev wine64 nsis
)

case "${1:-test}" in
  play) packages=("${play[@]}") ;;
  test) packages=("${play[@]}" "${test[@]}") ;;
  *) echo "usage: $0 [play|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
