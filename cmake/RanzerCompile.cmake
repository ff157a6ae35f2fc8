# Compile options shared by every target of the project.
add_library(ranzer_compile_options INTERFACE)
target_compile_options(ranzer_compile_options INTERFACE
  $<$<COMPILE_LANGUAGE:CXX,C>:-Wall -Wextra>
  $<$<BOOL:${RANZER_WERROR}>:-Werror>)

# A 32-bit x86 build computes floating point in SSE registers, as a 64-bit one does, not in
# the x87's wider ones: the same game, bit for bit, on every build.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^i[3-6]86$")
  add_compile_options(-msse2 -mfpmath=sse)
endif()

if(RANZER_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(RANZER_FUZZ)
  # Everything is instrumented for coverage and checked; only the fuzz targets link the
  # fuzzing engine itself.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(RANZER_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
if(WIN32)
  # Windows 7 on; programs carry their C and C++ runtime and threads within, so that they
  # run from any folder without the toolchain's DLLs beside them.
  target_compile_definitions(ranzer_compile_options INTERFACE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
  add_link_options(-static -static-libgcc -static-libstdc++)
  set(ZLIB_USE_STATIC_LIBS ON)
endif()
