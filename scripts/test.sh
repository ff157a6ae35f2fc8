#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the optimised build
# (unit, integration, end-to-end and uninstaller tests), whose generator makes the asset
# set once for the whole run; the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer with that asset set; the threaded tests under
# ThreadSanitizer; and a short run of every fuzz target from its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
jobs=$(nproc)
fuzz_seconds=${RANZER_FUZZ_SECONDS:-20}
asset_set=$PWD/build/release/asset-set

step() { printf '\n==== %s\n' "$*"; }

step "optimised build: the asset set"
# Review sheets are for looking at the art, not for testing it.
cmake --preset release -DRANZER_PREBUILT_ASSETS= -DRANZER_ASSET_REVIEW=OFF >/dev/null
started=$SECONDS
cmake --build --preset release -j "$jobs" --target ranzer_assets
echo "asset set built and generated in $((SECONDS - started)) s"
step "optimised build: everything"
cmake --build --preset release -j "$jobs"
step "optimised build: all tests"
ctest --preset release -j "$jobs" --timeout 900

step "sanitizers: build, with the optimised build's asset set"
cmake --preset asan -DRANZER_PREBUILT_ASSETS="$asset_set" >/dev/null
cmake --build --preset asan -j "$jobs"
step "sanitizers: tests"
ctest --preset asan -j "$jobs" --timeout 900

step "thread sanitizer: threaded tests"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs"
ctest --preset tsan -j "$jobs" -L threads --no-tests=error

step "fuzz targets: ${fuzz_seconds} s each, from their seeds"
scripts/fuzz.sh "$fuzz_seconds"
