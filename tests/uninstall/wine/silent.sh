#!/usr/bin/env bash
# uninstall.exe without strings.dat: no window at all, and the whole removal: two logs of both
# kinds with interleaved keys and dependencies on themselves and on each other, shared counts,
# registry keys and values, a read-only file, malformed lines, and a file in use.
source "$(dirname "$0")/lib.sh"
start_display
make_prefix

# watch_windows NAME: from now until stop_watching, the visible windows go to $work/NAME.txt.
watch_windows() {
  rm -f "$drive/stop-watching"
  helper windows 'C:\stop-watching' >"$work/$1.txt" &
  watcher=$!
}
stop_watching() { touch "$drive/stop-watching"; wait "$watcher"; }

echo "== a missing log: nothing starts, nothing shows"
install_uninstaller 'C:\Ranzer'
before=$(ls "$(temp_folder)")
watch_windows windows_missing
start_uninstall 'C:\Ranzer\uninstall.exe' 'C:\Ranzer\No Such.log'
wait_for_copy
stop_watching
settle
check "no window for a missing log" test ! -s "$work/windows_missing.txt"
check "no temporary file left behind" test "$before" = "$(ls "$(temp_folder)")"

echo "== the whole removal, silently"
make_files 'C:\Ranzer\Game.exe' 'C:\Ranzer\Extras\Map.dat' 'C:\Ranzer\ReadOnly.txt' \
  'C:\Ranzer\Shared1.dll' 'C:\Ranzer\Shared2.dll' 'C:\Common\Shared3.dll' 'C:\Other\keep.txt'
chmod a-w "$(unix_path 'C:\Ranzer\ReadOnly.txt')"
# Drive D: is a CD-ROM with a file that a log names.
mkdir -p "$work/disc" && echo disc >"$work/disc/Disc.txt"
ln -s "$work/disc" "$WINEPREFIX/dosdevices/d:"
import_registry <<'REG'
[HKEY_LOCAL_MACHINE\Software\Wine\Drives]
"d:"="cdrom"

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\SharedDLLs]
"C:\\Ranzer\\Shared1.dll"=dword:00000001
"C:\\RANZER\\SHARED2.DLL"=dword:00000002
"c:\\common\\shared3.dll"=dword:00000003

[HKEY_LOCAL_MACHINE\Software\Ranzer]
"InstallPath"="C:\\Ranzer"
"Version"="1.0"

[HKEY_LOCAL_MACHINE\Software\Ranzer\Settings]
"Volume"=dword:00000050

[HKEY_CURRENT_USER\Software\Ranzer]
"Player"="Sam"
"Keep"="yes"

