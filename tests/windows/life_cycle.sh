#!/usr/bin/env bash
# The Windows game's whole life under Wine, with real X input: the installer installs it
# silently (files, Start-menu shortcuts, the entry in the list of installed programs and the
# installation log); the game starts from its shortcut and is played from the title menu
# into a range; the uninstaller, started as the list of installed programs starts it and
# answered through its dialogs, leaves the machine as it was before, but for the player's
# saves (Target.Cfg), which it says stay. Then: uninstalling while the game runs leaves
# the files in use to the next restart, and the restart removes them.
# Usage: life_cycle.sh INSTALLER STAGED_PACKAGE, in the environment of
# tests/uninstall/wine/lib.sh.
set -euo pipefail
installer=$1 package=$2
. "$(dirname "$0")/../uninstall/wine/lib.sh"
# Wine would also copy the Start-menu shortcuts to the desktop's own menus, outside the prefix.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
start_display
make_prefix

title="Varrow's Dravik"
install_folder="C:\\Program Files\\$title"
menu_folder="C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\$title"
log="$install_folder\\$title.log"
uninstall_key='Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Ranzer'
warning="Confirm File Deletion" information="Uninstall"
yes=6 message_text=65535 ok=1

# Everything an installation could touch: the files of the prefix's drive (but the temporary
# folder, where the uninstaller runs from and which a restart empties of it) and every
# registry key and value of the machine and the user, without the times Wine keeps and the
# date its device setup writes anew at every start.
machine_state() {
  (cd "$drive" && find . -path './users/*/Temp' -prune -o -printf '%P %y %s\n' | sort)
  local hive
  for hive in system.reg user.reg; do
    sed -e 's/^\(\[.*\]\) [0-9]*$/\1/' -e '/^#time=/d' -e '/^"DriverDateData"=/d' "$WINEPREFIX/$hive"
  done
}
# What the second state holds that the first does not, and the other way round.
state_difference() { diff <(echo "$1") <(echo "$2") | grep '^[<>]' || true; }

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

# ---------------------------------------------------------------- installing

# What running any program does to the prefix (Wine sets up the sound devices, the defaults
# of a console of its own the first time a program gets one, and its device setup at a
# restart) is done before the machine is looked at: a console program in a console of its
# own (as the installer runs icacls), the game as built, started and closed, and a restart.
echo "== the machine before the installation"
"$WINE_LOADER" start /wait 'C:\windows\system32\icacls.exe' 'C:\windows' >/dev/null 2>&1
# A copy of its own, so that what it writes beside itself stays out of the package.
cp -rs "$package" "$work/warm-up"
start_game warm-up "$(winepath_of "$work/warm-up")\\Ranzer.exe" "$work/warm-up"
close_game
wait "$game" || fail "the game ended with status $?"
settle
"$WINE_LOADER" wineboot -r >/dev/null 2>&1
settle
before=$(machine_state)

echo "== a silent installation"
"$WINE_LOADER" "$installer" /S >"$work/installer.txt" 2>&1 || fail "the installer ended with status $?"
settle
folder=$(unix_path "$install_folder")
check "every file of the package is installed as it was built" diff -r "$package" "$folder" -x "$title.log"
check "the installation log is of our uninstaller's kind" test "$(head -c 13 "$(unix_path "$log")")" = "zelk benstall"
logged() { grep -qiF "delete:$1:\"${2//\\/\\\\}\"" "$(unix_path "$log")"; }
all_logged=yes
while IFS= read -r file; do
  logged file "$install_folder\\${file//\//\\}" || { all_logged=no; echo "not in the log: $file"; }
done < <(cd "$package" && find . -type f -printf '%P\n')
check "the log names every file of the package" test $all_logged = yes
check "the log names the folders the installer made" logged folder "$install_folder"
check "down to the deepest" logged folder "$install_folder\\Targets\\Masks"
check "the log names the shortcuts and their folder" logged file "$menu_folder\\$title.lnk"
check "the log names the registry key" grep -qiF "regdeletekey:key:\"hkey_local_machine\\\\${uninstall_key}\"" \
  "$(unix_path "$log")"
