#include "tools/authoring/bmp_writer.h"

#include "tools/authoring/run_scanner.h"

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

// Repeats become encoded runs; literals of 3 or more bytes become literal runs (padded to
// an even count); a literal of 1 or 2 becomes runs of 1.
void putRle8Row(Bytes& out, const uint8_t* row, size_t width, bool last) {
    auto same = [&](size_t a, size_t b) { return row[a] == row[b]; };
    scanRuns(0, width, 255, 255, same, [&](size_t at, size_t length, bool repeat) {
        if (repeat) {
            putByte(out, static_cast<uint32_t>(length));
            putByte(out, row[at]);
        } else if (length < 3) {
            for (size_t i = 0; i < length; ++i) {
                putByte(out, 1);
                putByte(out, row[at + i]);
            }
        } else {
            putByte(out, 0);
            putByte(out, static_cast<uint32_t>(length));
            putBytes(out, row + at, length);
            if (length & 1) putByte(out, 0);
        }
    });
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
