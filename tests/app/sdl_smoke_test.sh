#!/usr/bin/env bash
# The real game under Xvfb with real X input: it opens its window, a second copy ends at
# once with status 0 and no window, the start-up pictures give way to the title menu, and
# Escape there asks before quitting: No goes back to the menu, Yes ends the game with
# status 0. Every step waits for what it needs to see, so a slow machine only takes longer.
# Usage: sdl_smoke_test.sh RANZER_BINARY SCREENSHOT_FOLDER
set -uo pipefail
game=$1
shots=$2
mkdir -p "$shots"
work=$(mktemp -d)
mkdir "$work/shots"
game_pid=
# The screenshots worth keeping, and on a failure the last look at the screen, go to the
# screenshot folder at the end.
keep_shots() {
  local name
  for name in startup title quit-confirmation now; do
    [ -f "$work/shots/$name.png" ] && cp "$work/shots/$name.png" "$shots/"
  done
}
trap 'kill $xvfb_pid $game_pid 2>/dev/null; keep_shots; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; echo "--- game output"; cat "$work/game.log" 2>/dev/null; exit 1; }
. "$(dirname "$0")/../xvfb_session.sh"
start_xvfb "$work" 1024x768

title="Varrow's Dravik"
# Windows are told apart by the process that made them, so that a window of anything else
# on the display can never be taken for the game's.
windows_of() { xdotool search --all --pid "$1" --name "$title" 2>/dev/null; }
has_window() { [ -n "$(windows_of "$game_pid")" ]; }
running() { kill -0 "$game_pid" 2>/dev/null; }
ended() { ! running; }

# shot NAME: the screen as it is now.
shot() { import -window root "$work/shots/$1.png" 2>/dev/null; }
# How many pixels of the screen differ between two screenshots.
pixels_apart() { compare -metric AE "$work/shots/$1.png" "$work/shots/$2.png" null: 2>&1 | cut -d' ' -f1; }
# The screen changed from screenshot NAME by at least a hundredth of its pixels (the
# pointer alone moves fewer).
screen_changed_from() { shot now && [ "$(pixels_apart "$1" now | awk '{ print int($1) }')" -gt 7864 ]; }
screen_back_to() { shot now && [ "$(pixels_apart "$1" now | awk '{ print int($1) }')" -eq 0 ]; }
# The frame shows more than one colour.
screen_drawn() { shot now && [ "$(convert "$work/shots/now.png" -format '%k' info:)" -gt 1 ]; }

cd "$work"
"$game" >"$work/game.log" 2>&1 &
game_pid=$!
wait_for "the game's window" has_window
window=$(windows_of "$game_pid" | head -1)

# A second copy ends at once, silently, without a window: within what a loaded machine
# gives a program to start and stop.
start=$(date +%s%N)
timeout 60 "$game" >"$work/second.log" 2>&1 &
second_pid=$!
second_window=
while kill -0 "$second_pid" 2>/dev/null; do
  [ -n "$(windows_of "$second_pid")" ] && second_window=yes
  sleep 0.02
done
wait "$second_pid"
status=$?
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ $status -eq 0 ] || fail "second copy exited with $status"
[ $elapsed -lt 15000 ] || fail "second copy took $elapsed ms"
[ -z "$second_window" ] || fail "second copy opened a window"

wait_for "the first start-up picture" screen_drawn
cp "$work/shots/now.png" "$work/shots/startup.png"

# The start-up pictures ignore the pointer; the title menu draws its own, so moving the
# pointer changes the screen only there. Keys skip the pictures on the way. The pointer
# stays in the window's top left quarter, away from every button.
pointer_is_drawn() {
  xdotool mousemove --window "$window" 100 100 && shot pointer-a &&
    xdotool mousemove --window "$window" 200 150 && shot pointer-b &&
    [ "$(pixels_apart pointer-a pointer-b | awk '{ print int($1) }')" -gt 0 ]
}
skip_to_title() {
  running || fail "the game ended before its title menu"
  pointer_is_drawn && return 0
  xdotool key --window "$window" space
  return 1
}
wait_for "the title menu" skip_to_title
shot title

# Escape quits where nothing takes the key; the title menu asks first.
xdotool key --window "$window" Escape
asked() { running || fail "the game ended on Escape without asking"; screen_changed_from title; }
wait_for "the quit confirmation" asked
cp "$work/shots/now.png" "$work/shots/quit-confirmation.png"

xdotool key --window "$window" n
back() { running || fail "the game ended on N"; screen_back_to title; }
wait_for "the title menu again after N" back

xdotool key --window "$window" Escape
wait_for "the quit confirmation again" asked
xdotool key --window "$window" y
wait_for "the game to end after Y" ended
wait "$game_pid"
status=$?
[ $status -eq 0 ] || fail "the game exited with $status"
rm -f "$work/shots/now.png" "$shots/now.png"
echo "PASS: screenshots in $shots"
