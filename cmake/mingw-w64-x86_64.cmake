# Cross-compiling for Windows with Debian's mingw-w64 toolchain. x86_64 by default; pass
# -DRANZER_MINGW_TARGET=i686-w64-mingw32 for a 32-bit build. Debian's compilers come in
# two thread models: win32 (the default) and posix, whose C++ library has std::thread and
# std::mutex; -DRANZER_MINGW_THREADS=posix picks the second.
set(CMAKE_SYSTEM_NAME Windows)
if(NOT RANZER_MINGW_TARGET)
  set(RANZER_MINGW_TARGET x86_64-w64-mingw32)
endif()
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR "${RANZER_MINGW_TARGET}")
# Checks that try a compile read this file again: they get the same choices.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES RANZER_MINGW_TARGET RANZER_MINGW_THREADS)
set(compiler_suffix)
if(RANZER_MINGW_THREADS)
  set(compiler_suffix -${RANZER_MINGW_THREADS})
endif()

set(CMAKE_C_COMPILER ${RANZER_MINGW_TARGET}-gcc${compiler_suffix})
set(CMAKE_CXX_COMPILER ${RANZER_MINGW_TARGET}-g++${compiler_suffix})
set(CMAKE_RC_COMPILER ${RANZER_MINGW_TARGET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${RANZER_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
