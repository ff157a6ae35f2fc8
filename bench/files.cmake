# Loading a large compressed resource through the chunked inflate against reading the same
# packed bytes and inflating them with zlib's one-shot uncompress.
ranzer_bench(files_bench ${CMAKE_CURRENT_LIST_DIR}/files_bench.cpp)
target_link_libraries(files_bench PRIVATE ranzer_authoring)
