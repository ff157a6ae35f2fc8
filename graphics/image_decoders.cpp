/*
 * Turns GIF and BMP files held in memory into a tightly packed pixel block, with a palette for
 * 8-bit pictures. Each decoder clears the image, checks the header, size and data length, and only
 * then allocates and decodes. Every failure goes through fail, which releases what the image holds
 * so far, so the image must own its blocks as soon as they are allocated. BMP rows pass through
 * RowOrder, which puts them top to bottom whichever way the file stores them.
 */
#include "graphics/image_decoders.h"

#include <cstring>

#include "core/errors.h"
#include "core/memory.h"
#include "files/byte_order.h"
#include "graphics/gif_lzw.h"

namespace {

constexpr uint32_t PaletteBytes = 768;

// A null message means that the reason was reported already or that an allocation failed. The
// image must have been cleared before the first call, since its pointers are freed here.
int fail(DecodedImage* image, const char* message) {
    if (message) reportError("%s", message);
    freeDecodedImage(image);
    return 1;
}

int failTooLarge(DecodedImage* image, const char* format) {
    reportError("%s image is larger than %u x %u pixels!\n", format, MaxPictureSide, MaxPictureSide);
    return fail(image, nullptr);
}

// A zero-pixel image still gets a block, so that success always comes with pixels.
uint8_t* allocPixels(uint64_t bytes) {
    // A size over 32 bits is refused here, as the cast below would cut it to a smaller block than
    // the caller fills.
    if (bytes > UINT32_MAX) return nullptr;
    return static_cast<uint8_t*>(allocPointer(bytes ? static_cast<uint32_t>(bytes) : 1));
}

// ---------------------------------------------------------------- GIF

constexpr uint32_t GifScreenEnd = 13;
constexpr uint32_t GifDescriptorSize = 10;

// Passes extension blocks (introducer, label, data sub-blocks up to an empty one); returns
// the offset of the next block, or size when the file ends inside an extension.
uint32_t skipExtensions(const uint8_t* bytes, uint32_t size, uint32_t at) {
    while (at < size && bytes[at] == 0x21) {
        // Both this step and the one over a sub-block may land past size; the check before each
        // length byte catches that. For 21 F9 04, four data bytes and 00, at moves by 2, then 5,
        // then 1.
        at += 2;
        for (;;) {
            if (at >= size) return size;
            const uint32_t length = bytes[at++];
            if (length == 0) break;
            at += length;
        }
    }
    return at;
}

// Each code takes at least 9 bits and gives at most 4096 pixels: a stream that cannot
// hold the picture is refused before its pixel block is allocated.
bool gifDataCanHold(uint32_t dataBytes, uint64_t pixels) {
    // Nine bytes are 72 bits, so at most 8 codes and 32768 pixels.
    return pixels <= uint64_t{dataBytes} * 8 / 9 * 4096;
}

// ---------------------------------------------------------------- BMP

constexpr uint32_t BmpHeadersSize = 14 + 40;
const char* const BmpTruncated = "BMP file is truncated!\n";

// Rows are stored bottom-up unless the height is negative; the file's n-th row is this
// image row.
struct RowOrder {
    uint32_t rows;
    bool topDown;
    // With 4 bottom-up rows, file row 0 is image row 3. fileRow must be below rows, or the
    // subtraction wraps.
    uint32_t imageRow(uint32_t fileRow) const { return topDown ? fileRow : rows - 1 - fileRow; }
};

// Table entries are four bytes, blue, green, red and one ignored; the palette wants red first.
// Entries that the file is too short to hold stay black.
void readBmpPalette(uint8_t* palette, const uint8_t* table, uint32_t available) {
    const uint32_t entries = available / 4 < 256 ? available / 4 : 256;
    std::memset(palette, 0, PaletteBytes);
    for (uint32_t i = 0; i < entries; ++i) {
        palette[i * 3] = table[i * 4 + 2];
        palette[i * 3 + 1] = table[i * 4 + 1];
        palette[i * 3 + 2] = table[i * 4];
    }
}

// Every RLE8 row needs its end-of-line escape and a two-byte run per 255 pixels.
bool rleDataCanHold(uint32_t dataBytes, uint32_t width, uint32_t rows) {
    // A 300-pixel row needs (300 + 254) / 255 = 2 runs, so 2 + 2 x 2 = 6 bytes.
    return uint64_t{rows} * (2 + 2 * ((uint64_t{width} + 254) / 255)) <= dataBytes;
}

int decodeBmpRle8(DecodedImage* image, const uint8_t* data, const uint8_t* end, RowOrder order) {
    for (uint32_t fileRow = 0; fileRow < order.rows; ++fileRow) {
        uint8_t* row = image->pixels + uint64_t{order.imageRow(fileRow)} * image->width;
        // Rows have no fixed length in the file, so each starts where the one before it ended and
        // they must be decoded in file order.
        data = decodeRle8Row(row, data, image->width, end);
        if (!data) return fail(image, nullptr);
    }
    return 0;
}

// Uncompressed rows are padded to a multiple of 4 bytes (the last row's padding may be
// missing); 24-bit pixels are stored blue first.
uint64_t filePitch(uint32_t width, uint32_t bits) { return (uint64_t{width} * (bits / 8) + 3) & ~uint64_t{3}; }

// Three 24-bit pixels take 9 bytes, padded to 12, so two rows need 12 + 9 = 21. rows must be at
// least 1, which decodeBmp ensures by refusing height 0.
bool rowsFit(uint32_t available, uint32_t width, uint32_t bits, uint32_t rows) {
    const uint64_t rowBytes = uint64_t{width} * (bits / 8);
    return rowBytes <= available && filePitch(width, bits) * (rows - 1) + rowBytes <= available;
}

// There is no bounds check here: decodeBmp must have passed rowsFit first. The source advances by
// the padded pitch, the destination by the bare row length.
int decodeBmpRows(DecodedImage* image, const uint8_t* data, RowOrder order) {
    const uint32_t bytesPerPixel = image->bitsPerPixel / 8;
    const uint64_t rowBytes = uint64_t{image->width} * bytesPerPixel;
    const uint64_t pitch = filePitch(image->width, image->bitsPerPixel);
    for (uint32_t fileRow = 0; fileRow < order.rows; ++fileRow) {
        const uint8_t* src = data + fileRow * pitch;
        uint8_t* dest = image->pixels + order.imageRow(fileRow) * rowBytes;
        if (bytesPerPixel == 1) {
            std::memcpy(dest, src, rowBytes);
            continue;
        }
        for (uint32_t x = 0; x < image->width; ++x, src += 3, dest += 3) {
            dest[0] = src[2];
            dest[1] = src[1];
            dest[2] = src[0];
        }
    }
    return 0;
}

}  // namespace

