# zlib packing the resources of the game's data as the generator packs them, the peer of
# the whole asset generation (bench/asset_generation.sh).
add_executable(asset_deflate ${CMAKE_CURRENT_LIST_DIR}/asset_deflate.cpp)
target_link_libraries(asset_deflate PRIVATE rez_reader ranzer_authoring)
