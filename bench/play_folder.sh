# Sourced by the benchmark scripts that play the real game. make_play_folder GAME_FOLDER
# FOLDER [CONFIG]: FOLDER becomes a portable game of its own for `Ranzer --data FOLDER`,
# linking the game folder's data, with a copy of CONFIG as its Target.Cfg when given, so a
# run never writes into the build's game folder.
make_play_folder() {
  local game=$1 folder=$2 config=${3:-} name
  mkdir -p "$folder"
  for name in Target.Rez Music Movies Targets; do ln -s "$(realpath "$game/$name")" "$folder/$name"; done
  [ -z "$config" ] || cp "$config" "$folder/Target.Cfg"
}
