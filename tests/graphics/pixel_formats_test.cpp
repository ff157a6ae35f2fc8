// Colour packing, nearest-colour matching against the screen palette, remapping and the
// colour tables images are converted with.
#include <gtest/gtest.h>

#include "graphics/display.h"
#include "graphics/pixel_formats.h"
#include "graphics_fixture.h"

namespace {

using namespace graphics_test;

// Both overloads, three separate bytes and a pointer to them, must give the same value. Low bits
// are dropped before packing: (0x84, 0x86, 0x88) keeps 16, 33 and 17 at 5-6-5, giving 0x8000 +
// 0x420 + 0x11 = 0x8431, while at 5-5-5 green keeps 16, giving 0x4211. Depths 24 and 0 have no
// packing here and answer 0.
TEST(PixelFormats, ColourToPixelPacksEachDepth) {
    struct Case {
        uint8_t r, g, b;
        uint32_t depth, expected;
    } cases[] = {
        {255, 255, 255, 16, 0xFFFF}, {255, 255, 255, 15, 0x7FFF}, {0, 0, 0, 15, 0},
        {7, 3, 7, 16, 0},            {7, 7, 7, 15, 0},            {255, 0, 0, 16, 0xF800},
        {0, 255, 0, 16, 0x07E0},     {0, 0, 255, 16, 0x001F},     {255, 0, 0, 15, 0x7C00},
        {0, 255, 0, 15, 0x03E0},     {0x84, 0x86, 0x88, 16, 0x8431}, {0x84, 0x86, 0x88, 15, 0x4211},
        {255, 255, 255, 24, 0},      {255, 255, 255, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(colourToPixel(c.r, c.g, c.b, c.depth), c.expected) << int(c.r) << "," << int(c.g) << "," << int(c.b) << " @" << c.depth;
        const uint8_t rgb[3] = {c.r, c.g, c.b};
        EXPECT_EQ(colourToPixel(rgb, c.depth), c.expected);
    }
}

// The last argument is how many entries are searched: (12, 10, 10) finds its exact match at entry
// 4 with 5 entries, but falls back to entry 0 with 4. (11, 10, 10) is one step from entries 0, 1
// and 4, and the lowest index wins. A count of 0 answers 0.
TEST(PixelFormats, NearestColourTakesTheFirstOfEqualDistances) {
    const uint8_t palette[] = {10, 10, 10, 10, 10, 10, 200, 0, 0, 0, 0, 0, 12, 10, 10};
    EXPECT_EQ(nearestColour(palette, 10, 10, 10, 5), 0u);
    EXPECT_EQ(nearestColour(palette, 11, 10, 10, 5), 0u);
    EXPECT_EQ(nearestColour(palette, 12, 10, 10, 5), 4u);
    EXPECT_EQ(nearestColour(palette, 12, 10, 10, 4), 0u);
    EXPECT_EQ(nearestColour(palette, 255, 0, 0, 5), 2u);
    EXPECT_EQ(nearestColour(palette, 0, 0, 1, 5), 3u);
    EXPECT_EQ(nearestColour(palette, 255, 255, 255, 0), 0u);
    // Distance is plain RGB: blue counts as much as green.
    const uint8_t two[] = {0, 100, 0, 0, 0, 100};
    // The squared distances are 51² + 51² = 5202 to the green entry and 49² + 49² = 4802 to the
    // blue one, so entry 1 wins.
    EXPECT_EQ(nearestColour(two, 0, 49, 51, 2), 1u);
    // The table is indexed by a difference plus 255, so differences from -255 to 255 fit in 0 to
    // 510: index 252 stands for -3 and holds 9.
    EXPECT_EQ(squareTable[0], 65025u);
    EXPECT_EQ(squareTable[255], 0u);
    EXPECT_EQ(squareTable[510], 65025u);
    EXPECT_EQ(squareTable[255 - 3], 9u);
}

TEST(PixelFormats, EightBitColoursNeverUseTheFirstOrLastEntry) {
    Bytes p = testPalette();
    std::memcpy(screenPalette, p.data(), 768);
    screenPalette[0] = screenPalette[1] = screenPalette[2] = 0;
    screenPalette[765] = screenPalette[766] = screenPalette[767] = 255;
    // White is entry 255 exactly, yet the best of 1 to 254 is chosen.
    uint32_t white = colourToPixel(255, 255, 255, 8);
    EXPECT_GE(white, 1u);
    EXPECT_LE(white, 254u);
    // Searching 254 entries from the second one gives 0 to 253; adding 1 turns that back into a
    // palette index from 1 to 254.
    EXPECT_EQ(colourToPixel(0, 0, 0, 8), nearestColour(screenPalette + 3, 0, 0, 0, 254) + 1);
    EXPECT_EQ(colourToPixel(p[3 * 77], p[3 * 77 + 1], p[3 * 77 + 2], 8), 77u);
}

TEST(PixelFormats, RemapTableMapsZeroToZeroAndMatchesTheRest) {
    Bytes target = testPalette();
    // The source is the target shifted by one entry, with a bright entry 0.
    Bytes source(768, 0);
    for (uint32_t i = 1; i < 255; ++i) std::memcpy(&source[3 * i], &target[3 * (i + 1)], 3);
    source[0] = source[1] = source[2] = 255;
    uint8_t out[256];
    buildRemapTable(out, target.data(), source.data());
    EXPECT_EQ(out[0], 0);
    // Stops at 253 because source entry 254 holds target entry 255, which may not be chosen; for
    // 254 and 255 the test checks just the range.
    for (uint32_t i = 1; i < 254; ++i) EXPECT_EQ(out[i], i + 1) << i;
    for (uint32_t i = 1; i < 256; ++i) {
        EXPECT_GE(out[i], 1);
        EXPECT_LE(out[i], 254);
    }
}

TEST(PixelFormats, ImageColourTablesKeepOnlyIndexZeroTransparent) {
    Bytes palette = testPalette();
    // Index 5 is black and index 6 dark enough to pack to 0; index 0 is a bright colour.
    palette[15] = palette[16] = palette[17] = 0;
    palette[18] = 7;
    palette[19] = 3;
    palette[20] = 7;
    palette[0] = palette[1] = palette[2] = 200;
    uint32_t table[256];
    for (uint32_t depth : {15u, 16u}) {
        // imageColourTable takes no depth argument and reads this global, so it must be set before
        // the call.
        pixelDepth = depth;
        imageColourTable(table, palette.data());
        EXPECT_EQ(table[0], 0u) << depth;
        EXPECT_EQ(table[5], 1u) << depth;
        EXPECT_EQ(table[6], 1u) << depth;
        EXPECT_EQ(table[255], colourToPixel(&palette[765], depth)) << depth;
    }
    pixelDepth = 8;
    std::memcpy(screenPalette, testPalette().data(), 768);
    imageColourTable(table, palette.data());
    EXPECT_EQ(table[0], 0u);
    // At 8 bits the table holds screen palette indices, not packed colours. They start at 1, so no
    // visible index can collide with the 0 kept for holes.
    for (uint32_t i = 1; i < 256; ++i) EXPECT_EQ(table[i], nearestColour(screenPalette + 3, palette[3 * i], palette[3 * i + 1], palette[3 * i + 2], 254) + 1) << i;
    uint32_t pixels[256];
    paletteToPixels(pixels, palette.data(), 16);
    // paletteToPixels reserves nothing for transparency: entry 0 is packed like an ordinary
    // colour.
    EXPECT_EQ(pixels[0], colourToPixel(200, 200, 200, 16));
}

}  // namespace
