// Pictures, masks and sounds for a targets folder, as a player might put them there: the
// sample target of the custom-target tests, replays and fuzz seeds, and the damaged and
// lying files of the bad-input corpus, all made with the project's own writers.
#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/authoring/bmp_writer.h"
#include "tools/authoring/gif_writer.h"
#include "tools/authoring/picture.h"
#include "tools/authoring/wave_writer.h"

namespace target_files {

using Bytes = std::vector<uint8_t>;
using authoring::IndexedPicture;

// Index 0 is transparent; 1 is pure red, 2 white, 3 black, 4 blue, 5 green.
inline authoring::Palette targetPalette() {
    authoring::Palette p{};
    const uint8_t colours[][3] = {{0, 0, 0}, {255, 0, 0}, {255, 255, 255}, {0, 0, 0}, {0, 0, 255}, {0, 160, 0}};
    for (uint32_t i = 0; i < 6; ++i)
        for (uint32_t c = 0; c < 3; ++c) p[i * 3 + c] = colours[i][c];
    for (uint32_t i = 6; i < 256; ++i) p[i * 3] = p[i * 3 + 1] = p[i * 3 + 2] = static_cast<uint8_t>(i);
    return p;
}

inline IndexedPicture solidPicture(uint32_t width, uint32_t height, uint8_t index) {
    IndexedPicture p;
    p.width = width;
    p.height = height;
    p.pixels.assign(size_t{width} * height, index);
    p.palette = targetPalette();
    return p;
}

// A round face of red and white rings on a transparent square, a black bull in the middle.
inline IndexedPicture ringFace(uint32_t side) {
    IndexedPicture p = solidPicture(side, side, 0);
    const double r = side / 2.0;
    for (uint32_t y = 0; y < side; ++y)
        for (uint32_t x = 0; x < side; ++x) {
            double dx = x + 0.5 - r, dy = y + 0.5 - r, d = std::sqrt(dx * dx + dy * dy) / r;
            if (d < 1) p.pixels[y * side + x] = d < 0.2 ? 3 : static_cast<int>(d * 10) % 2 ? 1 : 2;
        }
    return p;
}

// The mask of ringFace: zone `left` on the left half of the disc, `right` on the right,
// 0 outside it.
inline IndexedPicture halvesMask(uint32_t side, uint8_t left, uint8_t right) {
    IndexedPicture face = ringFace(side), mask = solidPicture(side, side, 0);
    for (uint32_t y = 0; y < side; ++y)
        for (uint32_t x = 0; x < side; ++x)
            if (face.pixels[y * side + x]) mask.pixels[y * side + x] = x < side / 2 ? left : right;
    return mask;
}

// A sound of ms milliseconds at one level, 22,050 Hz mono 16-bit.
inline Bytes levelWave(uint32_t ms, int16_t level) {
    authoring::PcmSound s;
    s.samples.assign(size_t{ms} * 22050 / 1000, level);
    return authoring::encodeWave(s);
}

inline void putLe32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
}
inline void putLe16(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 2; ++i) b.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
}

struct NamedFile {
    std::string name;  // inside the targets folder; "Masks/..." for a mask
    Bytes bytes;
};

