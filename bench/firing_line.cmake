# A whole frame of the firing line in its heaviest case against filling the frame once.
ranzer_bench(firing_line_bench ${CMAKE_CURRENT_LIST_DIR}/firing_line_bench.cpp)
target_link_libraries(firing_line_bench PRIVATE ranzer_authoring)
