# What the Windows package holds, as the Windows build installs it: the game and the files
# it reads beside it (the host build's asset set, without what only a desktop uses: the
# icons, which the program holds, and the screenshots), and the uninstaller with its texts.
# The portable archive is the game alone; the installer holds both, and its log is made
# from their install manifests.
install(TARGETS Ranzer RUNTIME DESTINATION . COMPONENT game)
install(FILES ${RANZER_ASSET_SET_DIR}/Target.Rez DESTINATION . COMPONENT game)
install(DIRECTORY ${RANZER_ASSET_SET_DIR}/Music ${RANZER_ASSET_SET_DIR}/Movies ${RANZER_ASSET_SET_DIR}/Targets
  DESTINATION . COMPONENT game)
install(FILES ${RANZER_UNINSTALL_DIR}/uninstall.exe ${RANZER_UNINSTALL_DIR}/strings.dat DESTINATION . COMPONENT uninstaller)
