#!/usr/bin/env bash
# uninstall.exe with its strings: the question, the PROGRESS, RESTART, ERRORS and RESTARTNOW
# dialogs and the messages, answered by the dialog helper, on the Windows NT path.
source "$(dirname "$0")/lib.sh"
start_display
make_prefix

warning="Confirm File Deletion"   # szWarning
information="Uninstall"           # szInformation
progress="Uninstalling"           # szUninstallTitle
message_text=65535                # the text of a message box
yes=6 no=7 ok=1

# A game in FOLDER with three files that tests hold open, a file with a long name, a
# read-only file and a shared file, removed by "Ranzer Game.log" with the uninstaller, its
# strings and the log itself; its lines name the held files out of alphabetical order. It
# also names a folder "FOLDER Saves" beside the game, which a case may fill.
long_name='A Record Of Every Round Played On Every Range By Every Player.sav'
install_game() {
  local folder=$1
  install_uninstaller "$folder" "$UNINSTALL_BIN/strings.dat"
  make_files "$folder\\Zeta.dat" "$folder\\Alpha.dat" "$folder\\Mid.dat" "$folder\\ReadOnly.txt" \
    "$folder\\$long_name" 'C:\Common\Shared3.dll'
  chmod a-w "$(unix_path "$folder\\ReadOnly.txt")"
  write_log "$folder\\Ranzer Game.log" <<LOG
kind 2
0000000000000001 delete "$folder"
0000000000000002 delete "$folder\\Zeta.dat"
0000000000000003 delete "$folder\\Alpha.dat"
0000000000000004 delete "$folder\\Mid.dat"
0000000000000005 delete "$folder\\ReadOnly.txt"
0000000000000006 delete "C:\\Common\\Shared3.dll"
0000000000000007 regdeletevalue "HKEY_LOCAL_MACHINE\\Software\\Ranzer" "Folder"
0000000000000008 delete "$folder\\$long_name"
0000000000000009 delete "$folder Saves"
0000000000000010 delete "$folder\\uninstall.exe"
0000000000000011 delete "$folder\\strings.dat"
0000000000000012 delete "$folder\\Ranzer Game.log"
LOG
}
import_registry <<'REG'
[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\SharedDLLs]
"c:\\common\\shared3.dll"=dword:00000003

[HKEY_LOCAL_MACHINE\Software\Ranzer]
"Folder"="C:\\Game"
REG

# The log's 8.3 name, as the list of installed programs may give it.
short_name() { helper short "$1"; }

field() { grep -F "control $2 " "$work/$1.txt" | head -n1 | cut -d: -f2- | sed 's/^ //'; }
visible() { grep -F "control $2 " "$work/$1.txt" | head -n1 | cut -d' ' -f4 | tr -d :; }
list_lines() { grep '^list 1005: ' "$work/$1.txt" | cut -d' ' -f3- | paste -sd'|'; }
# How far the list scrolls sideways, and how wide it is.
scroll_extent() { grep '^scroll 1005: ' "$work/$1.txt" | cut -d' ' -f3; }
list_width() { grep '^scroll 1005: ' "$work/$1.txt" | cut -d' ' -f5; }
height() { grep '^size ' "$work/$1.txt" | cut -d' ' -f3; }
centred() { awk '/^centre/ { exit !(($2 - $5) ^ 2 <= 4 && ($3 - $6) ^ 2 <= 4) }' "$work/$1.txt"; }
contains() { [[ "$1" == *"$2"* ]]; }

echo "== answering No removes nothing and still schedules the copy"
install_game 'C:\Game'
before=$(snapshot 'C:\Game' 'C:\Common')
log=$(short_name 'C:\Game\Ranzer Game.log')
echo "log named as $log"
start_uninstall 'C:\Game\uninstall.exe' "$log"
answer "$warning" $yes $no question
temp=$(temp_folder)
copy=$(cd "$temp" && ls -t -- *.exe | head -n1)
strings_copy=$(cd "$temp" && ls -t -- *.dat | head -n1)
settle
check "the question names the product by the log's long name" \
  contains "$(field question $message_text)" "remove 'Ranzer Game' and all"