void freeDecodedImage(DecodedImage* image) {
    freePointer(image->pixels);
    freePointer(image->palette);
    *image = DecodedImage{};
}

int decodeGif(DecodedImage* image, const uint8_t* bytes, uint32_t size) {
    *image = DecodedImage{};
    // The size test comes first because it covers the signature and the fixed header fields read
    // below.
    if (size < GifScreenEnd || (std::memcmp(bytes, "GIF87a", 6) != 0 && std::memcmp(bytes, "GIF89a", 6) != 0))
        return fail(image, "Invalid GIF 87/89 ASCII header\n");
    const uint32_t width = le16(bytes + 6);
    const uint32_t height = le16(bytes + 8);
    const uint32_t flags = bytes[10];
    // The low three bits are the palette's size as a power of two less one: 7 means 256 colours,
    // which fill the 768 bytes copied below.
    if ((flags & 7) + 1 != 8) return fail(image, "GIF files must be 8 bits per pixel!\n");
    if (!(flags & 0x80) || size < GifScreenEnd + PaletteBytes) return fail(image, "No global palette in GIF file\n");
    if (width > MaxPictureSide || height > MaxPictureSide) return failTooLarge(image, "GIF");
    image->width = width;
    image->height = height;
    image->bitsPerPixel = 8;
    image->palette = static_cast<uint8_t*>(allocPointer(PaletteBytes));
    if (!image->palette) return fail(image, nullptr);
    std::memcpy(image->palette, bytes + GifScreenEnd, PaletteBytes);

    const uint32_t at = skipExtensions(bytes, size, GifScreenEnd + PaletteBytes);
    // at is known to be below size when the subtraction runs, so it cannot wrap.
    if (at >= size || bytes[at] != 0x2C || size - at < GifDescriptorSize)
        return fail(image, "Unknown data block found instead of bitmap\n");
    const uint8_t* descriptor = bytes + at;
    if (le16(descriptor + 1) != 0 || le16(descriptor + 3) != 0) return fail(image, "Origin of GIF image is not zero\n");
    // The one picture must cover the whole screen, because count and the pixel block are taken
    // from the screen's size.
    if (le16(descriptor + 5) != width || le16(descriptor + 7) != height)
        return fail(image, "Image parsed is not the same size as total image!\n");
    // A local palette or interlaced rows would set bits here; the decoder uses the global palette
    // and takes the rows in order.
    if (descriptor[9] != 0) return fail(image, "Non-supported sub-descriptor in GIF\n");

    // At most 2048 x 2048 = 4194304, so 32 bits suffice.
    const uint32_t count = width * height;
    const uint32_t dataStart = at + GifDescriptorSize;
    if (!gifDataCanHold(size - dataStart, count)) return fail(image, "Error in GIF decompression\n");
    image->pixels = allocPixels(count);
    if (!image->pixels) return fail(image, nullptr);
    // decodeLzw reports its own errors, hence no message.
    if (decodeLzw(image->pixels, bytes + dataStart, bytes + size, count) != 0) return fail(image, nullptr);
    return 0;
}

