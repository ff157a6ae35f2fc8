// Every encoder of the authoring library and the frames' PNG writer, read back by an
// independent decoder: giflib and ImageMagick for pictures and icons, ffmpeg for movies,
// sox for sounds.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/png/png_writer.h"
#include "tests/graphics/media_fixtures.h"
#include "tools/authoring/aiff_writer.h"
#include "tools/authoring/bmp_writer.h"
#include "tools/authoring/flc_writer.h"
#include "tools/authoring/gif_writer.h"
#include "tools/authoring/ico_writer.h"
#include "tools/authoring/wave_writer.h"

using namespace media_fixtures;
using namespace authoring;

namespace {

// At 8 bits a pixel these widths leave BMP rows off a multiple of four bytes except at 64: a row
// of 5 is padded to 8, one of 301 to 304. The last size has 301 x 123 = 37023 pixels, far more
// than the 4096 codes a GIF's table can hold.
const std::vector<std::pair<uint32_t, uint32_t>> pictureSizes = {{1, 1}, {2, 3}, {5, 3}, {64, 64}, {301, 123}};

std::string sizeName(uint32_t w, uint32_t h) { return std::to_string(w) + "x" + std::to_string(h); }

// Reads each file twice: giflib shows the structure and the raw indices, ImageMagick the colours
// that come out in the end. Both passes, with and without comments, expect the same picture, so an
// extension block must not disturb what follows it.
TEST(GifWriter, GiflibReadsIndicesAndPalette) {
    TempFolder folder;
    for (auto [w, h] : pictureSizes) {
        for (bool comments : {false, true}) {
            SCOPED_TRACE(sizeName(w, h) + (comments ? " with extensions" : ""));
            const IndexedPicture picture = pattern(w, h, h);
            GifOptions options;
            // A GIF data sub-block holds at most 255 bytes, so the comment of 300 characters has
            // to be split over two, while "first" fits in one.
            if (comments) options.comments = {"first", std::string(300, 'x')};
            const std::string path = folder.file("out.gif");
            writeFileBytes(path, encodeGif(picture, options));
            int error = 0;
            GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
            ASSERT_NE(gif, nullptr);
            // Opening reads only the header; DGifSlurp fills ImageCount and SavedImages. The
            // checks on which a later line depends, such as the image count before SavedImages[0],
            // are ASSERTs, so that a bad file ends the test instead of being read out of bounds.
            ASSERT_EQ(DGifSlurp(gif), GIF_OK);
            ASSERT_EQ(gif->ImageCount, 1);
            EXPECT_EQ(gif->SWidth, static_cast<int>(w));
            EXPECT_EQ(gif->SHeight, static_cast<int>(h));
            ASSERT_NE(gif->SColorMap, nullptr);
            EXPECT_EQ(gif->SColorMap->ColorCount, 256);
            // A null map here means the picture has no palette of its own and takes its colours
            // from the screen's, which is compared below.
            EXPECT_EQ(gif->SavedImages[0].ImageDesc.ColorMap, nullptr);
            EXPECT_FALSE(gif->SavedImages[0].ImageDesc.Interlace);
            Bytes palette;
            // giflib keeps a colour as three fields; they are laid out again as red, green, blue,
            // 768 bytes in all, to match the picture's own palette.
            for (int i = 0; i < 256; ++i) {
                const GifColorType& c = gif->SColorMap->Colors[i];
                palette.insert(palette.end(), {c.Red, c.Green, c.Blue});
            }
            EXPECT_EQ(palette, Bytes(picture.palette.begin(), picture.palette.end()));
            // The raster has one byte per pixel and no row padding. It belongs to gif, so it must
            // be compared before DGifCloseFile frees it.
            const uint8_t* raster = gif->SavedImages[0].RasterBits;
            EXPECT_EQ(Bytes(raster, raster + size_t{w} * h), picture.pixels);
            DGifCloseFile(gif, &error);
            EXPECT_EQ(imageMagickRgb(path), toRgb(picture));
        }
    }
}

// Three encodings of one picture have to come back as the same colours. They share one path, so
// each file is read before the next write replaces it.
TEST(BmpWriter, ImageMagickReadsEveryKind) {
    TempFolder folder;
    for (auto [w, h] : pictureSizes) {
        SCOPED_TRACE(sizeName(w, h));
        const IndexedPicture picture = pattern(w, h, w);
        const Bytes rgb = toRgb(picture);
        const std::string path = folder.file("out.bmp");
        writeFileBytes(path, encodeBmp8(picture));
        EXPECT_EQ(imageMagickRgb(path), rgb);
        writeFileBytes(path, encodeBmp8(picture, BmpCompression::Rle8));
        EXPECT_EQ(imageMagickRgb(path), rgb);
        writeFileBytes(path, encodeBmp24({w, h, rgb}));
        EXPECT_EQ(imageMagickRgb(path), rgb);
    }
}

// ffmpeg's frames of a movie as red, green, blue bytes, one block per frame.
std::vector<Bytes> ffmpegFrames(const std::string& path, size_t frameBytes) {
    // The raw file's name follows from the movie's. As the FLIC cases reuse one path, -y is needed
    // for ffmpeg to overwrite the frames of the case before.
    const std::string out = path + ".rgb";
    // An ASSERT can only stand in a function that returns void, so a failed run is noted here and
    // the caller's check of the frame count ends the test.
    EXPECT_TRUE(run("ffmpeg -y -v error -i '" + path + "' -f rawvideo -pix_fmt rgb24 '" + out + "'"));
    const Bytes all = readFileBytes(out);
    std::vector<Bytes> frames;
    // Takes whole frames only: a remainder shorter than frameBytes is dropped and shows up as a
    // frame too few. frameBytes must not be zero, or the loop would not move on.
    for (size_t at = 0; at + frameBytes <= all.size(); at += frameBytes)
        frames.emplace_back(all.begin() + at, all.begin() + at + frameBytes);
    return frames;
}

// Frames that each differ from the one before in one of the ways a delta has to code:
// scattered pixels, a long gap before a change at the line end, bands of lines, every
// third pixel (more packets than a byte-delta line can hold), a colour change only, no
// change at all, a cut.
std::vector<IndexedPicture> deltaFrames(uint32_t width, uint32_t height) {
    std::vector<IndexedPicture> frames{pattern(width, height, 2)};
    // Copies the newest frame, changes the copy and appends it, so the changes pile up and each
    // frame differs from its neighbour only by its own change. Seven calls after the first frame
    // make eight frames.
    auto next = [&](auto change) {
        IndexedPicture f = frames.back();
        change(f);
        frames.push_back(f);
    };
    next([&](IndexedPicture& f) {
        // XOR with a value other than zero changes the pixel whatever it was. Lines of 801 and of
        // 320 pixels both leave 8 over when divided by 13, so the changed columns shift from line
        // to line.
        for (size_t i = 0; i < f.pixels.size(); i += 13) f.pixels[i] ^= 0x5A;
    });
    next([&](IndexedPicture& f) {
        // At a width of 801 the changed columns are 400 and 800, with 399 unchanged pixels between
        // them, more than the 255 that one skip byte can pass over. Odd lines stay as they were,
        // so whole lines are skipped too.
        for (uint32_t y = 0; y < height; y += 2) f.pixels[y * width + width - 1] = 3, f.pixels[y * width + width / 2] = 4;
    });
    next([&](IndexedPicture& f) {
        for (uint32_t y = height / 3; y < height / 2; ++y) std::memset(&f.pixels[y * width], 77, width);
    });
    next([&](IndexedPicture& f) {
        // A line of 801 pixels has 267 places to change, and a byte-delta line counts its packets
        // in one byte, up to 255.
        for (size_t i = 0; i < f.pixels.size(); i += 3) f.pixels[i] = static_cast<uint8_t>(i);
    });
    // Byte 600 is the red of colour 200 and byte 10 the green of colour 3. The pixels stay, so the
    // new palette alone has to reach the decoder.
    next([&](IndexedPicture& f) { f.palette[600] = 1, f.palette[10] = 200; });
    next([](IndexedPicture&) {});
    // Only the pixels are replaced. The palette keeps the two changed bytes, so the cut is shown
    // in the colours of the frame before it.
    next([&](IndexedPicture& f) { f.pixels = pattern(width, height, 99).pixels; });
    return frames;
}

// Encodes the eight frames of deltaFrames in each variant and compares what ffmpeg shows, frame by
// frame. The ring frame is the delta from the last frame back to the first, which lets a movie
// loop without decoding its first frame anew.
TEST(FlicWriter, FfmpegReadsEveryFrameAndTheRingFrame) {
    TempFolder folder;
    struct Case {
        const char* what;
        FlicOptions options;
        uint32_t width, height;
    };
    // Options not named in a case keep their defaults. The width of 801 is what makes the long
    // skip, the surplus of packets and the odd last pixel happen; 320 is the even counterpart.
    const Case cases[] = {
        {"word delta, 256 levels, odd width", {}, 801, 20},
        {"word delta, even width", {}, 320, 9},
        {"byte delta, 64 levels", {.colours = FlicColours::Levels64, .delta = FlicDelta::Byte}, 801, 20},
        {"FLI magic", {.magic = 0xAF11, .colours = FlicColours::Levels64, .delta = FlicDelta::Byte}, 320, 200},
        {"one pixel", {}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<IndexedPicture> frames = deltaFrames(c.width, c.height);
        const std::string path = folder.file("out.flc");
        writeFileBytes(path, encodeFlic(frames, c.options));
        const std::vector<Bytes> decoded = ffmpegFrames(path, size_t{c.width} * c.height * 3);
        ASSERT_EQ(decoded.size(), frames.size() + 1);  // the ring frame shows the first again
        // k runs one past the last frame: with eight frames, k = 8 is the ring frame and 8 % 8
        // picks frame 0 as its expected picture.
        for (size_t k = 0; k <= frames.size(); ++k) {
            IndexedPicture expected = frames[k % frames.size()];
            // With 64 levels the file keeps the upper six bits of a colour, and ffmpeg fills the
            // lower two with the top two bits. A level of 200 is stored as 50 and comes back as
            // 200 | 3 = 203.
            if (c.options.colours == FlicColours::Levels64)
                for (uint8_t& v : expected.palette) v = static_cast<uint8_t>((v >> 2) << 2 | v >> 6);  // ffmpeg's scaling
            Bytes rgb = toRgb(expected);
            // ffmpeg puts the pixel of a last-pixel word at the end of its own padded row, not
            // in the picture's last column, so an odd last column is checked by the game's
            // own decoder only.
            if (c.width & 1)
                for (uint32_t y = 0; y < c.height; ++y)
                    for (size_t i = (y * c.width + c.width - 1) * 3, n = 0; n < 3; ++n)
                        rgb[i + n] = decoded[k][i + n];
            // mismatch walks both blocks by the length of the decoded one. Both hold width x
            // height x 3 bytes, so the walk stays inside rgb.
            const auto [got, want] = std::mismatch(decoded[k].begin(), decoded[k].end(), rgb.begin());
            // The message is built only when the check fails, and then got points at a real byte;
            // on success it equals end() and must not be dereferenced. Dividing the byte offset by
            // 3 gives the pixel.
            EXPECT_TRUE(got == decoded[k].end()) << "frame " << k << " differs first at pixel "
                                                 << (got - decoded[k].begin()) / 3 << ": " << int{*got} << " for "
                                                 << int{*want};
        }
    }
}

// Builds a test sound with interleaved channels. The second channel swings twice as fast as the
// first, so swapped channels show, and the rate depends on both other fields: mono at 8 bits gives
// 12033 Hz, stereo at 16 bits 13041. The closing samples add one frame to those asked for, so 10
// stereo frames make 22 samples.
PcmSound tone(uint16_t channels, uint16_t bits, size_t frames) {
    PcmSound sound;
    sound.sampleRate = 11025 + channels * 1000 + bits;
    sound.channels = channels;
    sound.bitsPerSample = bits;
    for (size_t i = 0; i < frames; ++i)
        for (uint16_t c = 0; c < channels; ++c)
            sound.samples.push_back(static_cast<int16_t>(32767 * std::sin(0.01 * i * (c + 1)) - (i % 7) * 3));
    // The two ends of the 16-bit range. In stereo both are added, one per channel, so that the
    // last frame is whole.
    sound.samples.push_back(-32768);
    if (channels == 2) sound.samples.push_back(32767);
    return sound;
}

// What soxi says of a sound file (its -r, -c or -b answer).
std::string soxInfo(const std::string& path, const char* option) {
    // Error text is thrown away, so a file soxi cannot read gives an answer that matches none
    // expected. The answer keeps its line end, which the callers add to their side.
    return capture("soxi " + std::string(option) + " '" + path + "' 2>/dev/null").output;
}

TEST(SoundWriters, SoxReadsWaveAndAiff) {
    TempFolder folder;
    // Both encoders have the same signature, so one loop can run them, and comparing the pointer
    // tells which extension the file needs.
    for (auto encode : {encodeWave, encodeAiff}) {
        for (uint16_t bits : {8, 16}) {
            for (uint16_t channels : {1, 2}) {
                const std::string path = folder.file(encode == encodeWave ? "out.wav" : "out.aiff");
                SCOPED_TRACE(path + " " + std::to_string(bits) + " bits, " + std::to_string(channels) + " channels");
                const PcmSound sound = tone(channels, bits, 1001);  // an odd data size at 8 bits mono
                writeFileBytes(path, encode(sound));
                EXPECT_EQ(soxInfo(path, "-r"), std::to_string(sound.sampleRate) + "\n");
                EXPECT_EQ(soxInfo(path, "-c"), std::to_string(channels) + "\n");
                EXPECT_EQ(soxInfo(path, "-b"), std::to_string(bits) + "\n");
                const std::string raw = path + ".raw";
                // sox turns every variant into signed 16-bit samples, low byte first, so one
                // comparison serves both depths and both byte orders.
                ASSERT_TRUE(run("sox '" + path + "' -t raw -e signed -b 16 -L '" + raw + "'"));
                const Bytes data = readFileBytes(raw);
                // Two bytes per sample. A pad byte read as sound or a lost last frame would change
                // the size, and the loop below indexes data on the strength of it.
                ASSERT_EQ(data.size(), sound.samples.size() * 2);
                for (size_t i = 0; i < sound.samples.size(); ++i) {
                    const int16_t got = static_cast<int16_t>(data[i * 2] | data[i * 2 + 1] << 8);
                    // An 8-bit file keeps only the high byte, cut off and not rounded: 0x1234
                    // comes back as 0x1200, and -1 as -256.
                    const int16_t expected = bits == 8 ? static_cast<int16_t>(sound.samples[i] & 0xFF00) : sound.samples[i];
                    ASSERT_EQ(got, expected) << "sample " << i;
                }
            }
        }
    }
}

// A square of straight-alpha pixels with every level of alpha, clear corners and colours
// that differ pixel by pixel.
RgbaPicture iconPattern(uint32_t side) {
    RgbaPicture p{side, side, {}};
    for (uint32_t y = 0; y < side; ++y)
        for (uint32_t x = 0; x < side; ++x) {
            const bool corner = (x < side / 4 || x >= side - side / 4) && (y < side / 4 || y >= side - side / 4);
            // Outside the corners alpha runs from 56 to 255, so a pixel with alpha 0 is a corner
            // pixel. Corner pixels still carry colours.
            p.pixels.insert(p.pixels.end(), {static_cast<uint8_t>(x * 255 / side), static_cast<uint8_t>(y * 255 / side),
                                             static_cast<uint8_t>((x + y) * 7), corner ? uint8_t{0} : static_cast<uint8_t>(255 - (x * 13 + y) % 200)});
        }
    return p;
}

TEST(IcoWriter, ImageMagickReadsEverySizeWithItsAlpha) {
    TempFolder folder;
    // A side of 256 does not fit the byte an ICO directory has for it and is written there as 0.
    // The sides 1 and 33 are no multiple of eight, which matters wherever a row is packed as bits.
    const std::vector<uint32_t> sides = {1, 16, 24, 33, 256};
    std::vector<RgbaPicture> pictures;
    for (uint32_t side : sides) pictures.push_back(iconPattern(side));
    const std::string path = folder.file("program.ico");
    writeFileBytes(path, encodeIco(pictures));
    // identify prints one line per image in file order, so this also checks that the encoder keeps
    // the order of its input; the index in the loop below relies on that.
    const CommandRun sizes = capture("identify -format '%w %h\\n' '" + path + "'");
    ASSERT_EQ(sizes.status, 0);
    std::string expected;
    for (uint32_t side : sides) expected += std::to_string(side) + " " + std::to_string(side) + "\n";
    EXPECT_EQ(sizes.output, expected);
    for (size_t i = 0; i < sides.size(); ++i) {
        SCOPED_TRACE("size " + std::to_string(sides[i]));
        const std::string out = folder.file("frame.rgba");
        ASSERT_TRUE(run("convert '" + path + "[" + std::to_string(i) + "]' -depth 8 rgba:'" + out + "'"));
        // Compares all four bytes of each pixel, so the colours under the clear corners must
        // survive as well as the alpha.
        EXPECT_EQ(readFileBytes(out), pictures[i].pixels);
    }
}

TEST(PngWriter, ImageMagickReadsOddSizes) {
    TempFolder folder;
    for (auto [w, h] : pictureSizes) {
        SCOPED_TRACE(sizeName(w, h));
        const Bytes rgb = toRgb(pattern(w, h, w + h));
        const std::string path = folder.file("frame.png");
        // The writer gets a bare pointer without a length, so the buffer must hold w x h x 3
        // bytes, as toRgb supplies them.
        ASSERT_TRUE(writeRgbPng(path, w, h, rgb.data()));
        EXPECT_EQ(imageMagickRgb(path), rgb);
    }
}

// Input that contradicts itself or exceeds a format's fields must throw before a file is made of
// it.
TEST(Writers, RefuseWhatNoFileCanHold) {
    IndexedPicture shortPixels = pattern(4, 4);
    // Leaves 15 pixels for a picture of 4 x 4.
    shortPixels.pixels.pop_back();
    IndexedPicture wide = pattern(1, 1);
    // A GIF stores its width in 16 bits, so it ends at 65535.
    wide.width = 70000;
    EXPECT_THROW(encodeGif(shortPixels), std::invalid_argument);
    EXPECT_THROW(encodeGif(wide), std::invalid_argument);
    EXPECT_THROW(encodeBmp8(shortPixels), std::invalid_argument);
    // A picture of 2 x 2 needs 12 bytes; 11 is one short.
    EXPECT_THROW(encodeBmp24({2, 2, Bytes(11)}), std::invalid_argument);
    EXPECT_THROW(encodeFlic({}), std::invalid_argument);
    EXPECT_THROW(encodeFlic({pattern(4, 4), pattern(4, 5)}), std::invalid_argument);
    PcmSound sound = tone(2, 16, 10);
    // Of the 22 samples 21 remain, which is no whole number of stereo frames.
    sound.samples.pop_back();
    EXPECT_THROW(encodeWave(sound), std::invalid_argument);
    sound = tone(1, 12, 10);
    EXPECT_THROW(encodeAiff(sound), std::invalid_argument);
    EXPECT_THROW(encodeIco({}), std::invalid_argument);
    EXPECT_THROW(encodeIco({iconPattern(300)}), std::invalid_argument);
    EXPECT_THROW(encodeIco({iconPattern(16), iconPattern(16)}), std::invalid_argument);
    // The 512 bytes are right for 16 x 8, so the refusal can only be for the shape: an icon must
    // be square.
    EXPECT_THROW(encodeIco({RgbaPicture{16, 8, Bytes(16 * 8 * 4)}}), std::invalid_argument);
}

}  // namespace