check "the first stage copied the program to the temporary folder" cmp -s "$temp/$copy" "$UNINSTALL_BIN/uninstall.exe"
check "the question is centred" centred question
check "nothing is removed" test "$before" = "$(snapshot 'C:\Game' 'C:\Common')"
check "the copy is scheduled for deletion at restart" contains "$(pending_renames)" "${copy}"
check "the strings copy is deleted" test ! -e "$temp/$strings_copy"

echo "== cancelling with files in use: the trial pass changed nothing"
hold 'C:\Game\Zeta.dat' 'C:\Game\Alpha.dat' 'C:\Game\Mid.dat'
start_uninstall 'C:\Game\uninstall.exe' 'C:\Game\Ranzer Game.log'
answer "$warning" $yes $yes question_yes
see "$warning" 1005 restart
check "the progress dialog hides while RESTART is up" helper gone "$progress" 1000 0
press "$warning" 1005 1002
wait_for_copy
release
settle
check "the in-use files are listed in alphabetical order" \
  test "$(list_lines restart)" = 'c:\game\alpha.dat|c:\game\mid.dat|c:\game\zeta.dat'
check "the RESTART texts carry the product" contains "$(field restart 1003)" "Some files of Ranzer Game are in use"
check "the skip choice is offered" test "$(field restart 1000)/$(visible restart 1008)" = "&Skip/1"
check "the RESTART dialog is centred" centred restart
check "the trial pass and the cancel changed nothing, read-only attribute and counts included" \
  test "$before" = "$(snapshot 'C:\Game' 'C:\Common')"

echo "== uninstalling with files in use schedules them for the restart"
# A folder the log names that holds a file no log names stays after the restart.
make_files 'C:\Game Saves\Notes.txt'
hold 'C:\Game\Zeta.dat' 'C:\Game\Alpha.dat' 'C:\Game\Mid.dat'
start_uninstall 'C:\Game\uninstall.exe' 'C:\Game\Ranzer Game.log'
answer "$warning" $yes $yes question_restart
answer "$warning" 1005 1001 restart_uninstall
answer "$information" 1010 1010 errors_restart
answer "$information" 1020 1019 restartnow
wait_for_copy
release
settle
renames=$(pending_renames)
for file in alpha mid zeta; do
  check "$file.dat is deleted at restart" contains "${renames,,}" "c:\\\\game\\\\$file.dat"
done
check "the folder the restart empties is left to the restart too" contains "${renames,,}" 'c:\\game\0'
check "the folder that keeps a file no log names is listed as remaining" test "$(list_lines errors_restart)" = 'c:\game saves'
check "and is not left to the restart" bash -c "! grep -qi 'game saves' <<<'$renames'"
check "RESTARTNOW names the product" contains "$(field restartnow 1020)" "The files of Ranzer Game"
check "RESTARTNOW's buttons" test "$(field restartnow 1018)/$(field restartnow 1019)" = "&Restart now/Restart &later"
check "the read-only file is removed" test ! -e "$(unix_path 'C:\Game\ReadOnly.txt')"
check "the shared file is kept with one use less" test "$(shared_counts)" = '"c:\\common\\shared3.dll"=dword:00000002'
check "the registry value is removed" test -z "$(registry_key system.reg 'Software\\Ranzer')"

echo "== skipping files in use lists them as remaining"
install_game 'C:\Skip'
hold 'C:\Skip\Zeta.dat' 'C:\Skip\Alpha.dat' "C:\\Skip\\$long_name"
start_uninstall 'C:\Skip\uninstall.exe' 'C:\Skip\Ranzer Game.log'
answer "$warning" $yes $yes question_skip
answer "$warning" 1005 1000 restart_skip
answer "$information" 1010 1010 errors scrolled
wait_for_copy
release
settle
check "ERRORS lists what stays, in alphabetical order" \
  test "$(list_lines errors)" = "c:\\skip|c:\\skip\\${long_name,,}|c:\\skip\\alpha.dat|c:\\skip\\zeta.dat"
check "the list scrolls sideways to the end of its longest path" \
  test "$(scroll_extent errors)" -gt "$(list_width errors)"
check "ERRORS texts" test "$(field errors 1003)|$(field errors 1004)|$(field errors 1010)" = \
  "Some parts of Ranzer Game could not be removed:|You may remove them yourself.|OK"
check "skipped files stay and are not scheduled" \
  bash -c "test -f '$(unix_path 'C:\Skip\Alpha.dat')' && ! grep -qi 'skip' <<<'$(pending_renames)'"
