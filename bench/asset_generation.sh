#!/usr/bin/env bash
# The whole asset generation on two cores, and the size of the game's data, against zlib
# packing the same resources on the same two cores: ranzer_assetgen --threads 2 under
# taskset makes the whole set (no review sheets) RUNS times; bench/asset_deflate packs
# every resource of the Target.Rez it made, unpacked, as the generator packs them (zlib's
# best compression), on two threads, RUNS times. Printed: the medians of the real time and
# of the processor time of each, their ratios, and the sizes of the data a player gets.
# Usage: asset_generation.sh BUILD_FOLDER (build/release) [RUNS (1)] [CORES (0,1)]
set -uo pipefail
bench=$(dirname "$(realpath "$0")")
. "$bench/median.sh"
build=$(realpath "$1") runs=${2:-1} cores=${3:-0,1}
generator=$build/assets/ranzer_assetgen deflate=$build/bench/asset_deflate
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

walls=() cpus=()
for _ in $(seq "$runs"); do
  rm -rf "$work/set"
  /usr/bin/time -f '%e %U %S' -o "$work/time" taskset -c "$cores" "$generator" --game-dir "$work/set" --threads 2 \
    >"$work/out.txt" 2>&1 || { cat "$work/out.txt"; echo "FAIL: the generator failed"; exit 1; }
  read -r wall user system <"$work/time"
  walls+=("$wall") cpus+=("$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')")
done
/usr/bin/time -f '%U %S' -o "$work/time" taskset -c "$cores" "$deflate" "$work/set/Target.Rez" 2 "$runs" >"$work/deflate" ||
  { echo "FAIL: asset_deflate failed"; exit 1; }
read -r zlib_wall entries unpacked packed <"$work/deflate"
read -r user system <"$work/time"
# asset_deflate's processor time also holds its reading of the file, once, and every run.
zlib_cpu=$(awk -v u="$user" -v s="$system" -v r="$runs" 'BEGIN { print (u + s) / r }')
g_wall=$(median "${walls[@]}") g_cpu=$(median "${cpus[@]}")
size() { du -sbL "$@" | awk '{ t += $1 } END { printf "%.1f MB", t / 1e6 }'; }

echo "the whole asset generation on cores $cores against zlib packing its $entries resources there (median of $runs runs)"
echo "    generation:  $g_wall s real, $g_cpu s of processor time"
echo "    zlib:        $zlib_wall s real, $zlib_cpu s of processor time, $((unpacked / 1000000)) MB into $((packed / 1000000)) MB"
echo "    ratio:       $(awk -v a="$g_wall" -v b="$zlib_wall" 'BEGIN { printf "%.2f", a / b }') x in real time, $(awk -v a="$g_cpu" -v b="$zlib_cpu" 'BEGIN { printf "%.2f", a / b }') x in processor time"
echo "the game's data: $(size "$work/set/Target.Rez" "$work/set/Music" "$work/set/Movies" "$work/set/Targets")" \
  "(Target.Rez $(size "$work/set/Target.Rez"), Music $(size "$work/set/Music"), Movies $(size "$work/set/Movies"), Targets $(size "$work/set/Targets"))"
