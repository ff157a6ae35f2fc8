#!/usr/bin/env bash
# Runs the Win32 present benchmark under Wine, on an X server of its own, in a throw-away
# Wine prefix. The figures are Wine's GDI on Xvfb, not Windows'.
# Usage: bench/win32_present.sh [BUILD [TURNS [PRESENTS]]]   (BUILD: build/release by default)
set -euo pipefail
build=${1:-build/release}
bench=$build/windows/build/bench/ranzer-present-bench.exe
[ -f "$bench" ] || { echo "no $bench: build the release preset first"; exit 1; }
wine=/usr/lib/wine/wine64 server=/usr/lib/wine/wineserver
work=$(mktemp -d)
xvfb=
trap '[ -z "$xvfb" ] || kill "$xvfb"; WINEPREFIX=$work/prefix "$server" -k 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
until [ -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display") WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$wine" wineboot -i >/dev/null 2>&1
"$server" -w
"$wine" "$bench" "${2:-9}" "${3:-200}" 2>/dev/null | tr -d '\r'
