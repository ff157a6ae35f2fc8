#!/usr/bin/env bash
# Installs what is missing, builds the game with its generated assets, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset game >/dev/null
cmake --build --preset game
exec build/game/game/Ranzer
