# Shared parts of the Wine tests of uninstall.exe: a throw-away prefix and X display per
# test, the installed game the cases remove, and checks over files and registry.
# The caller sets UNINSTALL_BIN (uninstall.exe, strings.dat, dialog_helper.exe),
# UNINSTALL_LOG and UNINSTALL_STRINGS (the host tools), UNINSTALL_WORK (a folder of its own),
# WINE_LOADER and WINESERVER.
set -euo pipefail

work=$UNINSTALL_WORK
rm -rf "$work"
mkdir -p "$work/screenshots"
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
drive=$WINEPREFIX/drive_c
failures=0
xvfb_pid=
# How long one step (a dialog appearing, a program ending) may take. Each wait ends as soon
# as its condition holds; the limit only stops a test that would hang, even on a slow and
# loaded machine.
patience=${UNINSTALL_PATIENCE:-300}

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# wait_until WHAT COMMAND...: true once the command succeeds; a failure naming what was
# awaited, and what runs in the prefix, when it has not within the patience.
wait_until() {
  local what=$1 started=$SECONDS; shift
  until "$@"; do
    if [ $((SECONDS - started)) -ge "$patience" ]; then
      fail "waited $patience s for $what; running: $(running_programs)"
      return 1
    fi
    sleep 0.1
  done
}
check() { local what=$1; shift; if "$@"; then pass "$what"; else fail "$what"; fi; }

finish() {
  "$WINESERVER" -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap finish EXIT

start_display() {
  local fifo=$work/display
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xvfb_pid=$!
  wait_until "Xvfb to report its display" test -s "$fifo" || report
  export DISPLAY=:$(head -n1 "$fifo")
}

make_prefix() {
  local started=$SECONDS
  "$WINE_LOADER" wineboot -i >/dev/null 2>&1
  "$WINESERVER" -w
  mkdir -p "$drive/tools"
  cp "$UNINSTALL_BIN/dialog_helper.exe" "$drive/tools/"
  echo "prefix made in $((SECONDS - started)) s"
}

wine() { "$WINE_LOADER" "$@" 2>/dev/null | tr -d '\r'; }
helper() { wine 'C:\tools\dialog_helper.exe' "$@"; }

# Waits until every process of the prefix has ended (its registry is saved then).
settle() {
  if ! timeout "$patience" "$WINESERVER" -w; then
    fail "waited $patience s for the prefix's programs to end; running: $(running_programs)"
    "$WINESERVER" -k || true
  fi
}

# The Windows command lines of the prefix's programs that are running now.
running_programs() {
  local cmdline
  for cmdline in /proc/[0-9]*/cmdline; do
    tr '\0' ' ' <"$cmdline" 2>/dev/null | grep -aE '[A-Za-z]:\\' || true
  done | paste -sd';'
}

# C:\A\B -> the file in the prefix.
unix_path() { local p=${1#?:\\}; echo "$drive/${p//\\//}"; }

temp_folder() { ls -d "$drive"/users/*/Temp | grep -v /Public/ | head -n1; }

# install_uninstaller FOLDER [strings.dat]: the program as an installer leaves it.
install_uninstaller() {
  local folder; folder=$(unix_path "$1")
  mkdir -p "$folder"
  cp "$UNINSTALL_BIN/uninstall.exe" "$folder/"
  [ -z "${2:-}" ] || cp "$2" "$folder/strings.dat"
}

# write_log WINPATH < description
write_log() {
  local target; target=$(unix_path "$1")
  mkdir -p "$(dirname "$target")"
  cat >"$work/description.txt"
  "$UNINSTALL_LOG" "$work/description.txt" "$target"
}

# make_files WINPATH...: files with a line of text each.
make_files() { local f; for f; do f=$(unix_path "$f"); mkdir -p "$(dirname "$f")"; echo "$f" >"$f"; done; }

# import_registry < REGEDIT4 body (without the header line)
import_registry() {
  { echo REGEDIT4; echo; cat; } >"$work/import.reg"
  wine regedit /s 'Z:'"${work//\//\\}"'\import.reg'
  settle
}

# registry_key FILE KEY: the values of a key in system.reg or user.reg ("Software\\X").
registry_key() {
  KEY="[$2]" awk '
    /^\[/ { key = ENVIRON["KEY"]; inside = tolower(substr($0, 1, length(key))) == tolower(key) && substr($0, length(key) + 1, 1) == " "; next }
    inside && /^"/ { print }' "$WINEPREFIX/$1"
}
has_key() { grep -qiF "[$2] " "$WINEPREFIX/$1"; }
shared_counts() { registry_key system.reg 'Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs'; }
pending_renames() { registry_key system.reg 'System\\CurrentControlSet\\Control\\Session Manager' | grep -i '^"PendingFileRenameOperations"' || true; }

# snapshot FOLDER...: files with size and mode, and the registry keys the cases touch.
snapshot() {
  local folder
  for folder; do find "$(unix_path "$folder")" -printf '%P %s %m\n' 2>/dev/null | sort; done
  shared_counts
  grep -i '^\[Software\\\\Ranzer' "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" | sed 's/\] [0-9]*$/]/' || true
  registry_key system.reg 'Software\\Ranzer'
  registry_key user.reg 'Software\\Ranzer'
}

screenshot() { import -display "$DISPLAY" -window root "$work/screenshots/$1.png"; }

# see CAPTION ID NAME [scrolled]: waits for a dialog and keeps its screenshot (and one with
# its list scrolled to the right end); the dialog's text goes to $work/NAME.txt.
see() {
  if ! helper show "$1" "$2" "$patience" >"$work/$3.txt"; then
    fail "waited $patience s for dialog $3 (\"$1\" with control $2); running: $(running_programs)"
    cat "$work/$3.txt"
    screenshot "$3-missing"
    report
  fi
  screenshot "$3"
  if [ "${4:-}" = scrolled ]; then helper right "$1" "$2" 1005 >/dev/null && screenshot "$3-scrolled"; fi
}
# press CAPTION ID BUTTON: presses a button of the dialog that see found.
press() { helper press "$1" "$2" "$3" >/dev/null; }
# answer CAPTION ID BUTTON NAME [scrolled]: see, then press.
answer() {
  see "$1" "$2" "$4" "${5:-}"
  press "$1" "$2" "$3"
}

# start_uninstall ARGUMENT: the first stage, as the list of installed programs starts it.
start_uninstall() {
  "$WINE_LOADER" "$1" "$2" >/dev/null 2>&1 &
  first_stage=$!
}

# Waits for the working copy started from the temporary folder to end, while other programs
# of the prefix may go on.
copy_ended() { ! grep -qaE 'Temp\\[0-9a-f]{8}\.exe' /proc/[0-9]*/cmdline 2>/dev/null; }
wait_for_copy() {
  wait "$first_stage" || true
  wait_until "the working copy to end" copy_ended
}

# hold WINPATH...: another program keeps the files open without sharing until release.
hold() {
  rm -f "$drive/release"
  "$WINE_LOADER" 'C:\tools\dialog_helper.exe' hold 'C:\release' "$@" >"$work/hold.txt" 2>/dev/null &
  wait_until "the helper to hold $*" grep -q held "$work/hold.txt"
}
release() { touch "$drive/release"; }

report() {
  echo "screenshots in $work/screenshots"
  if [ "$failures" -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
  echo "all checks passed"
}
