# Sounds come from outside (the player's own target sounds are loose files): any bytes must
# be parsed or refused without sample data reaching past the image.
ranzer_fuzzer(parse_sound_fuzz sound ${CMAKE_CURRENT_LIST_DIR}/parse_sound_fuzz.cpp)