check "the free files are removed" test ! -e "$(unix_path 'C:\Skip\Mid.dat')"

echo "== without the skip texts RESTART offers two choices and is shorter"
grep -v -e '^##szSkip' -e '^&Skip$' -e '^Remove the rest of' "$(dirname "$0")/../../../uninstall/strings.txt" >"$work/noskip.txt"
"$UNINSTALL_STRINGS" "$work/noskip.txt" "$work/noskip.dat"
install_game 'C:\Short'
cp "$work/noskip.dat" "$(unix_path 'C:\Short\strings.dat')"
hold 'C:\Short\Zeta.dat'
start_uninstall 'C:\Short\uninstall.exe' 'C:\Short\Ranzer Game.log'
answer "$warning" $yes $yes question_short
answer "$warning" 1005 1002 restart_short
wait_for_copy
release
settle
check "the skip button and its text are hidden" test "$(visible restart_short 1000)$(visible restart_short 1008)" = "00"
check "the dialog is shorter" test "$(height restart_short)" -lt "$(height restart)"

echo "== the progress text blinks while the work goes on"
# Long enough to blink a few times: without a window manager, hiding the dialog at the end
# costs Wine about 2 s more.
install_uninstaller 'C:\Slow' "$UNINSTALL_BIN/strings.dat"
{ echo "kind 1"; for i in $(seq 3000); do echo "delete \"C:\\Slow\\missing$i.dll\""; done; } | write_log 'C:\Slow\Slow Game.log'
start_uninstall 'C:\Slow\uninstall.exe' 'C:\Slow\Slow Game.log'
answer "$warning" $yes $yes question_slow
helper blink "$progress" 1000 3 "$patience" >"$work/blink.txt" &
blinker=$!
# Read and photographed in a phase that shows the text.
for _ in $(seq 8); do
  helper show "$progress" 1000 "$patience" >"$work/progress.txt"
  [ -n "$(field progress 1000)" ] && { screenshot progress; break; }
done
wait "$blinker"
answer "$information" $message_text $ok deleted
settle
cat "$work/blink.txt"
# Medians of the timed phases: a loaded machine delays single timer ticks and the watcher's
# looks, but the text still shows about twice as long as it hides.
median() { awk -v kind="$1" '$1 == kind { print $2 }' "$work/blink.txt" | sort -n | awk '{ v[NR] = $1 } END { print NR ? v[int((NR + 1) / 2)] : 0 }'; }
shown=$(median shown) hidden=$(median hidden)
check "the progress text names the product" contains "$(field progress 1000)" "Removing Slow Game"
check "the text shows for about 1 s (median $shown ms)" test "$shown" -ge 800
check "the text hides for about 0.5 s (median $hidden ms)" test "$hidden" -ge 350
check "it shows longer than it hides" test $((shown * 10)) -ge $((hidden * 13))
check "the final message names the product" contains "$(field deleted $message_text)" "'Slow Game' was successfully removed"

echo "== a file that is not a log"
install_uninstaller 'C:\Bad' "$UNINSTALL_BIN/strings.dat"
echo "not a log at all" >"$(unix_path 'C:\Bad\bad.log')"
start_uninstall 'C:\Bad\uninstall.exe' 'C:\Bad\bad.log'
answer "$warning" $yes $yes question_bad
answer "$information" $message_text $ok invalid
settle
check "the invalid log message" contains "$(field invalid $message_text)" "could not be read"

echo "== no log named"
"$WINE_LOADER" 'C:\Bad\uninstall.exe' >/dev/null 2>&1 &
answer "" $message_text $ok usage
settle
check "the usage text" test "$(field usage $message_text)" = "Usage: uninstall <installation log>"

echo "== a strings file named on the command line is the user's: not deleted when it fails to load"
echo "just notes" >"$(unix_path 'C:\Bad\notes.dat')"
"$WINE_LOADER" 'C:\tools\dialog_helper.exe' launch 'C:\Bad\uninstall.exe /s:"C:\Bad\notes.dat" /u:""' >/dev/null 2>&1
answer "" $message_text $ok strings_error
settle
check "the load error is shown" test "$(field strings_error $message_text)" = "Error: strings file has no string names."
check "the file stays" test -f "$(unix_path 'C:\Bad\notes.dat')"

report
