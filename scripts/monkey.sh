#!/usr/bin/env bash
# The long monkey run: the whole game under AddressSanitizer and UndefinedBehaviorSanitizer,
# played by random input for a million frames or more, over every screen and range, with
# the asset set of the optimised build (made first when it is missing).
#   scripts/monkey.sh [SEEDS [FRAMES_PER_SEED [FIRST_SEED]]]   (default: 8 125000 1)
# RANZER_JOBS limits the build's jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=${1:-8}
frames=${2:-125000}
first=${3:-1}
jobs=${RANZER_JOBS:-$(nproc)}
asset_set=$PWD/build/release/asset-set
if [ ! -f "$asset_set/Target.Rez" ]; then
  # The set comes from the optimised generator, never a sanitized one.
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$jobs" --target ranzer_assets
fi
cmake --preset asan -DRANZER_PREBUILT_ASSETS="$asset_set" >/dev/null
cmake --build --preset asan -j "$jobs" --target ranzer-monkey ranzer_assets
exec build/asan/tools/monkey/ranzer-monkey --game build/asan/game --seed "$first" --seeds "$seeds" \
  --frames "$frames" --everywhere
