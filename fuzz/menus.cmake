# The custom-target screen reads the player's own targets folder: any picture, mask and
# sounds there must be shown, loaded and played or refused, and let go again.
ranzer_fuzzer(custom_target_fuzzer custom-target ${CMAKE_CURRENT_LIST_DIR}/custom_target_fuzz.cpp)
