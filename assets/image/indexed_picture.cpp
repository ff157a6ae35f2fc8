/*
 * Turns an indexed picture into other forms: its resource bytes, by flattening the palette into r,
 * g, b triples for the authoring encoder, or an RGBA image, by looking each index up in the
 * palette.
 */
#include "assets/image/indexed_picture.h"

#include "tools/authoring/game_resources.h"

std::vector<uint8_t> encodePictureResource(const IndexedPicture& picture) {
    uint8_t palette[768];
    for (size_t i = 0; i < picture.palette.size(); ++i) {
        palette[3 * i] = picture.palette[i].r;
        palette[3 * i + 1] = picture.palette[i].g;
        palette[3 * i + 2] = picture.palette[i].b;
    }
    return authoring::encodePictureResource(palette, picture.x, picture.y, uint32_t(picture.width),
                                            uint32_t(picture.height), picture.indices);
}

RgbaImage toRgba(const IndexedPicture& picture) {
    RgbaImage image(picture.width, picture.height);
    for (size_t i = 0; i < picture.indices.size(); ++i) {
        const uint8_t index = picture.indices[i];
        // Skipped pixels keep the value the image was created with, whatever colour entry 0 has.
        if (index == 0) continue;
        const Rgb c = picture.palette[index];
        image.pixels[i] = {c.r, c.g, c.b, 255};
    }
    return image;
}
