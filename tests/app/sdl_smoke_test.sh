#!/usr/bin/env bash
# The real game under Xvfb with real X input: it opens its window, a second copy ends at
# once with status 0 and no window, and the game ends with status 0 when asked to quit.
# Usage: sdl_smoke_test.sh RANZER_BINARY SCREENSHOT_FOLDER
set -uo pipefail
game=$1
shots=$2
mkdir -p "$shots"
work=$(mktemp -d)
trap 'kill $xvfb_pid $game_pid 2>/dev/null; rm -rf "$work"' EXIT

. "$(dirname "$0")/../xvfb_session.sh"
start_xvfb "$work" 1024x768

fail() { echo "FAIL: $*"; exit 1; }
title="Varrow's Dravik"
window_count() { xdotool search --name "$title" 2>/dev/null | wc -l; }

cd "$work"
"$game" >"$work/game.log" 2>&1 &
game_pid=$!
for _ in $(seq 100); do [ "$(window_count)" -ge 1 ] && break; sleep 0.1; done
[ "$(window_count)" -ge 1 ] || { cat "$work/game.log"; fail "no window appeared"; }

# A second copy ends at once, silently, without a window.
start=$(date +%s%N)
timeout 10 "$game" >"$work/second.log" 2>&1
status=$?
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ $status -eq 0 ] || fail "second copy exited with $status"
[ $elapsed -lt 3000 ] || fail "second copy took $elapsed ms"
[ "$(window_count)" -eq 1 ] || fail "second copy opened a window"

# Skip the start-up pictures with real key presses, then keep a screenshot.
window=$(xdotool search --name "$title" | head -1)
sleep 1
import -window root "$shots/startup.png" 2>/dev/null
for _ in 1 2; do xdotool key --window "$window" space; sleep 1.5; done
sleep 1
import -window root "$shots/title.png" 2>/dev/null || fail "no screenshot"

# Escape quits where nothing takes the key; the title menu asks first, and Y confirms.
xdotool key --window "$window" Escape
for _ in $(seq 20); do kill -0 $game_pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $game_pid 2>/dev/null; then
  import -window root "$shots/quit-confirmation.png" 2>/dev/null
  xdotool key --window "$window" y
fi
for _ in $(seq 50); do kill -0 $game_pid 2>/dev/null || break; sleep 0.1; done
kill -0 $game_pid 2>/dev/null && fail "the game did not end"
wait $game_pid
status=$?
[ $status -eq 0 ] || { cat "$work/game.log"; fail "the game exited with $status"; }
echo "PASS: screenshots in $shots"
