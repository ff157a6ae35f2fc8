# The mixer against SDL2_mixer and against the plain and SSE2 sums of the same work:
# sixteen looping voices mixed into ten seconds of 16-bit stereo 22,050 Hz audio, from the
# same sixteen sounds.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
ranzer_bench(sound_bench ${CMAKE_CURRENT_LIST_DIR}/sound_bench.cpp)
target_link_libraries(sound_bench PRIVATE ranzer_authoring PkgConfig::SDL2_MIXER)
