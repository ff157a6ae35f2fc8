#!/usr/bin/env bash
# Every engine folder includes only its own headers and those of the folders below it:
# platform < core < files < graphics < input < sound < widgets < game, menus < app.
# Usage: engine_layers_test.sh SOURCE_DIR
set -u
cd "$1" || exit 2
declare -A rank=([platform]=0 [core]=1 [files]=2 [graphics]=3 [input]=4 [sound]=5 [widgets]=6
                 [game]=7 [menus]=7 [app]=8)
status=0
for folder in "${!rank[@]}"; do
    [ -d "$folder" ] || continue
    while IFS= read -r file; do
        while IFS= read -r included; do
            top=${included%%/*}
            if [ -z "${rank[$top]+set}" ]; then
                echo "$file includes $included, which is outside the engine"
                status=1
            elif [ "${rank[$top]}" -gt "${rank[$folder]}" ]; then
                echo "$file includes $included from a layer above $folder/"
                status=1
            fi
        done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
    done < <(find "$folder" -name '*.h' -o -name '*.cpp')
done
[ $status -eq 0 ] && echo "every engine folder includes only itself and the folders below it"
exit $status
