#!/usr/bin/env bash
# Peak resident memory of a whole session on each range, against what the session loaded:
# the round of each range in examples/ (from the title, through the roster, the weapon and
# the map, to the round's end) played headless by ranzer-replay, its peak resident set as
# the kernel counts it (GNU time), over the bytes of every resource the game read from
# Target.Rez in that session (ranzer-replay --resource-use). Songs and movies stream from
# their own files and are not resources. Each session is played RUNS times; the medians are
# printed (the runs are identical, so only the peak can vary). The first row is the program
# that quits at its first frame: what a session costs before it plays.
# Usage: range_memory.sh BUILD_FOLDER (build/release) [RUNS (3)]
set -uo pipefail
bench=$(dirname "$(realpath "$0")")
. "$bench/median.sh"
build=$(realpath "$1") runs=${2:-3}
examples=$bench/../examples
replay=$build/tools/replay/ranzer-replay game=$build/game
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "peak resident memory of a session on each range, against the resources it loaded (median of $runs runs)"
printf '    %-24s %12s %12s %8s %7s\n' session "peak (KiB)" "loaded (KiB)" loads ratio
printf 'quit\n' >"$work/first-frame.replay"
for flow in first-frame indoor-round skeet-round distance-round simulator-round; do
  script=$examples/$flow.replay config=$examples/marksman.cfg
  [ "$flow" != first-frame ] || script=$work/first-frame.replay
  [ "$flow" != skeet-round ] || config=$examples/skeet-shooter.cfg
  peaks=() loaded=
  for _ in $(seq "$runs"); do
    /usr/bin/time -f %M -o "$work/peak" "$replay" "$script" --game "$game" --fresh --config "$config" \
      --resource-use "$work/use" --frames "$work/frames" >"$work/out.txt" 2>&1 || { cat "$work/out.txt"; echo "FAIL: $flow did not play through"; exit 1; }
    peaks+=("$(tail -1 "$work/peak")")
    loaded=$(cat "$work/use")
  done
  read -r loads bytes <<<"$loaded"
  peak=$(median "${peaks[@]}")
  printf '    %-24s %12s %12s %8s %7s\n' "$flow" "$peak" "$((bytes / 1024))" "$loads" \
    "$(awk -v p="$peak" -v b="$bytes" 'BEGIN { printf "%.2f", p * 1024 / b }')"
done
