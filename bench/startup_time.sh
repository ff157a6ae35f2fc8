#!/usr/bin/env bash
# Start-up to the first frame the game presents (its first start-up picture), on a fresh
# game folder: headless (ranzer-replay of a script that quits at that frame, its own set-up
# and exit included) and the real SDL game under Xvfb (from the exec to the return of the
# call that presents the frame, noted by bench/present_probe.cpp), each against the floor:
# a minimal SDL program that starts SDL and presents one frame, timed the same way, in the
# same Xvfb. The three are run in turn, so a load on the machine falls on all alike; the
# medians and their ratios are printed.
# Usage: startup_time.sh BUILD_FOLDER (build/release) [RUNS (15)]
set -uo pipefail
bench=$(dirname "$(realpath "$0")")
. "$bench/median.sh"
. "$bench/play_folder.sh"
build=$(realpath "$1") runs=${2:-15}
game=$build/game replay=$build/tools/replay/ranzer-replay
floor=$build/bench/sdl_floor probe=$build/bench/libpresent_probe.so
work=$(mktemp -d)
trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
. "$bench/../tests/xvfb_session.sh"
start_xvfb "$work" 640x480
printf 'quit\n' >"$work/first-frame.replay"

# Milliseconds from now to the first frame COMMAND... presents, as the probe notes it.
first_frame_ms() {
  local log=$work/frames start
  rm -f "$log"
  start=$(date +%s%N)
  LD_PRELOAD=$probe PRESENT_PROBE_LOG=$log PRESENT_PROBE_EXIT_AFTER=1 "$@" >"$work/out.txt" 2>&1
  [ -s "$log" ] || { cat "$work/out.txt"; fail "no frame was presented by $*"; }
  awk -v s="$start" 'NR == 1 { printf "%.1f\n", ($1 - s) / 1e6 }' "$log"
}

headless=() sdl=() floors=()
for run in $(seq "$runs"); do
  start=$(date +%s%N)
  "$replay" "$work/first-frame.replay" --game "$game" --fresh >"$work/out.txt" 2>&1 || { cat "$work/out.txt"; fail "the replay failed"; }
  headless+=("$(awk -v ns=$(($(date +%s%N) - start)) 'BEGIN { printf "%.1f\n", ns / 1e6 }')")
  rm -rf "$work/play" && make_play_folder "$game" "$work/play"
  sdl+=("$(first_frame_ms "$game/Ranzer" --data "$work/play" --fullscreen)")
  floors+=("$(first_frame_ms "$floor")")
done
h=$(median "${headless[@]}") s=$(median "${sdl[@]}") f=$(median "${floors[@]}")
echo "start-up to the first presented frame, median of $runs runs, against a minimal SDL program presenting one frame under the same Xvfb"
echo "    SDL floor:        $f ms  (${floors[*]})"
echo "    headless game:    $h ms  (${headless[*]})  = $(awk -v a="$h" -v b="$f" 'BEGIN { printf "%.2f", a / b }') x the floor"
echo "    SDL game, Xvfb:   $s ms  (${sdl[*]})  = $(awk -v a="$s" -v b="$f" 'BEGIN { printf "%.2f", a / b }') x the floor"