[HKEY_LOCAL_MACHINE\Software\Other]
"Keep"="yes"
REG
# The main log, scrambled, depends on the extras log and on itself.
write_log 'C:\Ranzer\Uninstall Ranzer.log' <<'LOG'
kind 2
0000000000000010 delete "C:\Ranzer"
0000000000000030 delete "C:\Ranzer\Game.exe"
0000000000000050 delete "C:\Common\Shared3.dll"
0000000000000060 dependency "C:\Ranzer\Extras.log"
0000000000000061 dependency "C:\Ranzer\Uninstall Ranzer.log"
0000000000000070 regdeletevalue "HKEY_LOCAL_MACHINE\Software\Ranzer" "InstallPath"
0000000000000072 regdeletevalue "HKEY_LOCAL_MACHINE\Software\Ranzer" "Version"
0000000000000075 regdeletekey "HKEY_LOCAL_MACHINE\Software\Ranzer"
0000000000000085 delete "C:\Ranzer\uninstall.exe"
0000000000000086 delete "D:\Disc.txt"
0000000000000091 delete "C:\Ranzer\Uninstall Ranzer.log"
LOG
# The extras log, plain with its header in capitals, depends on the main log and its keys
# interleave with the main log's. Its oldest lines name nothing that may be touched.
write_log 'C:\Ranzer\Extras.log' <<'LOG'
header ZELK BENSTALL
raw ::::::
0000000000000001 delete "C:\Other\*.txt"
0000000000000002 delete "C:\Other\kee?.txt"
0000000000000003 delete "keep.txt"
0000000000000004 regdeletekey "\Software\Other"
0000000000000004 regdeletekey "HKEY_LOCAL_MACHINE\"
0000000000000004 regdeletevalue "HKEY_LOCAL_MACHINE\Software\Other"
raw 0000000000000005:delete:x
raw 0000000000000005:remove:x:"C:\\Other\\keep.txt"
raw 0000000000000005:delete:x:C:\Other
0000000000000020 delete "C:\Ranzer\Extras"
0000000000000040 delete "C:\Ranzer\Extras\Map.dat"
0000000000000045 delete "C:\Ranzer\ReadOnly.txt"
0000000000000055 delete "C:\Ranzer\Shared1.dll"
0000000000000056 delete "C:\Ranzer\Shared2.dll"
0000000000000057 delete "C:\Ranzer\Shared2.dll"
0000000000000065 dependency "C:\Ranzer\Uninstall Ranzer.log"
0000000000000077 regdeletekey "HKEY_LOCAL_MACHINE\Software\Ranzer\Settings"
0000000000000080 regdeletevalue "HKEY_CURRENT_USER\Software\Ranzer" "Player"
0000000000000090 delete "C:\Ranzer\Extras.log"
LOG
watch_windows windows_silent
start_uninstall 'C:\Ranzer\uninstall.exe' 'C:\Ranzer\Uninstall Ranzer.log'
wait_for_copy
stop_watching
settle
check "no window without strings.dat" test ! -s "$work/windows_silent.txt"
check "the installation folder is gone, so newest lines went first across both logs" test ! -e "$drive/Ranzer"
check "a file on a CD-ROM is never removed" test -f "$work/disc/Disc.txt"
check "what no log names stays" test -f "$(unix_path 'C:\Other\keep.txt')"
check "the file still counted by others stays" test -f "$(unix_path 'C:\Common\Shared3.dll')"
counts=$(shared_counts)
check "a count of 3 is lowered to 2 and keeps nothing else" test "$counts" = '"c:\\common\\shared3.dll"=dword:00000002'
check "registry values and keys named by the logs are gone" \
  test -z "$(registry_key system.reg 'Software\\Ranzer')$(registry_key user.reg 'Software\\Ranzer' | grep -i player)"
check "the removed keys" bash -c "! grep -qi '^\[Software\\\\\\\\Ranzer' '$WINEPREFIX/system.reg'"
check "what the logs do not name stays in the registry" \
  test "$(registry_key user.reg 'Software\\Ranzer')$(registry_key system.reg 'Software\\Other')" = '"Keep"="yes""Keep"="yes"'
copy=$(pending_renames)
check "the temporary copy is deleted at restart" bash -c "grep -qiE 'temp\\\\\\\\[0-9a-f]{8}\.exe' <<<'$copy'"
check "the copy had no strings to leave behind" bash -c "! ls '$(temp_folder)' | grep -q '\.dat$'"

echo "== a file in use stays, silently and without restart; a path with a NUL inside is left alone"
make_files 'C:\Busy\Busy.dat' 'C:\Busy\Free.dat' 'C:\Busy\canary.txt'
install_uninstaller 'C:\Busy'
{
  printf 'kind 1\n'
  printf 'delete "C:\\Busy\\Busy.dat"\n'
  printf 'delete "C:\\Busy\\Free.dat"\n'
  # The system would read this path only up to its NUL.
  printf 'raw 0000000000000100:delete:x:"C:\\\\Busy\\\\canary.txt\0junk"\n'
} | write_log 'C:\Busy\busy.log'
hold 'C:\Busy\Busy.dat'
start_uninstall 'C:\Busy\uninstall.exe' 'C:\Busy\busy.log'
wait_for_copy
release
settle
check "the file in use stays" test -f "$(unix_path 'C:\Busy\Busy.dat')"
check "the free file goes" test ! -e "$(unix_path 'C:\Busy\Free.dat')"
check "nothing in use is scheduled without being asked" bash -c "! grep -qi 'busy.dat' <<<'$(pending_renames)'"
check "the file named before a NUL stays" test -f "$(unix_path 'C:\Busy\canary.txt')"

echo "== a file that is not a log, without strings: a message in plain English"
install_uninstaller 'C:\NotALog'
echo "not a log at all" >"$(unix_path 'C:\NotALog\notes.log')"
start_uninstall 'C:\NotALog\uninstall.exe' 'C:\NotALog\notes.log'
answer "Uninstall" 65535 1 invalid_silent
settle
check "the message says the log could not be read" grep -q 'control 65535 Static 1: The installation log could not be read' "$work/invalid_silent.txt"

report
