#!/usr/bin/env bash
# The release's archives: the Linux tarball and the Windows zip are each named with the
# version, unpack into one folder of that name and hold exactly what the install of their
# build holds, byte for byte (a stale archive shows here); and the zip's game, unpacked
# anywhere, starts under Wine from that folder to its title menu.
# Usage: release_archives.sh CMAKE VERSION LINUX_TARBALL LINUX_BUILD WINDOWS_ZIP WINDOWS_BUILD,
# in the environment of tests/uninstall/wine/lib.sh.
set -euo pipefail
cmake=$1 version=$2 tarball=$3 linux_build=$4 zip=$5 windows_build=$6
. "$(dirname "$0")/../uninstall/wine/lib.sh"
. "$(dirname "$0")/game.sh"

# holds_its_install SYSTEM NAME UNPACKED INSTALLED: the checks of one unpacked archive
# against a fresh install of its build.
holds_its_install() {
  local system=$1 name=$2 unpacked=$3 installed=$4
  check "the $system archive is named with the version" test "${name#Ranzer-"$version"-"$system"-}" != "$name"
  check "it unpacks into one folder of its name" test "$(ls "$unpacked")" = "$name"
  check "it holds exactly the files of the install" diff -r "$installed" "$unpacked/$name"
}

echo "== the Linux tarball"
linux_name=$(basename "$tarball" .tar.gz)
mkdir -p "$work/linux"
tar xzf "$tarball" -C "$work/linux"
"$cmake" --install "$linux_build" --prefix "$work/linux-install" >/dev/null
holds_its_install linux "$linux_name" "$work/linux" "$work/linux-install"
check "the program is there to start" test -x "$work/linux/$linux_name/bin/Ranzer"
check "with its data" test -s "$work/linux/$linux_name/share/ranzer/Target.Rez"

echo "== the Windows zip"
start_display
make_prefix
windows_name=$(basename "$zip" .zip)
games=$drive/Games
mkdir -p "$games"
(cd "$games" && "$cmake" -E tar xf "$zip")
"$cmake" --install "$windows_build" --component game --prefix "$work/windows-install" >/dev/null
holds_its_install windows "$windows_name" "$games" "$work/windows-install"
folder=$games/$windows_name
check "the program is there to start, with its data beside it" test -s "$folder/Ranzer.exe" -a -s "$folder/Target.Rez"
check "a portable game brings no uninstaller" test ! -e "$folder/uninstall.exe"

echo "== the unpacked Windows game to its title menu"
start_game portable "C:\\Games\\$windows_name\\Ranzer.exe" "$folder"
wait_until "the title menu" skip_to_title || report
shot title
close_game
wait "$game" || fail "the game ended with status $?"
written=$(diff -rq "$work/windows-install" "$folder" | sed -n "s|^Only in $folder: ||p" | grep -vxE 'Target\.Cfg|LogFile\.Txt' || true)
check "beside itself it wrote no more than its saves and diagnostics" test -z "$written"
report
