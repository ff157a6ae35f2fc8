// Any bytes as a picture file for the decoder named by IMAGE_DECODER (decodeGif or
// decodeBmp): decoded or refused, never read or written out of bounds.
#include <cstddef>
#include <cstdint>

#include "fuzz/engine_setup.h"
#include "graphics/image_decoders.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startFuzzMemory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DecodedImage image{};
    if (IMAGE_DECODER(&image, data, static_cast<uint32_t>(size)) == 0) freeDecodedImage(&image);
    return 0;
}
