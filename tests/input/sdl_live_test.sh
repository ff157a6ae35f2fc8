#!/usr/bin/env bash
# Real X keyboard and mouse events through SDL into window messages, in a window that
# shows the frame at twice its size between bars.
# Usage: sdl_live_test.sh PROBE_BINARY
set -uo pipefail
probe=$1
work=$(mktemp -d)
trap 'kill $xvfb_pid $probe_pid 2>/dev/null; rm -rf "$work"' EXIT

. "$(dirname "$0")/../xvfb_session.sh"
start_xvfb "$work" 1600x1200
export SDL_RENDER_DRIVER=software

fail() { echo "FAIL: $*"; echo "--- messages"; cat "$work/out"; exit 1; }

"$probe" >"$work/out" 2>"$work/err" &
probe_pid=$!
for _ in $(seq 100); do grep -q ready "$work/out" && break; sleep 0.1; done
window=$(xdotool search --name "input probe" | head -1)
[ -n "$window" ] || fail "no window"
# 1320 x 960: the frame doubled is 1280 x 960, with bars of 20 pixels left and right.
xdotool windowmove --sync "$window" 0 0
xdotool windowsize --sync "$window" 1320 960
xdotool windowfocus --sync "$window" 2>/dev/null
sleep 0.5
step() { echo "step $1" >>"$work/steps"; sleep 0.2; }

xdotool key shift+a; step keys
xdotool key Up KP_Enter Pause F10 alt+Return; step more-keys
xdotool mousemove --window "$window" $((20 + 2 * 100 + 1)) $((2 * 50 + 1)); step move
xdotool mousemove --window "$window" 5 300; step bar
xdotool mousemove --window "$window" $((20 + 2 * 639)) $((2 * 479)); step corner
xdotool key F9; sleep 0.3; step warp
xdotool mousemove --window "$window" $((20 + 2 * 320)) $((2 * 240)); step centre
xdotool click 1; step click
xdotool click --repeat 3 --delay 60 1; step clicks
xdotool key q
for _ in $(seq 50); do kill -0 $probe_pid 2>/dev/null || break; sleep 0.1; done
kill -0 $probe_pid 2>/dev/null && fail "the probe did not end"

# Each expected message, in order (message, first parameter, second parameter).
expected=(
  "100 16 002a0001" "100 65 001e0001" "102 65 00000000"
  "100 38 01480001" "101 38 c1480001"
  "100 13 011c0001" "102 13 00000000" "101 13 c11c0001"
  "100 19 00450001" "101 19 c0450001"
  "104 121 00440001" "105 121 c0440001"
  "104 18 20380001" "104 13 201c0001" "106 13 00000000"
  "200 0 00320064"
  "0a0 0"
  "200 0 01df027f"
  "200 0 00320064"
  "200 0 00f00140"
  # One click, then three more in the same run: every second click is the double click.
  "201 1 00f00140" "202 0 00f00140" "203 1 00f00140" "202 0 00f00140"
  "201 1 00f00140" "202 0 00f00140" "203 1 00f00140" "202 0 00f00140"
)
line=1
for e in "${expected[@]}"; do
  found=$(tail -n +"$line" "$work/out" | grep -n -m1 "^$e" | cut -d: -f1)
  [ -n "$found" ] || fail "missing \"$e\" after line $line"
  line=$((line + found))
done
echo PASS
