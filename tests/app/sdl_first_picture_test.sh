#!/usr/bin/env bash
# The real game under a bare Xvfb (no window manager) shows its first start-up picture
# exactly as the headless backend draws it, at the scale the window's real size allows:
# the screenshot's frame rectangle, taken back to 640 x 480, equals the replay's frame.
# Usage: sdl_first_picture_test.sh RANZER_BINARY REPLAY_BINARY GAME_FOLDER SCREENSHOT_FOLDER
set -uo pipefail
game=$(realpath "$1") replay=$(realpath "$2") game_dir=$(realpath "$3") shots=$4
mkdir -p "$shots"
work=$(mktemp -d)
game_pid=
trap 'kill $xvfb_pid $game_pid 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The headless frames of the first and the second start-up picture.
printf 'wait 500\npng first.png\nkey Space\nwait 500\npng second.png\n' >"$work/pictures.replay"
"$replay" "$work/pictures.replay" --game "$game_dir" --frames "$work" >"$work/replay.log" 2>&1 ||
  { cat "$work/replay.log"; fail "the replay of the start-up pictures failed"; }

# 1280 x 1024 fits the frame twice over: the picture must be scaled by 2, whole.
. "$(dirname "$0")/../xvfb_session.sh"
start_xvfb "$work" 1280x1024
title="Varrow's Dravik"
cd "$work"
"$game" >"$work/game.log" 2>&1 &
game_pid=$!

# Where the frame is on screen: the window's real rectangle, scaled by whole steps.
frame_rect() {
  local id geometry x y w h scale
  id=$(xdotool search --all --pid "$game_pid" --name "$title" 2>/dev/null | head -1)
  [ -n "$id" ] || return 1
  geometry=$(xdotool getwindowgeometry --shell "$id") || return 1
  eval "$geometry"
  x=$X y=$Y w=$WIDTH h=$HEIGHT
  scale=$(( w / 640 < h / 480 ? w / 640 : h / 480 ))
  [ "$scale" -ge 1 ] || return 1
  echo "$((640 * scale))x$((480 * scale))+$((x + (w - 640 * scale) / 2))+$((y + (h - 480 * scale) / 2))"
}
# Pixels of the shot's frame rectangle, taken back to 640 x 480, that differ from a frame.
differing() { compare -metric AE -fuzz 1% "$work/shown.png" "$1" null: 2>&1; }
brightness() { convert "$1" -format '%[fx:mean]' info:; }

# Wait (generously, the machine may be loaded) until the screen shows a picture about as
# bright as the first one: before it, the window is black.
wanted=$(brightness "$work/first.png")
seen=
for _ in $(seq 600); do
  kill -0 "$game_pid" 2>/dev/null || { cat "$work/game.log"; fail "the game ended before showing a picture"; }
  if rect=$(frame_rect) && import -window root "$work/screen.png" 2>/dev/null &&
     convert "$work/screen.png" -crop "$rect" +repage -sample 640x480! "$work/shown.png" 2>/dev/null &&
     awk -v a="$(brightness "$work/shown.png")" -v b="$wanted" 'BEGIN { exit !(a > b / 2) }'; then
    seen=yes
    break
  fi
  sleep 0.2
done
[ -n "$seen" ] || fail "no picture as bright as the first start-up picture ($wanted) reached the screen within two minutes"
cp "$work/screen.png" "$shots/first-picture.png"
first=$(differing "$work/first.png")
if [ "$first" != 0 ]; then
  # Too late for the first picture on a very slow machine: nothing was shown wrong.
  [ "$(differing "$work/second.png")" = 0 ] && { echo "SKIP: the first picture was gone before a screenshot"; exit 77; }
  fail "the first start-up picture on screen (frame at $rect) differs from the headless frame in $first pixels; see $shots/first-picture.png"
fi
echo "PASS: the first picture shows as the headless frame, at $rect"
