#include "assets/image/indexed_picture.h"

#include <stdexcept>

namespace {

void put16(std::vector<uint8_t>& out, int value) {
    out.push_back(uint8_t(value & 0xFF));
    out.push_back(uint8_t((value >> 8) & 0xFF));
}

int get16(const std::vector<uint8_t>& in, size_t at) { return in[at] | (in[at + 1] << 8); }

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

IndexedPicture decodePictureResource(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 776) throw std::runtime_error("picture resource shorter than its header");
    IndexedPicture p;
    for (size_t i = 0; i < 256; ++i) p.palette[i] = {bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]};
    p.x = int16_t(get16(bytes, 768));
    p.y = int16_t(get16(bytes, 770));
    p.width = get16(bytes, 772);
    p.height = get16(bytes, 774);
    const size_t n = size_t(p.width) * size_t(p.height);
    if (bytes.size() < 776 + n) throw std::runtime_error("picture resource shorter than its pixels");
    p.indices.assign(bytes.begin() + 776, bytes.begin() + 776 + long(n));
    return p;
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
