#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments of a session that saves the profiles again
# and again (tests/app/profile_saves.replay): each time Target.Cfg must still be the text
# it started with, or one of the texts the game saved in a whole run of the same session,
# byte for byte. A kill may leave Target.Cfg.new behind; the next run starts beside it.
#   profile_kill_test.sh REPLAY CONFIG_CHECK GAME_DIR SESSION START_CONFIG [KILLS]
set -euo pipefail
replay=$1 check=$2 game=$3 session=$4 start_config=$5 kills=${6:-100}
work=$(mktemp -d /tmp/ranzer-kill-XXXXXX)
trap 'rm -rf "$work"' EXIT
folder=$work/game
mkdir "$folder"
for f in "$game"/*; do ln -s "$(readlink -f "$f")" "$folder/"; done

now_us() { echo $(( $(date +%s%N) / 1000 )); }

# One whole run: every text it saves, and how long it takes on this machine, which is the
# span the kills are spread over.
cp "$start_config" "$folder/Target.Cfg"
started=$(now_us)
if ! "$replay" "$session" --game "$folder" --saved-configs "$work/texts" >"$work/whole.log" 2>&1; then
  echo "the whole session failed:"; cat "$work/whole.log"; exit 1
fi
span=$(( $(now_us) - started ))
saves=$(find "$work/texts" -name '*.cfg' | wc -l)
[ "$saves" -ge 4 ] || { echo "the whole session saved $saves texts, expected at least 4"; exit 1; }

RANDOM=17
after_save=0
for ((k = 1; k <= kills; k++)); do
  cp "$start_config" "$folder/Target.Cfg"
  delay=$(( (RANDOM * 32768 + RANDOM) % span ))
  "$replay" "$session" --game "$folder" >/dev/null 2>&1 &
  pid=$!
  sleep "$(printf '%d.%06d' $((delay / 1000000)) $((delay % 1000000)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  cmp -s "$start_config" "$folder/Target.Cfg" && continue
  after_save=$((after_save + 1))
  if ! "$check" "$folder/Target.Cfg" "$work/texts"; then
    echo "kill $k of $kills, $delay µs into a session of $span µs, left a Target.Cfg the game never saved:"
    cat -A "$folder/Target.Cfg" | head -60
    exit 1
  fi
done
echo "$kills kills over a session of $span µs with $saves saves: $after_save left a saved text, the others the first"
