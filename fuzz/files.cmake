# The parsers of the files subsystem: the resource file, config text and IFF chunks.
ranzer_fuzzer(resource_file_fuzzer resource ${CMAKE_CURRENT_LIST_DIR}/resource_file_fuzz.cpp)
ranzer_fuzzer(config_records_fuzzer config ${CMAKE_CURRENT_LIST_DIR}/config_records_fuzz.cpp)
ranzer_fuzzer(find_chunk_fuzzer iff ${CMAKE_CURRENT_LIST_DIR}/find_chunk_fuzz.cpp)