menu=$(unix_path "$menu_folder")
check "the Start menu has the game's shortcut" grep -qaF "Ranzer.exe" "$menu/$title.lnk"
check "and the uninstaller's, with the log" grep -qaF "uninstall.exe" "$menu/Uninstall $title.lnk"
entry=$(registry_key system.reg "$uninstall_key")
echo "$entry"
check "the list of installed programs names the game" grep -qF "\"DisplayName\"=\"$title\"" <<<"$entry"
uninstall_string=$(grep '^"UninstallString"=' <<<"$entry" | sed -e 's/^"UninstallString"="//' -e 's/"$//' -e 's/\\\\/\\/g' -e 's/\\"/"/g')
check "its uninstall command runs uninstall.exe with the log" \
  test "$uninstall_string" = "\"$install_folder\\uninstall.exe\" \"$log\""

# ---------------------------------------------------------------- playing

play_into_a_range() {
  local name=$1
  start_game "$name" "$menu_folder\\$title.lnk" "$folder"
  wait_until "the title menu" skip_to_title || report
  shot "$name-title"
  step "$name-new-player" "the new player's form" xdotool key n
  xdotool type ada
  xdotool key Tab
  xdotool type marsh
  step "$name-weapon" "the weapon information" click_frame 536 448
  step "$name-map" "the map" click_frame 592 455
  step "$name-range-menu" "the Indoor range's menu" click_frame 254 319
  step "$name-firing-line" "the firing line" xdotool key Return
}

echo "== the game from its shortcut, from the title menu into a range"
play_into_a_range first
close_game
wait "$game" || fail "the game ended with status $?"
saves=$(unix_path "$install_folder\\Target.Cfg")
check "the game saved its player beside itself" grep -q 'FirstName = "Ada"' "$saves"

# ---------------------------------------------------------------- uninstalling

# uninstall: the uninstall command, started with exactly that command line, as the list of
# installed programs starts it.
uninstall() {
  helper launch "$uninstall_string" &
  first_stage=$!
}
list_lines() { grep '^list 1005: ' "$work/$1.txt" | cut -d' ' -f3- | paste -sd'|'; }

echo "== the uninstaller as the list of installed programs starts it"
uninstall
answer "$warning" $yes $yes question
answer "$information" 1010 1010 remaining
wait_for_copy
settle
"$WINE_LOADER" wineboot -r >/dev/null 2>&1
settle
after=$(machine_state)
check "it says the saves stay: the game's folder is left" test "$(list_lines remaining)" = "${install_folder,,}"
difference=$(state_difference "$before" "$after")
echo "$difference"
expected="> Program Files/$title d 4096
> Program Files/$title/Target.Cfg f $(stat -c %s "$saves")"
check "the machine is as before the installation, but for the saves" test "$difference" = "$expected"

echo "== uninstalling while the game runs"
"$WINE_LOADER" "$installer" /S >>"$work/installer.txt" 2>&1 || fail "the second installation ended with status $?"
settle
reinstalled=$(machine_state)
play_into_a_range second
uninstall
answer "$warning" $yes $yes question_running
answer "$warning" 1005 1001 in_use
check "the running game's files are in use" grep -qiF 'ranzer.exe' "$work/in_use.txt"
answer "$information" 1020 1019 restart_later
wait_for_copy
check "the game still runs" game_running
close_game
wait "$game" || fail "the game ended with status $?"
settle
renames=$(pending_renames)
check "its program waits for the restart" grep -qiF 'ranzer.exe' <<<"$renames"
check "and so does its resource file" grep -qiF 'target.rez' <<<"$renames"
check "the files in use are there until the restart" test -f "$folder/Ranzer.exe" -a -f "$folder/Target.Rez"
"$WINE_LOADER" wineboot -r >/dev/null 2>&1
settle
after=$(machine_state)
difference=$(state_difference "$before" "$after")
echo "$difference"
expected="> Program Files/$title d 4096
> Program Files/$title/Target.Cfg f $(stat -c %s "$saves")"
check "after the restart the machine is as before, but for the saves" test "$difference" = "$expected"
report
