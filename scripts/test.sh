#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the optimised build
# (unit, integration, end-to-end and uninstaller tests), the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, the threaded tests under
# ThreadSanitizer, and a short run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
fuzz_seconds=${RANZER_FUZZ_SECONDS:-20}

step() { printf '\n==== %s\n' "$*"; }

step "sanitizers: build"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
step "sanitizers: tests"
ctest --preset asan -j "$jobs" --timeout 900

step "thread sanitizer: threaded tests"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs"
ctest --preset tsan -j "$jobs" -L threads --no-tests=error

step "fuzz targets: ${fuzz_seconds} s each"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
for fuzzer in build/fuzz/fuzz/*; do
  [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
  corpus=$(mktemp -d)
  echo "$(basename "$fuzzer")"
  "$fuzzer" -max_total_time="$fuzz_seconds" -print_final_stats=0 "$corpus" >"$corpus.log" 2>&1 || {
    cat "$corpus.log"; exit 1; }
  rm -rf "$corpus" "$corpus.log"
done

step "optimised build: everything"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
step "optimised build: all tests"
ctest --preset release -j "$jobs" --timeout 900
