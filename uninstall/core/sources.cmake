# The portable core of the uninstaller, compiled natively for its tests and tools and into
# uninstall.exe by the cross build.
set(UNINSTALL_CORE_SOURCES
  command_line.cpp
  log_file.cpp
  log_keystream.cpp
  log_line.cpp
  log_merge.cpp
  name_list.cpp
  path_text.cpp
  rename_section.cpp
  registry_root.cpp
  shared_counts.cpp
  string_file.cpp
  string_key.cpp
  text_bytes.cpp
  text_format.cpp
  text_table.cpp)
list(TRANSFORM UNINSTALL_CORE_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
