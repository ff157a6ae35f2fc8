# The GIF, BMP and FLIC decoders against giflib, stb_image and libavcodec's FLIC decoder,
# on the same files made by the authoring encoders.
find_package(PkgConfig REQUIRED)
pkg_check_modules(MEDIA_PEERS REQUIRED IMPORTED_TARGET libavcodec libavutil)
ranzer_bench(media_bench
  ${CMAKE_CURRENT_LIST_DIR}/media_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/media_bench_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stb_image_peer.cpp)
target_include_directories(media_bench SYSTEM PRIVATE /usr/include/stb)
target_link_libraries(media_bench PRIVATE ranzer_authoring gif PkgConfig::MEDIA_PEERS)
