# The parsers of the files subsystem: the resource file, config text and IFF chunks.
ranzer_fuzzer(fuzz_resource_file ${CMAKE_CURRENT_LIST_DIR}/resource_file_fuzz.cpp)
ranzer_fuzzer(fuzz_config_records ${CMAKE_CURRENT_LIST_DIR}/config_records_fuzz.cpp)
ranzer_fuzzer(fuzz_find_chunk ${CMAKE_CURRENT_LIST_DIR}/find_chunk_fuzz.cpp)
