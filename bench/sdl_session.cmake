# The real SDL game measured from outside: a probe preloaded into it that notes the time of
# each frame it shows, and the floor it is compared with, a minimal SDL program that starts
# and shows one frame (bench/startup_time.sh, bench/xvfb_frame_rate.sh).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
add_library(present_probe MODULE ${CMAKE_CURRENT_LIST_DIR}/present_probe.cpp)
target_link_libraries(present_probe PRIVATE ${CMAKE_DL_LIBS})
add_executable(sdl_floor ${CMAKE_CURRENT_LIST_DIR}/sdl_floor.cpp)
target_link_libraries(sdl_floor PRIVATE PkgConfig::SDL2)
