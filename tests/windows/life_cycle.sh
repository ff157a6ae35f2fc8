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
. "$(dirname "$0")/game.sh"
# Wine would also copy the Start-menu shortcuts to the desktop's own menus, outside the prefix.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
start_display
make_prefix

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
