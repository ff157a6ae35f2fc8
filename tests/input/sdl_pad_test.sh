#!/usr/bin/env bash
# A game pad (SDL's virtual one) played in the game's SDL window under Xvfb, plugged out
# and in again while it plays.
# Usage: sdl_pad_test.sh PROBE_BINARY
set -uo pipefail
probe=$1
work=$(mktemp -d)
trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
. "$(dirname "$0")/../xvfb_session.sh"
start_xvfb "$work" 1024x768
export SDL_RENDER_DRIVER=software
"$probe"
