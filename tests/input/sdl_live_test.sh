#!/usr/bin/env bash
# Real X keyboard and mouse events through SDL into window messages, in a window that
# shows the frame at twice its size between bars.
# Usage: sdl_live_test.sh PROBE_BINARY
set -uo pipefail
probe=$1
work=$(mktemp -d)
probe_pid=
trap 'kill $xvfb_pid $probe_pid 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; echo "--- messages"; cat "$work/out" 2>/dev/null; exit 1; }
. "$(dirname "$0")/../xvfb_session.sh"
start_xvfb "$work" 1600x1200
export SDL_RENDER_DRIVER=software

"$probe" >"$work/out" 2>"$work/err" &
probe_pid=$!
probe_ready() { grep -q ready "$work/out"; }
wait_for "the probe's window" probe_ready
window=$(xdotool search --all --pid "$probe_pid" --name "input probe" | head -1)
[ -n "$window" ] || fail "no window"
# 1320 x 960: the frame doubled is 1280 x 960, with bars of 20 pixels left and right.
xdotool windowmove --sync "$window" 0 0
xdotool windowsize --sync "$window" 1320 960
xdotool windowfocus --sync "$window" 2>/dev/null

# expect MESSAGE...: waits for each message (message, first parameter, second parameter) in
# turn, each after the one before, so that every step lands before the next is sent.
next_line=1
message_seen() { found=$(tail -n +"$next_line" "$work/out" | grep -n -m1 "^$1" | cut -d: -f1); [ -n "$found" ]; }
expect() {
  local e
  for e; do
    wait_for "message \"$e\" after line $next_line" message_seen "$e"
    next_line=$((next_line + found))
  done
}

xdotool key shift+a
expect "100 16 002a0001" "100 65 001e0001" "102 65 00000000"
xdotool key Up KP_Enter Pause F10 alt+Return
expect "100 38 01480001" "101 38 c1480001" \
  "100 13 011c0001" "102 13 00000000" "101 13 c11c0001" \
  "100 19 00450001" "101 19 c0450001" \
  "104 121 00440001" "105 121 c0440001" \
  "104 18 20380001" "104 13 201c0001" "106 13 00000000"
xdotool mousemove --window "$window" $((20 + 2 * 100 + 1)) $((2 * 50 + 1))
expect "200 0 00320064"
xdotool mousemove --window "$window" 5 300
expect "0a0 0"
xdotool mousemove --window "$window" $((20 + 2 * 639)) $((2 * 479))
expect "200 0 01df027f"
xdotool key F9
expect "200 0 00320064"
xdotool mousemove --window "$window" $((20 + 2 * 320)) $((2 * 240))
expect "200 0 00f00140"
# Four clicks in one run: every second click is the double click.
xdotool click --repeat 4 --delay 60 1
expect "201 1 00f00140" "202 0 00f00140" "203 1 00f00140" "202 0 00f00140" \
  "201 1 00f00140" "202 0 00f00140" "203 1 00f00140" "202 0 00f00140"
xdotool key q
probe_ended() { ! kill -0 "$probe_pid" 2>/dev/null; }
wait_for "the probe to end on Q" probe_ended
echo PASS
