# The blitters, the stretched draw and text against SDL2's software blit and stretch on the
# same pixels, and they and presenting a frame against memcpy of the same bytes.
ranzer_bench(graphics_bench
  ${CMAKE_CURRENT_LIST_DIR}/graphics_bench_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graphics_blit_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graphics_present_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graphics_text_bench.cpp)
target_link_libraries(graphics_bench PRIVATE PkgConfig::SDL2 ranzer_authoring)
