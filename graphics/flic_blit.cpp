#include <cstring>

#include "graphics/display.h"
#include "graphics/flic_player.h"
#include "graphics/pixel_formats.h"

// Callers place whole frames on the screen, but a movie file may be any size: what would
// fall outside the frame is left out rather than written past it.
void blitIndexed16(int32_t x, int32_t y, uint32_t width, uint32_t height, uint32_t sourceSkip,
                   const uint8_t* pixels) {
    if (!frameBase || x < 0 || y < 0) return;
    const uint32_t frameWidth = displayWidth;
    const uint32_t frameHeight = displayHeight < MaxFrameRows ? displayHeight : MaxFrameRows;
    const uint32_t left = static_cast<uint32_t>(x), top = static_cast<uint32_t>(y);
    if (left >= frameWidth || top >= frameHeight) return;
    const uint32_t columns = width < frameWidth - left ? width : frameWidth - left;
    const uint32_t rows = height < frameHeight - top ? height : frameHeight - top;
    for (uint32_t row = 0; row < rows; ++row, pixels += width + sourceSkip) {
        uint8_t* dest = frameBase + rowOffsets[top + row] + left * 2;
        for (uint32_t i = 0; i < columns; ++i) {
            const uint16_t value = static_cast<uint16_t>(pixelTable[pixels[i]]);
            std::memcpy(dest + i * 2, &value, 2);
        }
    }
}
