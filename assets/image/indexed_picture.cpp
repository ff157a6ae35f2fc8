#include "assets/image/indexed_picture.h"

namespace {

void put16(std::vector<uint8_t>& out, int value) {
    out.push_back(uint8_t(value & 0xFF));
    out.push_back(uint8_t((value >> 8) & 0xFF));
}

}  // namespace

std::vector<uint8_t> encodePictureResource(const IndexedPicture& picture) {
    std::vector<uint8_t> out;
    out.reserve(776 + picture.indices.size());
    for (const Rgb& c : picture.palette) {
        out.push_back(c.r);
        out.push_back(c.g);
        out.push_back(c.b);
    }
    put16(out, picture.x);
    put16(out, picture.y);
    put16(out, picture.width);
    put16(out, picture.height);
    out.insert(out.end(), picture.indices.begin(), picture.indices.end());
    return out;
}

RgbaImage toRgba(const IndexedPicture& picture) {
    RgbaImage image(picture.width, picture.height);
    for (size_t i = 0; i < picture.indices.size(); ++i) {
        const uint8_t index = picture.indices[i];
        if (index == 0) continue;
        const Rgb c = picture.palette[index];
        image.pixels[i] = {c.r, c.g, c.b, 255};
    }
    return image;
}
