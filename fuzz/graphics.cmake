# Fonts and pictures come from the resource file: any bytes as either must be loaded or
# refused without reading past the resource or drawing outside the frame.
ranzer_fuzzer(graphics_resources_fuzzer graphics ${CMAKE_CURRENT_LIST_DIR}/graphics_resources_fuzz.cpp)
target_link_libraries(graphics_resources_fuzzer PRIVATE ranzer_authoring)
