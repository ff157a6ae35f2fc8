# The memory manager against the C library allocator on a game-shaped allocation trace,
# with loads that inflate a packed picture on both sides, and with loads that only touch.
ranzer_bench(memory_bench ${CMAKE_CURRENT_LIST_DIR}/memory_bench.cpp)
