#!/usr/bin/env bash
# Every flow of examples/ played by ranzer-replay on Linux and by ranzer-replay.exe under
# Wine gives the same game, bit for bit: the hash of every frame presented, the pictures
# its png commands write, what it prints, its exit status and everything it played.
# Usage: replays_match.sh LINUX_REPLAY WINDOWS_REPLAY GAME_FOLDER EXAMPLES FLOW:CONFIG:TARGETS...
# (CONFIG and TARGETS may be empty: the flow starts without Target.Cfg, with the game's own
# Targets folder)
# in the environment of tests/uninstall/wine/lib.sh (a Wine prefix of its own in
# UNINSTALL_WORK).
set -euo pipefail
linux_replay=$1 windows_replay=$2 game=$3 examples=$4
shift 4
. "$(dirname "$0")/../uninstall/wine/lib.sh"
make_prefix

# play SYSTEM FLOW CONFIG TARGETS: one run, its outputs in $work/FLOW/SYSTEM.
play() {
  local system=$1 flow=$2 config=$3 targets=$4 out=$work/$2/$1 status=0
  local args=("$examples/$flow.replay" --game "$game" --fresh --frames "$out" --audio "$out/audio.wav"
    --frame-hashes "$out/hashes.txt")
  [ -z "$config" ] || args+=(--config "$config")
  [ -z "$targets" ] || args+=(--targets "$targets")
  mkdir -p "$out"
  if [ "$system" = linux ]; then
    "$linux_replay" "${args[@]}" >"$out/printed.txt" 2>"$out/errors.txt" || status=$?
  else
    # Wine's own errors stay in the error output, to tell a failure of Wine from the game's.
    WINEDEBUG=fixme-all "$WINE_LOADER" "$windows_replay" "${args[@]}" >"$out/printed.txt" 2>"$out/errors.txt" || status=$?
    # Windows ends its text lines with a carriage return too.
    local f
    for f in printed.txt hashes.txt; do [ ! -f "$out/$f" ] || sed -i 's/\r$//' "$out/$f"; done
  fi
  echo "$status" >"$out/status.txt"
}

# Both systems play every flow, as many at a time as there are processors (at most 8), the
# Windows runs on one server that stays up for them all, so that none of them starts one.
"$WINESERVER" -p
parallel=$(nproc)
[ "$parallel" -le 8 ] || parallel=8
started=$SECONDS
for entry; do
  IFS=: read -r flow config targets <<<"$entry"
  for system in linux windows; do
    play "$system" "$flow" "$config" "$targets" &
    while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
  done
done
wait
echo "played $# flows on both systems in $((SECONDS - started)) s"

for entry; do
  flow=${entry%%:*} a=$work/$flow/linux b=$work/$flow/windows
  frames=$(wc -l <"$a/hashes.txt" 2>/dev/null || echo 0)
  if [ "$(cat "$a/status.txt")" != 0 ]; then
    fail "$flow: the Linux run itself ended with status $(cat "$a/status.txt"): $(head -c 400 "$a/printed.txt")"
  elif [ "$frames" -eq 0 ]; then
    fail "$flow: the Linux run presented no frame"
  elif ! diff -rq -x errors.txt "$a" "$b" >"$work/$flow/differences.txt"; then
    fail "$flow: the Windows run differs: $(paste -sd';' "$work/$flow/differences.txt")"
    diff "$a/hashes.txt" "$b/hashes.txt" | head -n 4 || true
    diff "$a/printed.txt" "$b/printed.txt" | head -n 4 || true
    head -c 400 "$b/errors.txt" || true
  else
    pass "$flow: $frames frames, $(ls "$a" | grep -c '\.png$') pictures and the sound alike"
  fi
done
report
