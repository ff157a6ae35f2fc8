# The depth-masked stretched draw of the firing line against the plain stretched draw of
# the same rectangle.
ranzer_bench(scenery_bench ${CMAKE_CURRENT_LIST_DIR}/scenery_bench.cpp)
