#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, the fuzz preset) and runs each one for SECONDS from
# its seed corpus, which the build makes with the project's own writers. What a run finds
# stays in build/fuzz/corpora/<target>/ for the next run, a crash in build/fuzz/crashes/.
# Fails when a declared target was not built, has no seeds, or finds a fault.
# Usage: scripts/fuzz.sh [SECONDS]   (600 by default; the CI run gives each target 20)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

# Absolute paths: a target may change its current folder.
out=$PWD/build/fuzz
built=$out/fuzz
targets=$built/fuzz-targets.txt
[ -s "$targets" ] || { echo "FAIL: the fuzz build declares no targets ($targets)"; exit 1; }
mkdir -p "$out/corpora" "$out/crashes"
while read -r name seeds; do
  [ -x "$built/$name" ] || { echo "FAIL: fuzz target $name was not built"; exit 1; }
  [ -n "$(ls -A "$seeds" 2>/dev/null)" ] || { echo "FAIL: fuzz target $name has no seeds in $seeds"; exit 1; }
  corpus=$out/corpora/$name
  log=$out/$name.log
  mkdir -p "$corpus"
  if ! "$built/$name" -max_total_time="$seconds" -artifact_prefix="$out/crashes/$name-" \
      "$corpus" "$seeds" >"$log" 2>&1; then
    cat "$log"
    echo "FAIL: fuzz target $name"
    exit 1
  fi
  echo "$name: $(grep -o 'cov: [0-9]*' "$log" | tail -n1) after $seconds s from $(ls "$seeds" | wc -l) seeds"
done <"$targets"
