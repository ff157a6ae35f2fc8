#!/usr/bin/env bash
# The long monkey run: the whole game under AddressSanitizer and UndefinedBehaviorSanitizer,
# played by random input for a million frames or more, over every screen and range. Uses
# the optimised build's asset set when there is one, so the set is not generated again.
#   scripts/monkey.sh [SEEDS [FRAMES_PER_SEED [FIRST_SEED]]]   (default: 8 125000 1)
# RANZER_JOBS limits the build's jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=${1:-8}
frames=${2:-125000}
first=${3:-1}
asset_set=$PWD/build/release/asset-set
prebuilt=
[ -f "$asset_set/Target.Rez" ] && prebuilt=$asset_set
cmake --preset asan -DRANZER_PREBUILT_ASSETS="$prebuilt" >/dev/null
cmake --build --preset asan -j "${RANZER_JOBS:-$(nproc)}" --target ranzer-monkey ranzer_assets
exec build/asan/tools/monkey/ranzer-monkey --game build/asan/game --seed "$first" --seeds "$seeds" \
  --frames "$frames" --everywhere
