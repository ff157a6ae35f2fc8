#!/usr/bin/env bash
# How many times faster than real time ranzer-replay plays the game when nothing asks for
# PNGs: both start-up pictures, then a minute on the title menu, in virtual time; the
# median of several runs. The goal is at least 200 times.
# Usage: replay_speed.sh REPLAY_BINARY GAME_FOLDER [RUNS (5)]
set -uo pipefail
. "$(dirname "$(realpath "$0")")/median.sh"
replay=$1 game=$2 runs=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
virtual_ms=61500
printf 'wait 1000\nkey Space\nwait 500\nkey Space\nwait 60000\nquit\n' >"$work/idle.replay"

speeds=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$replay" "$work/idle.replay" --game "$game" >"$work/out.txt" 2>&1 || { cat "$work/out.txt"; echo "FAIL: the replay failed"; exit 1; }
  wall_ns=$(($(date +%s%N) - start))
  speeds+=("$(awk -v v=$virtual_ms -v w=$wall_ns 'BEGIN { printf "%.0f\n", v / (w / 1e6) }')")
done
median=$(median "${speeds[@]}")
echo "replay of $((virtual_ms / 1000)) s of play without PNGs: ${median} times faster than real time (median of $runs runs: ${speeds[*]})"
