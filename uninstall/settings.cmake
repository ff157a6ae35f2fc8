# Where the uninstaller's files are built and for which target, known to the uninstaller's
# build and to its tests whichever is configured first.
set(RANZER_UNINSTALL_DIR ${CMAKE_BINARY_DIR}/uninstall/bin)
set(RANZER_UNINSTALL_TARGET x86_64-w64-mingw32 CACHE STRING "mingw-w64 target of uninstall.exe")
