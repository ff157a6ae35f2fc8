#!/usr/bin/env bash
# A replay script run twice ends well both times, prints the same frame hashes and mixes
# the same audio.
# Usage: replay_determinism_test.sh REPLAY_BINARY GAME_FOLDER SCRIPT [REPLAY_OPTIONS...]
set -uo pipefail
replay=$1 game=$2 script=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in 1 2; do
  mkdir -p "$work/$run"
  "$replay" "$script" --game "$game" --frames "$work/$run" --audio "$work/$run/audio.wav" "$@" \
      >"$work/$run/out.txt" 2>"$work/$run/err.txt"
  status=$?
  echo "run $run: exit $status"
  [ $status -eq 0 ] || { cat "$work/$run"/*.txt; echo "FAIL: run $run exited with $status"; exit 1; }
done
grep -q '^frame ' "$work/1/out.txt" || { cat "$work"/1/*.txt; echo "FAIL: no frame hashes"; exit 1; }
diff "$work/1/out.txt" "$work/2/out.txt" || { echo "FAIL: frame hashes differ"; exit 1; }
cmp "$work/1/audio.wav" "$work/2/audio.wav" || { echo "FAIL: audio differs"; exit 1; }
echo "PASS: $(grep -c '^frame ' "$work/1/out.txt") identical frame hashes"
