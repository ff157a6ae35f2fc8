#include "tools/authoring/ico_writer.h"

#include <set>
#include <stdexcept>

namespace authoring {

namespace {

constexpr uint32_t DirectoryEntryBytes = 16;

// The bitmap of one size: its header (the height counts the colour rows and the mask rows),
// rows of blue, green, red and alpha bottom-up, then the mask rows, bottom-up, each padded
// to 32 bits, set where the picture is fully transparent.
Bytes encodeImage(const RgbaPicture& picture) {
    const uint32_t side = picture.width;
    Bytes out;
    putLe32(out, 40);
    putLe32(out, side);
    putLe32(out, 2 * side);
    putLe16(out, 1);
    putLe16(out, 32);
    putLe32(out, 0);  // uncompressed
    const uint32_t maskRowBytes = (side + 31) / 32 * 4;
    putLe32(out, side * side * 4 + maskRowBytes * side);
    for (int i = 0; i < 4; ++i) putLe32(out, 0);
    for (uint32_t row = side; row-- > 0;) {
        const uint8_t* p = picture.pixels.data() + size_t{row} * side * 4;
        for (uint32_t x = 0; x < side; ++x, p += 4) out.insert(out.end(), {p[2], p[1], p[0], p[3]});
    }
    for (uint32_t row = side; row-- > 0;) {
        Bytes mask(maskRowBytes, 0);
        for (uint32_t x = 0; x < side; ++x)
            if (picture.pixels[(size_t{row} * side + x) * 4 + 3] == 0) mask[x / 8] |= 0x80 >> (x % 8);
        out.insert(out.end(), mask.begin(), mask.end());
    }
    return out;
}

}  // namespace

Bytes encodeIco(const std::vector<RgbaPicture>& pictures) {
    std::set<uint32_t> sides;
    for (const RgbaPicture& p : pictures) {
        checkPicture(p, 4, 256);
        if (p.width != p.height || p.width == 0 || !sides.insert(p.width).second)
            throw std::invalid_argument("icon pictures must be square and of different sizes");
    }
    if (pictures.empty()) throw std::invalid_argument("an icon needs a picture");
    Bytes out;
    putLe16(out, 0);
    putLe16(out, 1);  // an icon, not a cursor
    putLe16(out, static_cast<uint32_t>(pictures.size()));
    std::vector<Bytes> images;
    uint32_t offset = 6 + DirectoryEntryBytes * static_cast<uint32_t>(pictures.size());
    for (const RgbaPicture& p : pictures) {
        images.push_back(encodeImage(p));
        putByte(out, p.width % 256);  // 256 is written as 0
        putByte(out, p.height % 256);
        putByte(out, 0);  // no palette
        putByte(out, 0);
        putLe16(out, 1);   // planes
        putLe16(out, 32);  // bits per pixel
        putLe32(out, static_cast<uint32_t>(images.back().size()));
        putLe32(out, offset);
        offset += static_cast<uint32_t>(images.back().size());
    }
    for (const Bytes& image : images) out.insert(out.end(), image.begin(), image.end());
    return out;
}

}  // namespace authoring
