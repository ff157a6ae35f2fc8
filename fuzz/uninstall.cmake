# The uninstaller reads two kinds of outside files: installation logs and strings files. Its
# portable core is built here on its own (it shares nothing with the engine).
include(${CMAKE_SOURCE_DIR}/uninstall/core/sources.cmake)
add_library(uninstall_core_fuzzing STATIC ${UNINSTALL_CORE_SOURCES})
target_include_directories(uninstall_core_fuzzing PUBLIC ${CMAKE_SOURCE_DIR}/uninstall/core)
target_compile_options(uninstall_core_fuzzing PRIVATE -fsanitize=fuzzer-no-link,address,undefined)

foreach(reader log strings)
  add_executable(uninstall_${reader}_fuzzer ${CMAKE_CURRENT_LIST_DIR}/uninstall_${reader}_fuzzer.cpp)
  target_compile_options(uninstall_${reader}_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(uninstall_${reader}_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(uninstall_${reader}_fuzzer PRIVATE uninstall_core_fuzzing)
  ranzer_fuzz_target(uninstall_${reader}_fuzzer ${reader})
endforeach()
