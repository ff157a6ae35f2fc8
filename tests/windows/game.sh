# The Windows game under Wine, for the scripts that start it: its processes in this prefix,
# starting it and waiting for its window, closing it as a player does, and the screen it
# shows, to the title menu. The caller has sourced tests/uninstall/wine/lib.sh.

title="Varrow's Dravik"  # the game's window

# The Wine processes of this prefix whose command line holds NAME.
prefix_pids() {
  local pid
  for pid in /proc/[0-9]*; do
    grep -qaF "WINEPREFIX=$WINEPREFIX" "$pid/environ" 2>/dev/null && grep -qaF "$1" "$pid/cmdline" 2>/dev/null &&
      echo "${pid#/proc/}"
  done
  return 0
}
game_running() { [ -n "$(prefix_pids Ranzer.exe)" ]; }
# The Windows form of a folder of the machine (drive Z: is its root).
winepath_of() { echo "Z:${1//\//\\}"; }
game_ended() { ! game_running; }
# start_game NAME COMMAND FOLDER: starts the game, installed in FOLDER, with the Windows
# command and waits for its window. On a loaded machine Wine may give up starting its
# desktop before the game's first window: the game then ends saying it cannot make its
# window, and is started again.
start_game() {
  local name=$1 command=$2 attempt
  diagnostics=$3/LogFile.Txt
  for attempt in 1 2 3; do
    rm -f "$diagnostics"
    # Wine's errors about windows are kept, to tell why a window could not be made.
    WINEDEBUG=-all,err+win "$WINE_LOADER" start /wait "$command" >"$work/$name.txt" 2>&1 &
    game=$!
    wait_until "the game's window" window_or_no_window || { cat "$work/$name.txt"; report; }
    window_shown && return 0
    echo "Wine's desktop was not ready for the game's window (start $attempt of 3):"
    cat "$work/$name.txt"
    # The game tells its fatal error in a message box, which nobody here answers: end it.
    end_game
    settle
  done
  fail "three starts of the game found no desktop to show a window on"
  report
}
window_shown() { xdotool search --name "$title" >/dev/null; }
# Ends the game's processes and the start command waiting for them.
end_game() {
  local pids
  pids=$(prefix_pids Ranzer.exe)
  [ -z "$pids" ] || kill $pids 2>/dev/null || true
  wait_until "the game to end when it is killed" game_ended || true
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
}
# The player closes the game's window with Alt+F4, again while the game has not ended: a
# window that has only just appeared may not have the keyboard yet.
close_game() { wait_until "the game to end when its window closes" closed_by_alt_f4 || report; }
closed_by_alt_f4() {
  game_ended && return 0
  xdotool key alt+F4
  wait_a_little_for game_ended
}
# wait_a_little_for COMMAND...: true if the command succeeds within ten seconds.
wait_a_little_for() {
  local started=$SECONDS
  until "$@"; do [ $((SECONDS - started)) -lt 10 ] || return 1; sleep 0.2; done
}
window_or_no_window() { window_shown || grep -qsF "Can't allocate my window" "$diagnostics"; }

# ---------------------------------------------------------------- the screen

shot() { import -display "$DISPLAY" -window root "$work/screenshots/$1.png" 2>/dev/null; }
pixels_apart() { compare -metric AE "$work/screenshots/$1.png" "$work/screenshots/$2.png" null: 2>&1 | cut -d' ' -f1 | cut -d. -f1; }
# The screen changed from screenshot NAME by more than the pointer could change it.
changed_from() { shot now && [ "$(pixels_apart "$1" now)" -gt 5000 ]; }
# The game's 640 x 480 frame lies centred on the 1024 x 768 screen, at its own size.
frame_x() { echo $((192 + $1)); }
frame_y() { echo $((144 + $1)); }
# As a hand clicks: the pointer comes to rest on the button, which lights, then the button
# goes down and comes up again a moment later, a few frames apart.
click_frame() {
  xdotool mousemove "$(frame_x "$1")" "$(frame_y "$2")" sleep 0.3 mousedown 1 sleep 0.15 mouseup 1
}
# step NAME WHAT ACTION...: does the action, waits until the screen shows something else
# and keeps that as screenshot NAME.
step() {
  local name=$1 what=$2
  shift 2
  shot before-"$name"
  "$@"
  wait_until "$what" changed_from before-"$name" || report
  sleep 1  # the new screen has settled: an animation may still run, a screenshot takes it
  shot "$name"
}
# The title menu draws the game's own pointer; the start-up pictures show none, and keys
# skip them.
pointer_drawn() {
  xdotool mousemove 300 300 && shot pointer-a && xdotool mousemove 360 330 && shot pointer-b &&
    [ "$(pixels_apart pointer-a pointer-b)" -gt 0 ]
}
skip_to_title() {
  game_running || { fail "the game ended before its title menu"; report; }
  pointer_drawn && return 0
  xdotool key space
  return 1
}
