/*
 * Computes a test picture from pixel positions alone, with nothing random, so the same size and
 * shift give the same bytes on every run.
 */
#include "sample_pictures.h"

namespace seeds {

authoring::IndexedPicture samplePicture(uint32_t width, uint32_t height, uint32_t shift) {
    authoring::IndexedPicture picture;
    picture.width = width;
    picture.height = height;
    for (uint32_t i = 0; i < 256; ++i) {
        picture.palette[3 * i] = static_cast<uint8_t>(i);
        picture.palette[3 * i + 1] = static_cast<uint8_t>(i * 3);
        picture.palette[3 * i + 2] = static_cast<uint8_t>(255 - i);
    }
    picture.pixels.resize(size_t{width} * height);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t u = x + shift;
            // The top third holds values 0 to 2 in runs of four pixels, the rest 16 to 79. A 1x1
            // picture has no top third (1 / 3 is 0), so its pixel is 16.
            uint8_t value = static_cast<uint8_t>(y < height / 3 ? (u / 4) % 3 : 16 + (u * 7 + y * 3) % 64);
            if (x > width * 2 / 3 && y > height * 2 / 3) value = static_cast<uint8_t>((u * 37 + y * 101) % 251);
            picture.pixels[size_t{y} * width + x] = value;
        }
    return picture;
}

}  // namespace seeds
