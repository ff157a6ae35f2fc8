#include <cstring>

#include "graphics/display.h"
#include "graphics/flic_player.h"
#include "graphics/pixel_formats.h"

void blitIndexed16(int32_t x, int32_t y, uint32_t width, uint32_t height, uint32_t sourceSkip,
                   const uint8_t* pixels) {
    if (!frameBase) return;
    for (uint32_t row = 0; row < height; ++row, pixels += width + sourceSkip) {
        uint8_t* dest = frameBase + rowOffsets[y + row] + x * 2;
        for (uint32_t i = 0; i < width; ++i) {
            const uint16_t value = static_cast<uint16_t>(pixelTable[pixels[i]]);
            std::memcpy(dest + i * 2, &value, 2);
        }
    }
}
