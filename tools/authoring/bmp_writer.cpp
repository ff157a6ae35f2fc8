#include "tools/authoring/bmp_writer.h"

namespace authoring {

namespace {

constexpr uint32_t HeadersSize = 14 + 40;
constexpr uint32_t PixelsPerMetre = 2835;  // 72 dots per inch

size_t rowPadding(size_t rowBytes) { return (4 - rowBytes % 4) % 4; }

// Both headers; the pixel data starts after them and the colour table of colourCount entries.
void putHeaders(Bytes& out, uint32_t width, uint32_t height, uint32_t bits, uint32_t compression,
                uint32_t colourCount) {
    const uint32_t offset = HeadersSize + colourCount * 4;
    putText(out, "BM");
    putLe32(out, 0);  // file size, patched at the end
    putLe32(out, 0);
    putLe32(out, offset);
    putLe32(out, 40);
    putLe32(out, width);
    putLe32(out, height);  // positive: rows bottom-up
    putLe16(out, 1);
    putLe16(out, bits);
    putLe32(out, compression);
    putLe32(out, 0);  // image size, patched at the end
    putLe32(out, PixelsPerMetre);
    putLe32(out, PixelsPerMetre);
    putLe32(out, colourCount);
    putLe32(out, 0);
}

void finishSizes(Bytes& out) {
    patchLe32(out, 2, static_cast<uint32_t>(out.size()));
    const uint32_t offset = out[10] | out[11] << 8 | out[12] << 16 | static_cast<uint32_t>(out[13]) << 24;
    patchLe32(out, 34, static_cast<uint32_t>(out.size()) - offset);
}

size_t runLength(const uint8_t* row, size_t at, size_t width) {
    size_t n = 1;
    while (at + n < width && n < 255 && row[at + n] == row[at]) ++n;
    return n;
}

// Repeats of 2 or more become encoded runs; stretches of 3 or more single bytes become
// literal runs (padded to an even count); a stretch of 1 or 2 becomes runs of 1.
void putRle8Row(Bytes& out, const uint8_t* row, size_t width, bool last) {
    size_t at = 0;
    while (at < width) {
        const size_t run = runLength(row, at, width);
        if (run >= 2) {
            putByte(out, static_cast<uint32_t>(run));
            putByte(out, row[at]);
            at += run;
            continue;
        }
        size_t literal = 1;
        while (at + literal < width && literal < 255 && runLength(row, at + literal, width) < 2) ++literal;
        if (literal < 3) {
            for (size_t i = 0; i < literal; ++i) {
                putByte(out, 1);
                putByte(out, row[at + i]);
            }
        } else {
            putByte(out, 0);
            putByte(out, static_cast<uint32_t>(literal));
            putBytes(out, row + at, literal);
            if (literal & 1) putByte(out, 0);
        }
        at += literal;
    }
    putByte(out, 0);
    putByte(out, last ? 1 : 0);  // end of bitmap after the top row, else end of line
}

}  // namespace

Bytes encodeBmp8(const IndexedPicture& picture, BmpCompression compression) {
    checkPicture(picture, 1, 0x7FFFFFFF);
    Bytes out;
    const bool rle = compression == BmpCompression::Rle8;
    putHeaders(out, picture.width, picture.height, 8, rle ? 1 : 0, 256);
    for (size_t i = 0; i < 256; ++i) {
        putByte(out, picture.palette[i * 3 + 2]);
        putByte(out, picture.palette[i * 3 + 1]);
        putByte(out, picture.palette[i * 3]);
        putByte(out, 0);
    }
    for (size_t y = picture.height; y-- > 0;) {
        const uint8_t* row = picture.pixels.data() + y * picture.width;
        if (rle) {
            putRle8Row(out, row, picture.width, y == 0);
        } else {
            putBytes(out, row, picture.width);
            out.insert(out.end(), rowPadding(picture.width), 0);
        }
    }
    finishSizes(out);
    return out;
}

Bytes encodeBmp24(const RgbPicture& picture) {
    checkPicture(picture, 3, 0x7FFFFFFF);
    Bytes out;
    putHeaders(out, picture.width, picture.height, 24, 0, 0);
    for (size_t y = picture.height; y-- > 0;) {
        const uint8_t* row = picture.pixels.data() + y * picture.width * 3;
        for (size_t x = 0; x < picture.width; ++x) {
            putByte(out, row[x * 3 + 2]);
            putByte(out, row[x * 3 + 1]);
            putByte(out, row[x * 3]);
        }
        out.insert(out.end(), rowPadding(picture.width * 3), 0);
    }
    finishSizes(out);
    return out;
}

}  // namespace authoring