int decodeBmp(DecodedImage* image, const uint8_t* bytes, uint32_t size) {
    *image = DecodedImage{};
    // The 54 bytes cover every fixed header field read below.
    if (size < BmpHeadersSize) return fail(image, BmpTruncated);
    const uint32_t dataOffset = le32(bytes + 10);
    const uint32_t headerSize = le32(bytes + 14);
    const uint32_t width = le32(bytes + 18);
    const int32_t height = static_cast<int32_t>(le32(bytes + 22));
    const uint32_t bits = le16(bytes + 28);
    const uint32_t compression = le32(bytes + 30);
    if (bits != 8 && bits != 24) return fail(image, "I can only process 8 or 24 bit BMP files.\n");
    if (bits == 24 && compression != 0) return fail(image, "24 bit images file cannot be compressed!\n");
    if (width == 0) return fail(image, "BMP image width is zero!\n");
    if (height == 0) return fail(image, "BMP image height is zero!\n");
    if (dataOffset > size) return fail(image, BmpTruncated);
    // Negating as unsigned keeps the lowest 32-bit height defined: it becomes 2147483648 rows,
    // which the side limit refuses. A height of -480 gives 480 rows, top down.
    const RowOrder order{height < 0 ? 0u - static_cast<uint32_t>(height) : static_cast<uint32_t>(height), height < 0};
    if (width > MaxPictureSide || order.rows > MaxPictureSide) return failTooLarge(image, "BMP");
    const uint32_t available = size - dataOffset;
    // Any non-zero compression of an 8-bit file is decoded as RLE8.
    if (compression != 0 && !rleDataCanHold(available, width, order.rows))
        return fail(image, "Insufficient data in RLE8 packed array!\n");
    if (compression == 0 && !rowsFit(available, width, bits, order.rows)) return fail(image, BmpTruncated);

    image->width = width;
    image->height = order.rows;
    image->bitsPerPixel = bits;
    if (bits == 8) {
        // The palette follows the info header, whose length the file states: 14 + 40 = 54 for the
        // usual one. The 64-bit sum keeps a huge length from wrapping past the check.
        const uint64_t tableStart = 14 + uint64_t{headerSize};
        if (tableStart > size) return fail(image, BmpTruncated);
        image->palette = static_cast<uint8_t*>(allocPointer(PaletteBytes));
        if (!image->palette) return fail(image, nullptr);
        readBmpPalette(image->palette, bytes + tableStart, size - static_cast<uint32_t>(tableStart));
    }
    image->pixels = allocPixels(uint64_t{width} * order.rows * (bits / 8));
    if (!image->pixels) return fail(image, nullptr);
    const uint8_t* data = bytes + dataOffset;
    if (compression != 0) return decodeBmpRle8(image, data, bytes + size, order);
    return decodeBmpRows(image, data, order);
}

// remaining counts the pixels still to write; each run is checked against it before dest is
// touched. A full row still needs its closing escape, so the loop goes on at remaining 0, and
// every break leads to the shared message for missing data.
const uint8_t* decodeRle8Row(uint8_t* dest, const uint8_t* src, uint32_t width, const uint8_t* srcEnd) {
    uint32_t remaining = width;
    for (;;) {
        if (srcEnd - src < 2) break;
        const uint32_t n = src[0];
        const uint32_t value = src[1];
        src += 2;
        // A non-zero first byte is a repeat count: 03 07 writes three pixels of 7.
        if (n != 0) {
            if (n > remaining) {
                reportError("Run length is too large in RLE8 BMP file!\n");
                return nullptr;
            }
            std::memset(dest, static_cast<int>(value), n);
            dest += n;
            remaining -= n;
        } else if (value == 0 || value == 1) {
            // An escape that comes before the row is full is refused, not filled up.
            if (remaining == 0) return src;
            break;
        } else if (value == 2) {
            reportError("Can't accept a jump RLE opcode!\n");
            return nullptr;
        } else {
            if (value > remaining) {
                reportError("Run length is too large!\n");
                return nullptr;
            }
            if (static_cast<uint32_t>(srcEnd - src) < value) break;
            std::memcpy(dest, src, value);
            dest += value;
            remaining -= value;
            // Literal runs are padded to an even length, so 5 bytes take 6. If the file ends
            // before the pad byte, only the pixels are skipped, which keeps src from passing
            // srcEnd.
            const uint32_t padded = value + (value & 1);
            src += padded <= static_cast<uint32_t>(srcEnd - src) ? padded : value;
        }
    }
    reportError("Insufficient data in RLE8 packed array!\n");
    return nullptr;
}
