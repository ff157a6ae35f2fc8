#!/usr/bin/env bash
# The real game with no display to show itself on ends with its own message, instead of
# playing on a display nobody sees (SDL's fallback when the real one cannot be opened).
# Usage: sdl_no_display_test.sh RANZER_BINARY
set -uo pipefail
game=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; echo "--- game output"; cat "$work/game.log"; exit 1; }
patience=${RANZER_TEST_PATIENCE:-300}

cd "$work"
# A display number no server answers on.
env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:2999 XDG_RUNTIME_DIR="$work" SDL_AUDIODRIVER=dummy \
  timeout "$patience" "$game" >"$work/game.log" 2>&1
status=$?
[ $status -ne 124 ] || fail "the game still ran after $patience s without a display"
[ $status -eq 55 ] || fail "the game ended with status $status, not the fatal error's 55"
grep -q "Can't register my game class" "$work/game.log" || fail "the game does not say why"
echo PASS
