# The memory manager against the C library allocator on a game-shaped allocation trace.
ranzer_bench(memory_bench ${CMAKE_CURRENT_LIST_DIR}/memory_bench.cpp)
