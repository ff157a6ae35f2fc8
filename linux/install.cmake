# cmake --install on Linux puts the game where the file-system hierarchy expects it: the
# program in bin/, its data in share/ranzer/ (what app/game_folders.h finds there), and
# what a desktop needs to offer it: a menu entry, icons in the hicolor theme, a metainfo
# file for software centres with pictures of its screens, and a manual page.
include(GNUInstallDirs)
set(RANZER_APP_ID com.varrow.Ranzer)
set(RANZER_SCREENSHOT_URL "https://ranzer.invalid/screenshots" CACHE STRING
  "Where the pictures installed in share/doc/Ranzer/screenshots are published, for the metainfo file")
set(linux ${CMAKE_SOURCE_DIR}/linux)

install(TARGETS Ranzer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${linux}/${RANZER_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${linux}/${RANZER_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/linux/${RANZER_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/linux/${RANZER_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
configure_file(${linux}/Ranzer.6 ${CMAKE_BINARY_DIR}/linux/Ranzer.6 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/linux/Ranzer.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The asset set itself, not the game folder's links to it.
if(RANZER_ASSETS)
  set(data ${CMAKE_INSTALL_DATADIR}/ranzer)
  install(FILES ${RANZER_ASSET_SET_DIR}/Target.Rez DESTINATION ${data})
  install(DIRECTORY ${RANZER_ASSET_SET_DIR}/Music ${RANZER_ASSET_SET_DIR}/Movies ${RANZER_ASSET_SET_DIR}/Targets
    DESTINATION ${data})
  install(DIRECTORY ${RANZER_ASSET_SET_DIR}/Screenshots/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/screenshots)
  # Each size the generator drew, as the theme names it.
  install(CODE "
    file(GLOB icons \"${RANZER_ASSET_SET_DIR}/Icons/ranzer-*.png\")
    if(NOT icons)
      message(FATAL_ERROR \"${RANZER_ASSET_SET_DIR}/Icons holds no icons\")
    endif()
    foreach(icon \${icons})
      string(REGEX REPLACE \".*ranzer-([0-9]+)[.]png\" \"\\\\1\" size \"\${icon}\")
      file(INSTALL \"\${icon}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/icons/hicolor/\${size}x\${size}/apps\"
        RENAME ${RANZER_APP_ID}.png)
    endforeach()")
endif()
