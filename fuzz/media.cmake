# The GIF, BMP and movie frame decoders read files from outside: any bytes must be decoded
# or refused without a step outside the file or the picture.
foreach(format gif bmp)
  ranzer_fuzzer(${format}_decoder_fuzzer ${format} ${CMAKE_CURRENT_LIST_DIR}/image_decoder_fuzz.cpp)
endforeach()
target_compile_definitions(gif_decoder_fuzzer PRIVATE IMAGE_DECODER=decodeGif)
target_compile_definitions(bmp_decoder_fuzzer PRIVATE IMAGE_DECODER=decodeBmp)
ranzer_fuzzer(flic_frame_fuzzer flic-frame ${CMAKE_CURRENT_LIST_DIR}/flic_frame_fuzz.cpp)
ranzer_fuzzer(flic_player_fuzzer flic ${CMAKE_CURRENT_LIST_DIR}/flic_player_fuzz.cpp)
