#!/usr/bin/env bash
# The frame rate the real SDL game holds under Xvfb through the minute of a round on its heaviest
# screen: a Simulator round on the Store Front seen through the telescope, the aim sweeping
# across the scene and a shot every two seconds, driven with real X input. Every frame the
# game presents is noted by bench/present_probe.cpp; printed are the frames shown in the
# minute, the median and the lowest count of any one second, against the display's rate the
# game paces itself to (Xvfb reports none, so 60 Hz). The first picture of the minute is kept
# as SHOT (to see that the round was reached).
# Usage: xvfb_frame_rate.sh BUILD_FOLDER (build/release) [SECONDS (55: the round's sixty less its start)] [SHOT]
set -uo pipefail
bench=$(dirname "$(realpath "$0")")
. "$bench/median.sh"
. "$bench/play_folder.sh"
build=$(realpath "$1") seconds=${2:-55} shot=${3:-}
game=$build/game probe=$build/bench/libpresent_probe.so
work=$(mktemp -d)
game_pid=
trap 'kill $game_pid $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; cat "$work/game.log" 2>/dev/null; exit 1; }
. "$bench/../tests/xvfb_session.sh"
start_xvfb "$work" 640x480
make_play_folder "$game" "$work/play" "$bench/../examples/marksman.cfg"

LD_PRELOAD=$probe PRESENT_PROBE_LOG=$work/frames "$game/Ranzer" --data "$work/play" --fullscreen >"$work/game.log" 2>&1 &
game_pid=$!
has_window() { [ -n "$(xdotool search --all --pid "$game_pid" --name "Varrow's Dravik" 2>/dev/null)" ]; }
wait_for "the game's window" has_window
window=$(xdotool search --all --pid "$game_pid" --name "Varrow's Dravik" | head -1)
key() { xdotool key --window "$window" "$1"; sleep "$2"; }
click() { xdotool mousemove "$1" "$2" sleep 0.1 mousedown 1 sleep 0.05 mouseup 1; sleep "$3"; }

# As examples/simulator-round.replay goes: past the start-up pictures, the roster's first
# player, the rifle kept, the Simulator on the map, its first scene started; then the telescope.
# The waits are the script's, doubled for a loaded machine.
sleep 2
key space 1; key space 4; key s 1.6
click 200 110 3; click 590 455 4; click 479 315 2
key Return 0.6; key Return 4; key space 1
[ -z "$shot" ] || import -window root "$shot"

start=$(date +%s%N)
end=$((start + seconds * 1000000000))
step=0
while [ "$(date +%s%N)" -lt "$end" ]; do
  # A sweep to and fro over the scene, a shot every fortieth step.
  x=$((120 + (step * 23) % 400)) y=$((150 + (step * 11) % 180))
  xdotool mousemove "$x" "$y"
  [ $((step % 40)) -ne 0 ] || xdotool click 1
  step=$((step + 1))
  sleep 0.05
done
kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the minute"
kill "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=

# Frames shown in each second of the minute.
per_second=($(awk -v s="$start" -v e="$end" -v n="$seconds" '
  $1 >= s && $1 < e { count[int(($1 - s) / 1e9)]++ }
  END { for (i = 0; i < n; i++) print count[i] + 0 }' "$work/frames"))
total=$(printf '%s\n' "${per_second[@]}" | awk '{ t += $1 } END { print t }')
low=$(printf '%s\n' "${per_second[@]}" | sort -g | head -1)
echo "the SDL game under Xvfb through $seconds s of a Simulator round in the telescope, against the 60 Hz it paces to"
echo "    $total frames, $(awk -v t="$total" -v n="$seconds" 'BEGIN { printf "%.1f", t / n }') a second = $(awk -v t="$total" -v n="$seconds" 'BEGIN { printf "%.2f", t / n / 60 }') x 60 Hz; median second $(median "${per_second[@]}"), lowest second $low"
