/*
 * Checks that GIF and BMP data decodes to exact pixels and palettes, and that malformed data is
 * refused with an exact message and an empty image record. The input comes from the authoring
 * writers, from giflib or ImageMagick, or from a good file whose bytes are patched, cut or
 * replaced by a hand-made code stream. Each file is normally run through Decoded, which clears the
 * shared errorBuffer, calls the decoder and copies the message out before another decode can
 * overwrite it. expectPicture and expectRejected then judge the result. Patches rely on fixed
 * offsets, so they hold only while the writers keep a 13-byte GIF header with 768 palette bytes,
 * and 54 BMP header bytes with a 1024-byte colour table.
 */
#include "graphics/image_decoders.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/errors.h"
#include "tests/graphics/media_fixtures.h"
#include "tools/authoring/bmp_writer.h"
#include "tools/authoring/gif_writer.h"

using namespace media_fixtures;
using authoring::BmpCompression;
using authoring::IndexedPicture;

namespace {

// Initialising this constant registers the environment before main runs, which googletest needs
// since it must happen before RUN_ALL_TESTS. Googletest owns the object and deletes it, so the
// pointer must not be deleted here.
const auto* const engine = ::testing::AddGlobalTestEnvironment(new EngineEnvironment);

using Decoder = int (*)(DecodedImage*, const uint8_t*, uint32_t);

// A decode and what it reported; the image is freed when the result goes.
struct Decoded {
    DecodedImage image{};
    int result = 0;
    std::string message;
    Decoded(Decoder decoder, const Bytes& file) {
        // Cleared first so that a message left by an earlier decode cannot pass for one of this
        // decode.
        errorBuffer[0] = 0;
        // A copy of exactly the file's size, so that AddressSanitizer sees any read past it.
        std::vector<uint8_t> exact(file.begin(), file.end());
        // An empty file is passed as a null pointer with size 0, so the truncation loops that
        // start at length 0 also cover null input.
        result = decoder(&image, exact.empty() ? nullptr : exact.data(), static_cast<uint32_t>(exact.size()));
        message = errorBuffer;
    }
    // Runs after refused decodes too, so freeDecodedImage has to accept a record that is already
    // empty.
    ~Decoded() { freeDecodedImage(&image); }
    bool empty() const {
        return !image.width && !image.height && !image.bitsPerPixel && !image.pixels && !image.palette;
    }
    // The byte count is width * height * bits / 8, widened to size_t before multiplying: 301 x 123
    // gives 37023 bytes at 8 bits and 111069 at 24. Call it only after a successful decode, since
    // it reads through image.pixels.
    Bytes pixels() const {
        return Bytes(image.pixels, image.pixels + size_t{image.width} * image.height * image.bitsPerPixel / 8);
    }
    // Copies 256 entries of 3 bytes. Valid only for 8-bit images, because a 24-bit decode leaves
    // the palette null.
    Bytes palette() const { return Bytes(image.palette, image.palette + 768); }
    // Brings both depths to plain RGB, so a picture can be compared by colour when another program
    // has chosen the order of its palette.
    Bytes rgb() const {
        return image.bitsPerPixel == 24 ? pixels() : toRgb(image.pixels, size_t{image.width} * image.height, image.palette);
    }
};

// The ASSERT stops before the null pixels of a failed decode are read. It returns from this helper
// only, so the calling test carries on with its next check.
void expectPicture(const Decoded& d, const IndexedPicture& picture) {
    ASSERT_EQ(d.result, 0) << d.message;
    EXPECT_EQ(d.image.width, picture.width);
    EXPECT_EQ(d.image.height, picture.height);
    EXPECT_EQ(d.image.bitsPerPixel, 8u);
    EXPECT_EQ(d.pixels(), picture.pixels);
    EXPECT_EQ(d.palette(), Bytes(picture.palette.begin(), picture.palette.end()));
}

// Refusal means three things together: result 1, exactly this message, and no size, depth or
// buffer left in the record.
void expectRejected(const Decoded& d, const std::string& message) {
    EXPECT_EQ(d.result, 1);
    EXPECT_EQ(d.message, message);
    EXPECT_TRUE(d.empty());
}

// ---------------------------------------------------------------- GIF

// Writes codes least-significant bit first at the widths given, in sub-blocks, after the
// minimum code size byte: a hand-made image data stream.
struct CodeStream {
    // Complete bytes go to data, while bits holds those still waiting, lowest first. count stays
    // below 8 between calls, so the 64-bit store has ample room for the next code.
    Bytes data;
    uint64_t bits = 0;
    uint32_t count = 0;
    // Each code goes in above the waiting bits. For example, 256 then 5 at 9 bits: the first call
    // emits 0x00 and keeps a single 1 bit, the second makes 1 | 5 << 1 = 11, emits 0x0B and keeps
    // 2 bits. The code must fit in width, or its high bits would spill into the next one.
    void put(uint32_t code, uint32_t width) {
        bits |= uint64_t{code} << count;
        count += width;
        while (count >= 8) {
            data.push_back(static_cast<uint8_t>(bits));
            bits >>= 8;
            count -= 8;
        }
    }
    // The last partial byte is padded with zero bits. The data is then cut into sub-blocks of at
    // most 255 bytes, each after its length, so 600 bytes become 255, 255 and 90, and a zero
    // length ends them. minimumSize only sets the leading byte; the caller must have used matching
    // code widths.
    Bytes finish(uint32_t minimumSize = 8) {
        if (count) data.push_back(static_cast<uint8_t>(bits));
        Bytes out{static_cast<uint8_t>(minimumSize)};
        for (size_t at = 0; at < data.size(); at += 255) {
            const size_t n = std::min<size_t>(255, data.size() - at);
            out.push_back(static_cast<uint8_t>(n));
            out.insert(out.end(), data.begin() + at, data.begin() + at + n);
        }
        out.push_back(0);
        return out;
    }
};

// A GIF87a of the given size around a hand-made data stream.
Bytes gifAround(uint32_t width, uint32_t height, const Bytes& stream) {
    // An empty picture is encoded only for its header and global palette, which keeps the image
    // descriptor at 13 + 768 = 781.
    IndexedPicture empty = pattern(0, 0);
    Bytes file = authoring::encodeGif(empty);
    const size_t descriptor = 13 + 768;
    // Keeps the 10 descriptor bytes and drops the encoder's own image data and trailer.
    file.resize(descriptor + 10);
    // The size stands twice, in the screen header and in the image descriptor, low byte first.
    // Both are written because the decoder refuses an image whose size differs from the screen's.
    for (size_t at : {size_t{6}, descriptor + 5}) {
        file[at] = static_cast<uint8_t>(width);
        file[at + 1] = static_cast<uint8_t>(width >> 8);
        file[at + 2] = static_cast<uint8_t>(height);
        file[at + 3] = static_cast<uint8_t>(height >> 8);
    }
    file.insert(file.end(), stream.begin(), stream.end());
    file.push_back(0x3B);
    return file;
}

TEST(DecodeGif, ReadsWhatTheEncoderWritesWithOrWithoutExtensions) {
    // The 301 x 123 picture fills all 4096 codes seven times: the stream clears and goes on.
    for (auto [w, h] : {std::pair{1u, 1u}, {5u, 3u}, {64u, 64u}, {301u, 123u}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const IndexedPicture picture = pattern(w, h, w);
        expectPicture(Decoded(decodeGif, authoring::encodeGif(picture)), picture);
        // The 600-character text cannot fit in one sub-block of 255 bytes, so the decoder has to
        // step over a chain of them to reach the image.
        const Bytes extended = authoring::encodeGif(picture, {{"made here", std::string(600, 'c')}});
        ASSERT_EQ(std::memcmp(extended.data(), "GIF89a", 6), 0);
        expectPicture(Decoded(decodeGif, extended), picture);
    }
}

// An independent encoder, so that a misreading of the format shared by the project's own writer
// and decoder would show.
TEST(DecodeGif, ReadsWhatGiflibWrites) {
    const IndexedPicture picture = pattern(257, 190, 7);
    TempFolder folder;
    const std::string path = folder.file("giflib.gif");
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    ASSERT_NE(gif, nullptr);
    GifColorType colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = {picture.palette[i * 3], picture.palette[i * 3 + 1], picture.palette[i * 3 + 2]};
    ColorMapObject* map = GifMakeMapObject(256, colours);
    ASSERT_EQ(EGifPutScreenDesc(gif, 257, 190, 8, 0, map), GIF_OK);
    // No interlacing and no local colour map, since the decoder refuses both.
    ASSERT_EQ(EGifPutImageDesc(gif, 0, 0, 257, 190, false, nullptr), GIF_OK);
    std::vector<GifPixelType> row(257);
    for (uint32_t y = 0; y < 190; ++y) {
        // EGifPutLine takes a pointer to writable pixels, so each row goes through a scratch copy
        // and the expected picture stays untouched.
        std::memcpy(row.data(), picture.pixels.data() + y * 257, 257);
        ASSERT_EQ(EGifPutLine(gif, row.data(), 257), GIF_OK);
    }
    // Closing writes the end of the file and must come before it is read back. The map is still
    // the test's to free, as giflib made its own copy for the screen.
    ASSERT_EQ(EGifCloseFile(gif, &error), GIF_OK);
    GifFreeMapObject(map);
    expectPicture(Decoded(decodeGif, readFileBytes(path)), picture);
}

TEST(DecodeGif, ReadsWhatImageMagickWritesAndRefusesItsInterlacedForm) {
    const IndexedPicture picture = pattern(120, 77, 3);
    TempFolder folder;
    const Bytes rgb = toRgb(picture);
    const Decoded plain(decodeGif, readFileBytes(imageMagickWrite(folder, "plain.gif", rgb, 120, 77, "GIF:")));
    ASSERT_EQ(plain.result, 0) << plain.message;
    // Compared as RGB because ImageMagick may order the palette differently, which changes the
    // indices but not the colours.
    EXPECT_EQ(plain.rgb(), rgb);
    expectRejected(Decoded(decodeGif, readFileBytes(imageMagickWrite(folder, "lace.gif", rgb, 120, 77, "-interlace GIF GIF:"))),
                   "Non-supported sub-descriptor in GIF\n");
}

TEST(DecodeGif, RefusesWhatTheGameDoesNotRead) {
    const Bytes good = authoring::encodeGif(pattern(20, 10));
    const size_t descriptor = 13 + 768;
    // Each case changes one byte of a 20 x 10 file. At offset 10, 0xF6 announces a table of 128
    // colours and 0x77 clears the bit that says a global table exists. Some cases hit the high
    // byte of a field: 1 at descriptor + 8 makes the height 10 + 256 = 266, so a decoder that
    // looked only at low bytes would fail.
    struct Case {
        const char* what;
        size_t at;
        uint8_t value;
        const char* message;
    };
    const Case cases[] = {
        {"signature", 4, '8', "Invalid GIF 87/89 ASCII header\n"},
        {"type", 0, 'J', "Invalid GIF 87/89 ASCII header\n"},
        {"7 bits", 10, 0x80 | 0x70 | 6, "GIF files must be 8 bits per pixel!\n"},
        {"no global table", 10, 0x77, "No global palette in GIF file\n"},
        {"trailer instead of image", descriptor, 0x3B, "Unknown data block found instead of bitmap\n"},
        {"left", descriptor + 1, 1, "Origin of GIF image is not zero\n"},
        {"top", descriptor + 4, 1, "Origin of GIF image is not zero\n"},
        {"width", descriptor + 5, 19, "Image parsed is not the same size as total image!\n"},
        {"height", descriptor + 8, 1, "Image parsed is not the same size as total image!\n"},
        {"interlaced", descriptor + 9, 0x40, "Non-supported sub-descriptor in GIF\n"},
        {"local table", descriptor + 9, 0x87, "Non-supported sub-descriptor in GIF\n"},
        {"minimum code size 9", descriptor + 10, 9, "Error in GIF decompression\n"},
        {"minimum code size 7", descriptor + 10, 7, "Error in GIF decompression\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes file = good;
        file[c.at] = c.value;
        expectRejected(Decoded(decodeGif, file), c.message);
    }
}

TEST(DecodeGif, EveryTruncationIsRefusedWithTheMessageOfWhereItEnds) {
    const IndexedPicture picture = pattern(40, 30);
    const Bytes file = authoring::encodeGif(picture, {{"a comment"}});
    const size_t palette = 13, trailer = file.size() - 1;
    size_t descriptor = 13 + 768;
    // Steps over the extensions to find the image descriptor: 2 bytes for introducer and label,
    // then each sub-block with its length byte, then the zero that ends them. An extension with
    // one 9-byte sub-block moves the descriptor from 781 to 794.
    while (file[descriptor] == 0x21) {
        descriptor += 2;
        while (file[descriptor]) descriptor += file[descriptor] + 1;
        ++descriptor;
    }
    // Once the end code is read, neither the block terminator nor the trailer is needed.
    for (size_t length = 0; length < trailer - 1; ++length) {
        SCOPED_TRACE(length);
        const Decoded d(decodeGif, Bytes(file.begin(), file.begin() + length));
        // The message tells which part was cut: the 13-byte header, the palette up to byte 781,
        // anything up to the end of the 10-byte descriptor (a cut inside the comment included), or
        // the compressed data.
        const char* expected = length < palette               ? "Invalid GIF 87/89 ASCII header\n"
                               : length < palette + 768       ? "No global palette in GIF file\n"
                               : length < descriptor + 10     ? "Unknown data block found instead of bitmap\n"
                                                              : "Error in GIF decompression\n";
        expectRejected(d, expected);
    }
    // Without the last two bytes, the block terminator and the trailer, the picture is still
    // complete. The loop above stops one byte short of this length.
    expectPicture(Decoded(decodeGif, Bytes(file.begin(), file.end() - 2)), picture);
}

TEST(DecodeGif, CorruptCodeStreamsAreRefused) {
    struct Case {
        const char* what;
        uint32_t width, height;
        std::vector<uint32_t> codes;  // 9 bits each
        bool accepted;
    };
    // With 8-bit pixels, 256 clears, 257 ends and 258 is the first free code. In the first case 5
    // gives one pixel, and 258, still being defined, means the previous string plus its own first
    // pixel, 5 5, which makes the three pixels asked for. 259 at that point has no meaning yet. An
    // end code is needed even for a 0 x 0 picture.
    const Case cases[] = {
        {"pixels as coded", 3, 1, {256, 5, 258, 257}, true},  // the code being defined
        {"code beyond the next free one", 3, 1, {256, 5, 259, 257}, false},
        {"code being defined with no previous code", 2, 1, {256, 258, 257}, false},
        {"more pixels than the picture", 1, 1, {256, 1, 2, 257}, false},
        {"fewer pixels than the picture", 2, 1, {256, 1, 257}, false},
        {"no end code", 1, 1, {256, 1}, false},
        {"end code first, empty picture", 0, 0, {257}, true},
        {"end code first", 1, 1, {257}, false},
        {"only a clear code", 0, 0, {256}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CodeStream stream;
        for (uint32_t code : c.codes) stream.put(code, 9);
        const Decoded d(decodeGif, gifAround(c.width, c.height, stream.finish()));
        if (c.accepted) {
            EXPECT_EQ(d.result, 0) << d.message;
        } else {
            expectRejected(d, "Error in GIF decompression\n");
        }
    }
    // Data that runs out in the middle of the sub-blocks.
    CodeStream stream;
    // 100 codes of 9 bits make 113 bytes in one sub-block. Cutting 20 bytes from the stream takes
    // its terminator and 19 data bytes, so the length byte still promises 113 where 94 remain.
    for (int i = 0; i < 100; ++i) stream.put(7, 9);
    Bytes data = stream.finish();
    data.resize(data.size() - 20);
    Bytes file = gifAround(100, 1, data);
    // The trailer goes as well, or it would be read as one more byte of the sub-block.
    file.pop_back();
    expectRejected(Decoded(decodeGif, file), "Error in GIF decompression\n");
}

// With all 4096 codes defined the table stays as it is and the width stays 12 bits until
// a clear code; an encoder may keep going without one.
TEST(DecodeGif, FullTableWithoutClearKeepsTwelveBits) {
    CodeStream stream;
    stream.put(256, 9);
    std::vector<uint8_t> expected;
    uint32_t width = 9, nextFree = 258;
    bool first = true;
    for (uint32_t i = 0; i < 5000; ++i) {
        const uint32_t literal = (i * 37) & 0xFF;
        stream.put(literal, width);
        expected.push_back(static_cast<uint8_t>(literal));
        // Follows the decoder's table: every code after the first defines one entry, and the width
        // grows when the next free code no longer fits. After literal 254, counted from 0,
        // nextFree is 512 and codes become 10 bits wide. At 4096 both the count and the width
        // stop. Getting this wrong by one literal would garble all that follows.
        if (!first && nextFree < 4096 && ++nextFree == (1u << width) && width < 12) ++width;
        first = false;
    }
    // A long code of the full table: code 4095 is the pair of literals 3838 and 3839.
    stream.put(4095, width);
    // Code 258 + k stands for literals k and k + 1 counted from 0, so 4095 is k = 3837.
    expected.push_back(expected[3837]);
    expected.push_back(expected[3838]);
    stream.put(257, width);
    // 5002 pixels, as 122 rows of 41.
    ASSERT_EQ(expected.size(), 41u * 122u);
    Bytes file = gifAround(41, 122, stream.finish());
    const Decoded d(decodeGif, file);
    ASSERT_EQ(d.result, 0) << d.message;
    EXPECT_EQ(d.pixels(), expected);
}

TEST(DecodeGif, SmallerMinimumCodeSizesUseTheirOwnClearAndEndCodes) {
    CodeStream stream;
    // With a minimum size of 2 the clear code is 4, the end code 5 and the first free code 6. The
    // literals 2 and 3 define 6 and 7, so the next code, 8, needs 4 bits and the last two codes
    // are written that wide.
    stream.put(4, 3);  // clear code of a 2-bit stream
    for (uint32_t v : {1u, 2u, 3u}) stream.put(v, 3);
    stream.put(0, 4);  // the third code filled the 3-bit codes
    stream.put(5, 4);
    const Decoded d(decodeGif, gifAround(4, 1, stream.finish(2)));
    ASSERT_EQ(d.result, 0) << d.message;
    EXPECT_EQ(d.pixels(), (Bytes{1, 2, 3, 0}));
}

// ---------------------------------------------------------------- BMP

TEST(DecodeBmp, ReadsWhatTheEncoderWrites) {
    // Widths 1 to 5 and 301 cover every row padding of both depths.
    for (auto [w, h] : {std::pair{1u, 1u}, {2u, 3u}, {3u, 2u}, {4u, 4u}, {5u, 3u}, {301u, 123u}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const IndexedPicture picture = pattern(w, h, w + h);
        expectPicture(Decoded(decodeBmp, authoring::encodeBmp8(picture)), picture);
        expectPicture(Decoded(decodeBmp, authoring::encodeBmp8(picture, BmpCompression::Rle8)), picture);
        authoring::RgbPicture rgb{w, h, toRgb(picture)};
        const Decoded d(decodeBmp, authoring::encodeBmp24(rgb));
        ASSERT_EQ(d.result, 0) << d.message;
        EXPECT_EQ(d.image.bitsPerPixel, 24u);
        EXPECT_EQ(d.image.palette, nullptr);
        // BMP stores the rows bottom-up and each pixel blue first, so equality here also proves
        // that the decoder turns both round.
        EXPECT_EQ(d.pixels(), rgb.pixels);
    }
}

TEST(DecodeBmp, RowsArePaddedToFourBytes) {
    // An 8-bit picture of width 5 has file rows of 8 bytes; a 24-bit one of width 1 has 4.
    IndexedPicture narrow = pattern(5, 2);
    const Bytes eight = authoring::encodeBmp8(narrow);
    // 54 header bytes, 256 colour entries of 4 bytes and two padded rows: 1094 bytes in all.
    EXPECT_EQ(eight.size(), 54 + 1024 + 2 * 8u);
    expectPicture(Decoded(decodeBmp, eight), narrow);
    const authoring::RgbPicture one{1, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
    const Bytes file = authoring::encodeBmp24(one);
    EXPECT_EQ(file.size(), 54 + 3 * 4u);
    EXPECT_EQ(Decoded(decodeBmp, file).pixels(), one.pixels);
}

TEST(DecodeBmp, ReadsWhatImageMagickWrites) {
    TempFolder folder;
    struct Case {
        uint32_t width;
        const char* options;
        bool accepted;
    };
    // ImageMagick codes the padding of a row as pixels when it compresses: a row of 123
    // pixels is sent as 124, which the game refuses, since a row must be filled exactly.
    const Case cases[] = {
        {123, "-type Palette -compress None BMP3:", true},
        {124, "-type Palette -compress RLE BMP3:", true},
        {123, "-type Palette -compress RLE BMP3:", false},
        {123, "-type TrueColor BMP3:", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " " + c.options);
        const Bytes rgb = toRgb(pattern(c.width, 45, 9));
        const Decoded d(decodeBmp, readFileBytes(imageMagickWrite(folder, "im.bmp", rgb, c.width, 45, c.options)));
        if (!c.accepted) {
            expectRejected(d, "Run length is too large in RLE8 BMP file!\n");
            continue;
        }
        ASSERT_EQ(d.result, 0) << d.message;
        // Only colours are compared, as ImageMagick picks its own palette order. One check then
        // serves both the palette files and the 24-bit one.
        EXPECT_EQ(d.rgb(), rgb);
    }
}

TEST(DecodeBmp, TopDownRowsAndShortColourTables) {
    const IndexedPicture picture = pattern(7, 4);
    Bytes file = authoring::encodeBmp8(picture);
    // Turned into a top-down file: negative height, rows in reading order.
    const int32_t up = -4;
    std::memcpy(&file[22], &up, 4);
    const size_t data = 54 + 1024;
    // File rows are 8 bytes apart for 7 pixels, so only 7 are overwritten and the padding byte
    // stays.
    for (uint32_t y = 0; y < 4; ++y) std::memcpy(&file[data + y * 8], picture.pixels.data() + y * 7, 7);
    expectPicture(Decoded(decodeBmp, file), picture);
    // Only 4 colour table entries before the pixels: the rest of the palette is what the
    // file holds after them, and nothing is read past the file.
    IndexedPicture few = pattern(3, 2);
    // Indices are cut to 0 to 3, the only colours whose table entries stay in the file.
    for (auto& p : few.pixels) p &= 3;
    Bytes small = authoring::encodeBmp8(few);
    small.erase(small.begin() + 54 + 16, small.begin() + 54 + 1024);
    const uint32_t offset = 54 + 16;
    // The pixels now start at byte 70. With the old offset of 1078 they would lie beyond the end
    // of this 78-byte file.
    std::memcpy(&small[10], &offset, 4);
    const Decoded d(decodeBmp, small);
    ASSERT_EQ(d.result, 0) << d.message;
    EXPECT_EQ(d.pixels(), few.pixels);
    // Only the first 4 colours, 12 bytes, are defined by the table, so the rest of the palette is
    // not compared.
    EXPECT_EQ(Bytes(d.image.palette, d.image.palette + 12), Bytes(few.palette.begin(), few.palette.begin() + 12));
}

// Keeps the headers and colour table of a real RLE file and puts data in place of its rows. The
// header stays as the encoder wrote it, so any size recorded there describes the replaced rows.
Bytes bmpWithRle(uint32_t width, uint32_t height, const Bytes& data) {
    IndexedPicture empty = pattern(width, height);
    Bytes file = authoring::encodeBmp8(empty, BmpCompression::Rle8);
    file.resize(54 + 1024);
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

TEST(DecodeBmp, RefusesWhatTheGameDoesNotRead) {
    const Bytes good = authoring::encodeBmp8(pattern(6, 2));
    struct Case {
        const char* what;
        size_t at;
        uint32_t value;
        const char* message;
    };
    const Case cases[] = {
        {"4 bits", 28, 4, "I can only process 8 or 24 bit BMP files.\n"},
        {"32 bits", 28, 32, "I can only process 8 or 24 bit BMP files.\n"},
        {"width 0", 18, 0, "BMP image width is zero!\n"},
        {"height 0", 22, 0, "BMP image height is zero!\n"},
        {"pixel data beyond the file", 10, 5000, "BMP file is truncated!\n"},
        {"colour table beyond the file", 14, 5000, "BMP file is truncated!\n"},
        {"more rows than the file holds", 22, 3, "BMP file is truncated!\n"},
        {"negative width", 18, 0xFFFFFFFA, "BMP image is larger than 2048 x 2048 pixels!\n"},
        {"huge RLE picture", 30, 1, "BMP image is larger than 2048 x 2048 pixels!\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes file = good;
        // Writes 4 bytes in the host's order, which must be little-endian like the file. At offset
        // 28 the depth is only 2 bytes wide, so the upper half of the value also zeroes the low
        // half of the compression field.
        std::memcpy(&file[c.at], &c.value, 4);
        // The compression case also needs a size of 65535 x 65535, written over width and height
        // together. The length is given because the string contains zero bytes.
        if (c.at == 30) std::memcpy(&file[18], "\xFF\xFF\x00\x00\xFF\xFF\x00\x00", 8);
        expectRejected(Decoded(decodeBmp, file), c.message);
    }
    Bytes compressed = authoring::encodeBmp24({2, 2, Bytes(12, 9)});
    compressed[30] = 1;
    expectRejected(Decoded(decodeBmp, compressed), "24 bit images file cannot be compressed!\n");
    // Rows of 6 pixels carry 2 bytes of padding; the last row's may be missing.
    for (size_t length = 0; length < good.size() - 2; ++length) {
        SCOPED_TRACE(length);
        expectRejected(Decoded(decodeBmp, Bytes(good.begin(), good.begin() + length)), "BMP file is truncated!\n");
    }
    // The 1094-byte file loses only the padding of its last row, and 1092 bytes are the fewest
    // that decode.
    EXPECT_EQ(Decoded(decodeBmp, Bytes(good.begin(), good.end() - 2)).result, 0);
}

// A picture of the player's own larger than any face the firing line shows is refused from
// its header, however well its data would fill it.
TEST(DecodeBoth, PicturesWiderOrTallerThan2048AreRefusedFromTheirHeader) {
    // Both sides of the limit are tried in each direction: 2048 is accepted and 2049 refused.
    struct Case {
        uint32_t width, height;
        bool accepted;
    } cases[] = {{2048, 2, true}, {2, 2048, true}, {2049, 2, false}, {2, 2049, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const IndexedPicture picture = pattern(c.width, c.height);
        const Decoded gif(decodeGif, authoring::encodeGif(picture));
        const Decoded bmp(decodeBmp, authoring::encodeBmp8(picture, BmpCompression::Rle8));
        if (c.accepted) {
            expectPicture(gif, picture);
            expectPicture(bmp, picture);
        } else {
            expectRejected(gif, "GIF image is larger than 2048 x 2048 pixels!\n");
            expectRejected(bmp, "BMP image is larger than 2048 x 2048 pixels!\n");
        }
    }
    // A top-down picture counts its height without its sign.
    Bytes topDown = authoring::encodeBmp8(pattern(2, 2049));
    const int32_t height = -2049;
    // Only the height field changes. The negative value must be measured as 2049 rows, not taken
    // for a small number.
    std::memcpy(&topDown[22], &height, 4);
    expectRejected(Decoded(decodeBmp, topDown), "BMP image is larger than 2048 x 2048 pixels!\n");
}

TEST(DecodeBmp, RleRowsMustBeFilledExactly) {
    struct Case {
        const char* what;
        uint32_t width;
        Bytes data;
        const char* message;  // null: accepted
        Bytes row;
    };
    // In the first case 4 9 gives four nines, 0 3 1 2 3 0 gives 1 2 3 and skips the byte that pads
    // an odd literal, and 0 1 closes the row at exactly 7 pixels. A row that is full still needs
    // its closing code, as the case 2 9 shows.
    const Case cases[] = {
        {"run, literal of 3 with its pad byte, end of line", 7, {4, 9, 0, 3, 1, 2, 3, 0, 0, 1}, nullptr,
         {9, 9, 9, 9, 1, 2, 3}},
        {"end of bitmap closes the row", 2, {2, 5, 0, 1}, nullptr, {5, 5}},
        {"literal crossing the row end", 6, {4, 9, 0, 3, 1, 2, 3, 0, 0, 0}, "Run length is too large!\n", {}},
        {"run crossing the row end", 6, {4, 9, 3, 1, 0, 0}, "Run length is too large in RLE8 BMP file!\n", {}},
        {"end of line too early", 6, {4, 9, 0, 0}, "Insufficient data in RLE8 packed array!\n", {}},
        {"delta escape", 6, {0, 2, 1, 1}, "Can't accept a jump RLE opcode!\n", {}},
        {"data ends inside the row", 6, {4, 9}, "Insufficient data in RLE8 packed array!\n", {}},
        {"data ends before the end of line", 2, {2, 9}, "Insufficient data in RLE8 packed array!\n", {}},
        {"data ends inside a literal", 6, {0, 6, 1, 2, 3}, "Insufficient data in RLE8 packed array!\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> data(c.data);
        // Filled with 0xEE, a value no expected row contains, so a pixel the decoder failed to
        // write shows up in the comparison.
        std::vector<uint8_t> row(c.width, 0xEE);
        errorBuffer[0] = 0;
        // On success the call returns the position after the row's closing code, where the next
        // row starts. On failure it returns null and leaves the message in errorBuffer. The same
        // bytes then go through decodeBmp, which must report the same message.
        const uint8_t* end = decodeRle8Row(row.data(), data.data(), c.width, data.data() + data.size());
        if (c.message) {
            EXPECT_EQ(end, nullptr);
            EXPECT_EQ(std::string(errorBuffer), c.message);
            expectRejected(Decoded(decodeBmp, bmpWithRle(c.width, 1, c.data)), c.message);
        } else {
            EXPECT_EQ(end, data.data() + data.size());
            EXPECT_EQ(row, c.row);
            const Decoded d(decodeBmp, bmpWithRle(c.width, 1, c.data));
            ASSERT_EQ(d.result, 0) << d.message;
            EXPECT_EQ(d.pixels(), c.row);
        }
    }
}

TEST(DecodeBmp, RleRowsContinueWhereThePreviousEndedBottomRowFirst) {
    // The first coded row, three 1s closed by 0 0, is the bottom one. The second, the literal 4 5
    // 6 with its pad byte, becomes the top row and so comes first in the output.
    const Decoded d(decodeBmp, bmpWithRle(3, 2, {3, 1, 0, 0, 0, 3, 4, 5, 6, 0, 0, 1}));
    ASSERT_EQ(d.result, 0) << d.message;
    EXPECT_EQ(d.pixels(), (Bytes{4, 5, 6, 1, 1, 1}));
}

TEST(FreeDecodedImage, ClearsTheRecord) {
    DecodedImage image{};
    const Bytes file = authoring::encodeGif(pattern(4, 4));
    ASSERT_EQ(decodeGif(&image, file.data(), static_cast<uint32_t>(file.size())), 0);
    freeDecodedImage(&image);
    EXPECT_EQ(image.pixels, nullptr);
    EXPECT_EQ(image.palette, nullptr);
    // The three fields are combined with OR, so the result is zero only if each of them is.
    EXPECT_EQ(image.width | image.height | image.bitsPerPixel, 0u);
}

}  // namespace
