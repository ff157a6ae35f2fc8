#!/usr/bin/env bash
# ranzer-replay's exit status tells whether every command held, also when the game ends
# the run itself; the frames folder is made when missing.
# Usage: replay_status_test.sh REPLAY_BINARY GAME_FOLDER
set -uo pipefail
replay=$1 game=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; cat "$work/out.txt"; exit 1; }

# Past both start-up pictures to the title menu, which Y quits after Escape.
quit='key Space
wait 500
key Space
wait 2000
key Escape
wait 500
key Y
wait 500'

printf 'wait 500\npng first.png\n%s\n' "$quit" >"$work/good.replay"
"$replay" "$work/good.replay" --game "$game" --frames "$work/new/frames" >"$work/out.txt" 2>&1
status=$?
[ $status -eq 0 ] || fail "a run whose commands all held ended with $status"
[ -f "$work/new/frames/first.png" ] || fail "the missing frames folder was not made"

printf 'wait 500\nexpect-hash 0\n%s\n' "$quit" >"$work/bad.replay"
"$replay" "$work/bad.replay" --game "$game" >"$work/out.txt" 2>&1
status=$?
[ $status -eq 1 ] || fail "a failed expectation before the game quit ended with $status"
echo PASS
