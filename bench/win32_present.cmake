# The Win32 backend's present of a frame against StretchDIBits of the same bits alone: a
# program of the Windows build, run under Wine by bench/win32_present.sh.
if(WIN32)
  add_executable(ranzer-present-bench ${CMAKE_CURRENT_LIST_DIR}/win32_present_bench.cpp)
  target_link_libraries(ranzer-present-bench PRIVATE ranzer_platform_win32)
  set_target_properties(ranzer-present-bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
