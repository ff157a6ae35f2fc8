#!/usr/bin/env bash
# uninstall.exe on the Windows 95/98 path: files in use and the running copy go into the
# [Rename] section of wininit.ini, which the next start-up carries out.
source "$(dirname "$0")/lib.sh"
start_display
make_prefix
import_registry <<'REG'
[HKEY_CURRENT_USER\Software\Wine]
"Version"="win98"
REG

warning="Confirm File Deletion" information="Uninstall" yes=6
wininit=$drive/windows/wininit.ini
install_uninstaller 'C:\Game98' "$UNINSTALL_BIN/strings.dat"
make_files 'C:\Game98\Busy.dat' 'C:\Game98\Free.dat'
write_log 'C:\Game98\game.log' <<'LOG'
kind 2
delete "C:\Game98"
delete "C:\Game98\Busy.dat"
delete "C:\Game98\Free.dat"
LOG
# The helper that holds the file is the session's first program: it starts only after the
# session's start-up has carried out wininit.ini, so what is written now waits for the next.
hold 'C:\Game98\Busy.dat'
# Another program's pending deletion, in a [Rename] section that other sections follow.
make_files 'C:\OLD.TXT'
printf '[Rename]\r\nNUL=C:\\OLD.TXT\r\n\r\n[Other]\r\nA=1\r\n' >"$wininit"
start_uninstall 'C:\Game98\uninstall.exe' 'C:\Game98\game.log'
answer "$warning" $yes $yes question
answer "$warning" 1005 1001 restart
answer "$information" 1010 1010 errors
answer "$information" 1020 1019 restartnow
wait_for_copy
release
settle

tr -d '\r' <"$wininit" >"$work/wininit.txt"
cat "$work/wininit.txt"
check "the folder that is not empty stays and is listed" grep -qx 'list 1005: c:\\game98' "$work/errors.txt"
check "the NT path was not taken" bash -c "! grep -qi 'game98' <<<'$(pending_renames)'"
check "the file in use is added to the [Rename] section, ahead of the next section" \
  awk 'tolower($0) == "nul=c:\\game98\\busy.dat" { found = section == "[Rename]" } /^\[/ { section = $0 } END { exit !found }' "$work/wininit.txt"
check "the running copy is added by its short name" grep -qiE '^NUL=C:\\users\\[^\\]+\\Temp\\[0-9a-f]{8}\.exe$' "$work/wininit.txt"
check "folders are never written" bash -c "! grep -qix 'NUL=c:\\\\game98' '$work/wininit.txt'"
check "the other sections stay" grep -qx 'A=1' "$work/wininit.txt"
check "the free file is removed at once" test ! -e "$(unix_path 'C:\Game98\Free.dat')"

echo "== the next start-up"
"$WINE_LOADER" wineboot -r >/dev/null 2>&1
settle
check "the file that was in use is gone" test ! -e "$(unix_path 'C:\Game98\Busy.dat')"
check "the other program's deletion is carried out too" test ! -e "$(unix_path 'C:\OLD.TXT')"
check "the running copy is gone" bash -c "! ls '$(temp_folder)' | grep -qE '^[0-9a-f]{8}\.exe$'"

report
