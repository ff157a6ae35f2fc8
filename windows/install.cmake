# What the Windows package holds, as the Windows build installs it: the game and the files
# it reads beside it (the host build's asset set, without the icons, which are inside the
# program, and the desktop's screenshots), the uninstaller and its texts. The installer and the portable archive are both
# made from this install, and the installer's log from its manifest.
install(TARGETS Ranzer RUNTIME DESTINATION .)
install(DIRECTORY ${RANZER_ASSET_SET_DIR}/ DESTINATION . PATTERN Icons EXCLUDE PATTERN Screenshots EXCLUDE)
install(FILES ${RANZER_UNINSTALL_DIR}/uninstall.exe ${RANZER_UNINSTALL_DIR}/strings.dat DESTINATION .)
