#!/usr/bin/env bash
# The share of one processor core the real game takes while it idles on the title menu
# under Xvfb, measured from its own processor time over a stretch of real time; the
# median of several runs. The goal is under 5 %.
# Usage: title_idle_cpu.sh RANZER_BINARY [SCREEN_SIZE (1024x768)] [SECONDS (10)] [RUNS (3)]
set -uo pipefail
. "$(dirname "$(realpath "$0")")/median.sh"
game=$(realpath "$1") size=${2:-1024x768} seconds=${3:-10} runs=${4:-3}
. "$(dirname "$(realpath "$0")")/../tests/xvfb_session.sh"
ticks=$(getconf CLK_TCK)

# Processor time of a process in clock ticks, user and system.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

one_run() {
  local work game_pid window t0 t1 s0 s1
  work=$(mktemp -d)
  start_xvfb "$work" "$size"
  (cd "$work" && exec "$game" >"$work/game.log" 2>&1) &
  game_pid=$!
  for _ in $(seq 600); do window=$(xdotool search --name "Varrow's Dravik" 2>/dev/null | head -1); [ -n "$window" ] && break; sleep 0.1; done
  # Past both start-up pictures to the title menu, then let it settle.
  for _ in 1 2; do sleep 1; xdotool key --window "$window" space; done
  sleep 2
  t0=$(cpu_ticks $game_pid) s0=$(date +%s%N)
  sleep "$seconds"
  t1=$(cpu_ticks $game_pid) s1=$(date +%s%N)
  kill $game_pid $xvfb_pid 2>/dev/null
  wait $game_pid 2>/dev/null
  rm -rf "$work"
  awk -v t=$((t1 - t0)) -v hz="$ticks" -v ns=$((s1 - s0)) 'BEGIN { printf "%.2f\n", 100 * t / hz / (ns / 1e9) }'
}

shares=()
for _ in $(seq "$runs"); do shares+=("$(one_run)"); done
median=$(median "${shares[@]}")
echo "idle title menu under Xvfb at $size: ${median} % of a core (median of $runs runs of ${seconds} s: ${shares[*]})"
