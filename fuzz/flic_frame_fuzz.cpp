// Any bytes as a movie frame chunk, decoded into a picture of a size taken from the first
// two bytes (1 to 64 pixels each way) held in blocks of exactly that size, so that any
// step outside the chunk or the picture is caught.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/flic_player.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint32_t width = data[0] % 64 + 1;
    const uint32_t height = data[1] % 64 + 1;
    std::vector<uint8_t> pixels(width * height);
    std::vector<uint8_t> palette(768);
    FlicFrame frame{width, height, 8, pixels.data(), palette.data()};
    std::vector<uint8_t> chunk(data + 2, data + size);
    decodeFlicFrame(&frame, chunk.data(), static_cast<uint32_t>(chunk.size()));
    return 0;
}
