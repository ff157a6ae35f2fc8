# Links the game's data of an asset set folder (what an unpacked game holds beside its
# program) into the game folder, in place of whatever of that name lies there (an older
# build's generated files, or links to another set), but for a Targets folder the player
# made, which is kept. What else the set holds (the desktop's icons) is installed, not
# played from.
# Usage: cmake -DASSET_SET=<folder> -DGAME_DIR=<folder> -P link_asset_set.cmake
set(entries Target.Rez Music Movies Targets)
foreach(entry ${entries})
  if(NOT EXISTS ${ASSET_SET}/${entry})
    message(FATAL_ERROR "${ASSET_SET} holds no ${entry}: build the generator's build first")
  endif()
endforeach()
file(MAKE_DIRECTORY ${GAME_DIR})
foreach(entry ${entries})
  set(link ${GAME_DIR}/${entry})
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} target)
    if(target STREQUAL ${ASSET_SET}/${entry})
      continue()
    endif()
    file(REMOVE ${link})
  elseif(entry STREQUAL "Targets" AND IS_DIRECTORY ${link})
    # A Targets folder of its own is the player's: the samples go in beside their pictures.
    file(COPY ${ASSET_SET}/Targets/ DESTINATION ${link})
    continue()
  elseif(EXISTS ${link})
    file(REMOVE_RECURSE ${link})
  endif()
  file(CREATE_LINK ${ASSET_SET}/${entry} ${link} SYMBOLIC)
endforeach()
