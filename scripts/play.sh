#!/usr/bin/env bash
# Installs what playing needs and is missing, builds the game with its generated assets,
# and starts it in its own folder, where it keeps its settings and its log.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play
cmake --preset game >/dev/null
cmake --build --preset game
cd build/game/game
exec ./Ranzer