// Pictures that lie about themselves or are damaged: each must be refused or shown, and
// none may crash, leak or stall the game.
inline std::vector<NamedFile> badPictures() {
    const Bytes gif = authoring::encodeGif(ringFace(48));
    const Bytes bmp = authoring::encodeBmp8(ringFace(48));
    const Bytes rle = authoring::encodeBmp8(ringFace(48), authoring::BmpCompression::Rle8);
    std::vector<NamedFile> files;
    files.push_back({"HalfGif.gif", Bytes(gif.begin(), gif.begin() + gif.size() / 2)});
    files.push_back({"HeaderOnly.gif", Bytes(gif.begin(), gif.begin() + 13)});
    files.push_back({"HalfBmp.bmp", Bytes(bmp.begin(), bmp.begin() + bmp.size() / 2)});
    files.push_back({"HalfRle.bmp", Bytes(rle.begin(), rle.begin() + rle.size() / 2)});
    // A screen of 65535 x 65535 pixels claimed, in the screen and in the image descriptor.
    Bytes hugeGif = gif;
    putLe16(hugeGif, 6, 65535);
    putLe16(hugeGif, 8, 65535);
    for (size_t at = 13 + 768; at + 9 < hugeGif.size(); ++at)
        if (hugeGif[at] == 0x2C) {
            putLe16(hugeGif, at + 5, 65535);
            putLe16(hugeGif, at + 7, 65535);
            break;
        }
    files.push_back({"Huge.gif", hugeGif});
    Bytes hugeRle = rle;
    putLe32(hugeRle, 18, 65535);
    putLe32(hugeRle, 22, 65535);
    files.push_back({"HugeRle.bmp", hugeRle});
    Bytes topDown = bmp;
    putLe32(topDown, 22, 0x80000000u);  // the most negative height there is
    files.push_back({"TopDown.bmp", topDown});
    Bytes farData = bmp;
    putLe32(farData, 10, 0xFFFFFF00u);  // pixel data far beyond the file
    files.push_back({"FarData.bmp", farData});
    Bytes bigHeader = bmp;
    putLe32(bigHeader, 14, 0x7FFFFFF0u);  // a colour table beyond the file
    files.push_back({"BigHeader.bmp", bigHeader});
    Bytes noise = gif;
    for (size_t at = 13 + 768 + 30; at < noise.size(); ++at) noise[at] = static_cast<uint8_t>(at * 131 + 7);
    files.push_back({"Noise.gif", noise});
    authoring::RgbPicture rgb;
    rgb.width = rgb.height = 16;
    rgb.pixels.assign(16 * 16 * 3, 200);
    files.push_back({"TrueColour.bmp", authoring::encodeBmp24(rgb)});
    files.push_back({"Text.gif", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}});
    files.push_back({"Png.bmp", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13}});
    return files;
}

// Masks that do not fit a picture of ringFace(side): a pixel narrower, a pixel taller,
// 24-bit, cut short, and a header alone.
inline std::vector<Bytes> badMasks(uint32_t side) {
    const Bytes mask = authoring::encodeGif(halvesMask(side, 4, 6));
    authoring::RgbPicture rgb;
    rgb.width = rgb.height = side;
    rgb.pixels.assign(size_t{side} * side * 3, 5);
    return {authoring::encodeBmp8(solidPicture(side - 1, side, 5)), authoring::encodeGif(solidPicture(side, side + 1, 5)),
            authoring::encodeBmp24(rgb), Bytes(mask.begin(), mask.begin() + mask.size() / 3),
            Bytes{'G', 'I', 'F', '8', '9', 'a'}};
}

// WAVE files that lie: about their format chunk, their data, their rate, channels and bits;
// and two too short to be one.
inline std::vector<Bytes> lyingWaves() {
    const Bytes good = levelWave(50, 3000);
    const struct {
        size_t at, bytes;
        uint32_t value;
    } lies[] = {{16, 4, 0xFFFFFFF0u}, {40, 4, 0xFFFFFFFFu}, {24, 4, 0}, {24, 4, 0xFFFFFFFFu}, {22, 2, 9}, {34, 2, 12}};
    std::vector<Bytes> waves;
    for (const auto& lie : lies) {
        Bytes wave = good;
        (lie.bytes == 4 ? putLe32 : putLe16)(wave, lie.at, lie.value);
        waves.push_back(wave);
    }
    waves.push_back(Bytes(good.begin(), good.begin() + 44));  // no samples at all
    waves.push_back(Bytes{'R', 'I', 'F', 'F'});
    return waves;
}

}  // namespace target_files
