# The release's Linux archive, named with the version: this build's own install (what
# `cmake --install` puts under a prefix) in one folder, packed as a tarball beside the
# Windows installer and archive.
set(linux_release Ranzer-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
set(linux_archive ${RANZER_PACKAGES_DIR}/${linux_release}.tar.gz)
set(linux_staging ${CMAKE_BINARY_DIR}/linux/package)
file(MAKE_DIRECTORY ${linux_staging})
add_custom_command(
  OUTPUT ${linux_archive}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${linux_staging}/${linux_release} ${linux_archive}
  COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${linux_staging}/${linux_release}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${RANZER_PACKAGES_DIR}
  COMMAND ${CMAKE_COMMAND} -E tar czf ${linux_archive} ${linux_release}
  WORKING_DIRECTORY ${linux_staging}
  DEPENDS Ranzer ${RANZER_ASSET_SET_DIR}/Target.Rez ${CMAKE_SOURCE_DIR}/linux/install.cmake
  COMMENT "Packing ${linux_release}.tar.gz"
  VERBATIM)
add_custom_target(ranzer_linux_package ALL DEPENDS ${linux_archive})
add_dependencies(ranzer_linux_package ranzer_assets)
