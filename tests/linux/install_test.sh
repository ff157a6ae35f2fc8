#!/usr/bin/env bash
# cmake --install into a throw-away root: the tree a package holds, its desktop entry and
# metainfo valid, its manual page clean; then the installed game run as two players of a
# machine would under Xvfb: each gets a folder of their own with the sample targets, the
# start mode asked for is kept, Print Screen numbers its pictures in the pictures folder.
# The build's own game folder holds only what an unpacked game holds.
# Usage: install_test.sh BUILD_FOLDER GAME_FOLDER SUPPRESSIONS VERSION SCREENSHOT_FOLDER
set -uo pipefail
build=$(realpath "$1") game_dir=$(realpath "$2") suppressions=$3 version=$4 shots=$5
work=$(mktemp -d)
game_pid= xvfb_pid=
trap 'kill $xvfb_pid $game_pid 2>/dev/null; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  if [ -n "${game_pid:-}" ]; then
    kill -0 "$game_pid" 2>/dev/null && echo "(the game still runs)" || { wait "$game_pid"; echo "(the game had ended with status $?)"; }
  fi
  [ -f "$work/game.log" ] && { echo "--- game output"; cat "$work/game.log"; }
  exit 1
}
export LSAN_OPTIONS=suppressions=$suppressions

# ---- the build's game folder
for entry in "$game_dir"/*; do
  case "$(basename "$entry")" in
    Ranzer | Target.Rez | Music | Movies | Targets | Target.Cfg | Settings.Txt | LogFile.Txt) ;;
    *) fail "the game folder holds $(basename "$entry"), which an unpacked game does not" ;;
  esac
done

# ---- the installed tree
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install failed"; }
usr=$root/usr
id=com.varrow.Ranzer
[ -x "$usr/bin/Ranzer" ] || fail "no program in bin/"
for f in share/ranzer/Target.Rez share/ranzer/Targets/Ram.gif share/ranzer/Targets/Masks/Ram.gif \
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/man/man6/Ranzer.6; do
  [ -f "$usr/$f" ] || fail "no $f"
done
[ "$(ls "$usr/share/ranzer/Music"/*.Aif | wc -l)" -eq 13 ] || fail "share/ranzer/Music lacks songs"
[ "$(ls "$usr/share/ranzer/Movies"/*.flc | wc -l)" -ge 22 ] || fail "share/ranzer/Movies lacks movies"
[ "$(ls "$usr/share/ranzer" | tr '\n' ' ')" = "Movies Music Target.Rez Targets " ] ||
  fail "share/ranzer holds $(ls "$usr/share/ranzer" | tr '\n' ' '), not just the game's data"
[ ! -L "$usr/share/ranzer/Target.Rez" ] || fail "the data is a link, not the asset set"
for size in 16 24 32 48 64 128 256; do
  icon=$usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $(identify -format '%wx%h' "$icon")"
done
grep -q "^Icon=$id$" "$usr/share/applications/$id.desktop" || fail "the desktop entry names another icon"

desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop-file-validate"
# CI has no network: the screenshots' addresses are checked as addresses, not fetched.
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
for shot in $(grep -o '<image>[^<]*</image>' "$usr/share/metainfo/$id.metainfo.xml" | sed -E 's|<image>.*/([^/<]*)</image>|\1|'); do
  [ "$(identify -format '%wx%h' "$usr/share/doc/Ranzer/screenshots/$shot")" = 640x480 ] ||
    fail "the metainfo shows $shot, which is not installed as a 640 x 480 picture"
done
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$usr/share/man/man6/Ranzer.6" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page: $warnings"

# ---- the installed program's command line
[ "$("$usr/bin/Ranzer" --version)" = "Ranzer $version" ] || fail "--version says $("$usr/bin/Ranzer" --version)"
"$usr/bin/Ranzer" --help | grep -q -- "--data DIR" || fail "--help does not tell the options"
"$usr/bin/Ranzer" --frobnicate 2>"$work/refused"
[ $? -eq 2 ] && grep -q "unknown option '--frobnicate'" "$work/refused" || fail "an unknown option is not refused with status 2"

# ---- the installed game played by two players
. "$(dirname "$0")/../xvfb_session.sh"
start_xvfb "$work" 1024x768
title="Varrow's Dravik"
has_window() { xdotool search --name "$title" >/dev/null 2>&1; }
# Sets window to the game's window once it has one; a search may come back empty while
# another window is being made or unmade on the display, so it is tried until it answers.
found_window() { window=$(xdotool search --all --pid "$game_pid" --name "$title" 2>/dev/null | head -1); [ -n "$window" ]; }
running() { kill -0 "$game_pid" 2>/dev/null; }

# play HOME OPTION...: starts the installed game for the player of that home folder, from
# a folder of no importance, as a desktop's menu would.
play() {
  local home=$1
  shift
  mkdir -p "$home"
  (cd / && exec env -u XDG_DATA_HOME HOME="$home" XDG_CONFIG_HOME="$home/.config" "$usr/bin/Ranzer" "$@" >"$work/game.log" 2>&1) &
  game_pid=$!
  wait_for "the installed game's window" found_window
}
stop() {
  kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=
  wait_for "the window to go" eval '! has_window'
}

one=$work/one
mkdir -p "$one/.config"
echo 'XDG_PICTURES_DIR="$HOME/Snaps"' >"$one/.config/user-dirs.dirs"
play "$one" --window
folder=$one/.local/share/ranzer
wait_for "the player's folder with its samples" test -f "$folder/Targets/Masks/Ram.gif"
[ "$(stat -c %a "$folder")" = 700 ] || fail "the player's folder is open to others: $(stat -c %a "$folder")"
grep -q '^Display=Window$' "$folder/Settings.Txt" || fail "--window is not kept: $(cat "$folder/Settings.Txt")"
[ ! -e "$folder/Target.Rez" ] && [ ! -e "$folder/Music" ] || fail "the data was copied into the player's folder"
xprop -id "$window" WM_CLASS | grep -q '"Ranzer"' || fail "the window's class is not the desktop entry's: $(xprop -id "$window" WM_CLASS)"
# The first start-up picture is on show; Print Screen saves it, and the next one after it.
shown() { [ -f "$one/Snaps/Ranzer-000$1.png" ] && [ "$(identify -format '%wx%h' "$one/Snaps/Ranzer-000$1.png" 2>/dev/null)" = 640x480 ]; }
xdotool key --window "$window" Print
wait_for "the first picture of the screen" shown 1
xdotool key --window "$window" Print
wait_for "the second picture of the screen" shown 2
[ "$(identify -format '%k' "$one/Snaps/Ranzer-0001.png")" -gt 1 ] || fail "the picture of the screen is blank"
running || fail "the game ended"
mkdir -p "$shots" && cp "$one/Snaps/Ranzer-0001.png" "$shots/print-screen.png"
stop

two=$work/two
play "$two"
wait_for "the second player's folder" test -f "$two/.local/share/ranzer/Targets/Ram.gif"
[ ! -e "$two/.local/share/ranzer/Settings.Txt" ] || fail "the second player took the first one's start mode"
[ -z "$(ls "$two/.local/share/ranzer" | grep -v Targets)" ] || fail "the second player's folder holds $(ls "$two/.local/share/ranzer")"
stop
echo PASS
