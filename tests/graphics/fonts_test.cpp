// Bitmap fonts: loading with colour lists, glyphs cut by every clip edge (odd cuts start
// on a low nibble) in every depth, the pen, centring, numbers and measures.
#include <gtest/gtest.h>

#include <climits>

#include "graphics/display_messages.h"
#include "graphics/fonts.h"
#include "graphics/glyph_rows.h"
#include "graphics/pixel_formats.h"
#include "graphics_fixture.h"

namespace {

using namespace graphics_test;

// The value fits in one byte, so the same number can be filled in and read back at depth 8 as well
// as at the wider depths.
constexpr uint32_t Background = 0x44;

// Glyphs 'A' (5 wide), 'B' (4), 'C' (2), four rows, using nibble values 1 to 3 and 0.
const std::vector<Glyph> Letters = {
    {{"12301", "03210", "11111", "30003"}},
    {{"1230", "0321", "2222", "3003"}},
    {{"13", "31", "02", "20"}},
};
// '-' and the digits, 3 wide, each digit drawn with its own value pattern.
std::vector<Glyph> numberGlyphs() {
    // Glyphs go in character-code order without gaps: '-', '.', '/' and then '0' to '9', so each
    // one's place is its code minus '-'. The '.' and '/' entries are blank and only keep the
    // digits in position.
    std::vector<Glyph> g;
    g.push_back({{"000", "111", "000"}});  // '-'
    g.push_back({{"000", "000", "000"}});  // '.'
    g.push_back({{"000", "000", "000"}});  // '/'
    for (int d = 0; d < 10; ++d) {
        // The outer rows encode d % 4 and d / 4, a pair no two digits share, so a wrong digit
        // changes the picture. For d = 6 the rows are "211", "232", "211".
        std::string a = std::string(1, "0123"[d % 4]) + "1" + std::string(1, "0123"[(d / 4) % 4]);
        g.push_back({{a, "2" + std::string(1, "0123"[(d + 1) % 4]) + "2", a}});
    }
    return g;
}

// Printable characters of every width from 0 to 20, 40 rows high, with every nibble value
// scattered through them: for strings that cross every edge of the text drawing.
std::vector<Glyph> spreadGlyphs() {
    std::vector<Glyph> all;
    // The fixed seed makes every call return identical glyphs.
    // StringsDrawAsTheirGlyphsDrawnOneByOneWould relies on this: it calls the function again to
    // predict pixels drawn from the resource that SetUp wrote.
    uint32_t seed = 7;
    for (uint32_t c = 32; c < 127; ++c) {
        Glyph g;
        uint32_t width = (c * 7) % 21;
        for (uint32_t r = 0; r < 40; ++r) {
            std::string row;
            for (uint32_t x = 0; x < width; ++x) {
                seed = seed * 1103515245u + 12345u;
                // About a third of the nibbles are forced to 0, the value that is not drawn, so
                // that gaps are common; the other branch can give 0 as well.
                row += "0123456789ABCDEF"[(seed >> 16) % 3 == 0 ? 0 : (seed >> 20) % 16];
            }
            g.rows.push_back(row);
        }
        all.push_back(g);
    }
    return all;
}

// The first byte claims n colours while only `present` triples follow, so a list can promise more
// than it holds. Entry i is (40 + 13i, 200 - 11i, 90 + 7i), which for i = 3 gives (79, 167, 111).
// Fonts::colour repeats these formulas, and the two must change together.
Bytes colourList(uint32_t n, uint32_t present) {
    Bytes b{static_cast<uint8_t>(n)};
    for (uint32_t i = 0; i < present; ++i) {
        b.push_back(static_cast<uint8_t>(40 + 13 * i));
        b.push_back(static_cast<uint8_t>(200 - 11 * i));
        b.push_back(static_cast<uint8_t>(90 + 7 * i));
    }
    return b;
}

// Fixture for the font tests. A test opens a display depth first and then calls load, because the
// font's colours become pixel values for the current depth. Expected frames are built here from
// the glyph strings, independently of the drawing code.
class Fonts : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        Bytes broken = fontResource('A', Letters, colourList(3, 3));
        broken[6 + 3] = 0xF0;  // glyph 0's offset far past the end
        // Resources are numbered upwards from 6 in list order: 6 the letters, 7 the numbers, 8 a
        // list claiming twenty colours with sixteen present, 9 the broken font, 10 the spread
        // glyphs. The tests load them by these numbers, so add new ones at the end.
        resources.write(6, {
                               fontResource('A', Letters, colourList(4, 4)),
                               fontResource('-', numberGlyphs(), colourList(4, 4)),
                               fontResource('A', Letters, colourList(20, 16)),
                               broken,
                               fontResource(' ', spreadGlyphs(), colourList(16, 16)),
                           });
    }
    void TearDown() override {
        // Several tests have already released the font by now, so releasing an empty font has to
        // be harmless. It comes before the resource file that the font was loaded from is closed.
        releaseFont(&font);
        resources.close();
        DisplayTest::TearDown();
    }
    // The palette is set before initFont because at depth 8 the font's colours are matched against
    // screenPalette. Tests call this only while the font is empty: fresh, released, or emptied by
    // loading resource 0.
    void load(uint32_t id) {
        Bytes p = testPalette();
        setScreenPalette(0, 256, p.data());
        initFont(&font, &resources.file, id, screenPalette);
    }
    // The pixel value colour i of the list becomes in the current depth.
    static uint32_t colour(uint32_t i) {
        uint8_t r = static_cast<uint8_t>(40 + 13 * i), g = static_cast<uint8_t>(200 - 11 * i), b = static_cast<uint8_t>(90 + 7 * i);
        // At depth 8 the search covers 254 entries starting at entry 1 (three bytes in), so
        // entries 0 and 255 are never chosen. Adding 1 turns the result back into a full palette
        // index, from 1 to 254.
        return pixelDepth == 8 ? nearestColour(screenPalette + 3, r, g, b, 254) + 1 : colourToPixel(r, g, b, pixelDepth);
    }
    // Checks the frame against the glyph drawn with its top-left at (x, y) under clipRect.
    void expectGlyph(const Glyph& glyph, int32_t x, int32_t y) {
        // The whole frame is compared, so a stray pixel anywhere fails, not just one within the
        // glyph.
        std::vector<uint32_t> expected(640 * 480, Background);
        for (size_t r = 0; r < glyph.rows.size(); ++r)
            for (size_t c = 0; c < glyph.rows[r].size(); ++c) {
                int32_t px = x + static_cast<int32_t>(c), py = y + static_cast<int32_t>(r);
                uint32_t v = std::stoul(glyph.rows[r].substr(c, 1), nullptr, 16);
                // Value 0 leaves the background showing. The clip's right and bottom are
                // exclusive, and this test also keeps the index below inside the array, so
                // clipRect must lie within 640 x 480.
                if (v && px >= clipRect.left && px < clipRect.right && py >= clipRect.top && py < clipRect.bottom)
                    expected[py * 640 + px] = colour(v);
            }
        EXPECT_EQ(frameValues(), expected);
    }

    Font font{};
    ResourceFixture resources;
};

TEST_F(Fonts, GlyphsAreCutAtEveryClipEdgeInEveryDepth) {
    for (const DepthCase& depth : DepthCases) {
        open(depth);
        load(6);
        ASSERT_EQ(font.count, 3u);
        // 'A' is five wide and 'B' four, which covers rows with an odd and an even number of
        // nibbles.
        for (uint32_t g = 0; g < 2; ++g) {
            const Glyph& glyph = Letters[g];
            int32_t w = static_cast<int32_t>(glyph.rows[0].size());
            // The cut runs from nothing to the full width. With 'A' and cut 3, the left case puts
            // the pen at 97: columns 0 to 2 fall outside, and columns 3 and 4 land at 100 and 101.
            // The glyphs are four rows high, so cut 4 already hides them entirely at the top and
            // bottom.
            for (int32_t cut = 0; cut <= w; ++cut) {
                SCOPED_TRACE(std::string("depth ") + depth.name + " glyph " + char('A' + g) + " cut " + std::to_string(cut));
                struct Place {
                    const char* edge;
                    Rect clip;
                    int32_t x, y;
                } places[] = {
                    {"left", {100, 0, 640, 480}, 100 - cut, 50},
                    {"right", {0, 0, 300, 480}, 300 - w + cut, 50},
                    {"top", {0, 100, 640, 480}, 50, 100 - cut},
                    {"bottom", {0, 0, 640, 300}, 50, 300 - 4 + cut},
                    {"corner", {100, 100, 640, 480}, 100 - cut, 100 - cut},
                    {"frame's left", {0, 0, 640, 480}, -cut, 0},
                };
                for (const Place& p : places) {
                    SCOPED_TRACE(p.edge);
                    fillFrame(Background);
                    clipRect = p.clip;
                    setTextPen(&font, p.x, p.y);
                    drawChar(&font, 'A' + g);
                    expectGlyph(glyph, p.x, p.y);
                    // The pen moves by the full width even when part or all of the glyph is
                    // clipped.
                    EXPECT_EQ(font.penX, p.x + w);
                }
            }
        }
        // The colours were made for this depth, so the font is dropped and loaded again after the
        // next open.
        releaseFont(&font);
        closeDisplay();
    }
}

// Strings long and short, at every kind of pen position and under clips cut through their
// glyphs, draw the pixels their glyphs drawn one by one would: glyph by glyph, nibble by
// nibble, every value but 0 in its colour.
TEST_F(Fonts, StringsDrawAsTheirGlyphsDrawnOneByOneWould) {
    const std::vector<Glyph> glyphs = spreadGlyphs();
    std::string all, mixed;
    // 37 and 95 share no factor, so the text visits all 95 printable characters before repeating.
    for (int k = 0; k < 300; ++k) all += static_cast<char>(32 + (k * 37) % 95);
    // Every fourth character is a control code between 4 and 20. None is 0, which would end the C
    // string early.
    for (int k = 0; k < 60; ++k) mixed += static_cast<char>(k % 4 == 3 ? 1 + k % 20 : 33 + (k * 11) % 94);
    // The glyphs are 40 rows high, which decides what each y tests: at 455 only 25 rows fit in the
    // frame, at 33 the clip from 47 to 71 shows rows 14 to 37, and at 10 the text ends before a
    // clip starting at 60.
    struct Case {
        const char* name;
        std::string text;
        int32_t x, y;
        Rect clip;
    } cases[] = {
        {"inside", "Jumbled wide and narrow glyphs!", 13, 20, {0, 0, 640, 480}},
        {"300 characters from off the left", all, -411, 100, {0, 0, 640, 480}},
        {"odd clip edges", all, 3, 33, {101, 47, 533, 71}},
        {"characters outside the font among them", mixed, 1, 400, {0, 0, 640, 480}},
        {"cut by the frame's bottom", "Below the last row", 600, 455, {0, 0, 640, 480}},
        {"above the clip", "Unseen", 20, 10, {0, 60, 640, 480}},
        {"a single character", "W", 639, 0, {0, 0, 640, 480}},
    };
    for (const DepthCase& depth : DepthCases) {
        open(depth);
        load(10);
        ASSERT_EQ(font.count, 95u);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string("depth ") + depth.name + ", " + c.name);
            fillFrame(Background);
            clipRect = c.clip;
            drawTextAt(&font, c.x, c.y, c.text.c_str());
            std::vector<uint32_t> expected(640 * 480, Background);
            int32_t pen = c.x;
            for (unsigned char ch : c.text) {
                // Characters outside the font are skipped before the pen moves, so they leave no
                // gap.
                if (ch < 32 || ch > 126) continue;
                const Glyph& g = glyphs[ch - 32];
                for (size_t r = 0; r < g.rows.size(); ++r)
                    for (size_t k = 0; k < g.rows[r].size(); ++k) {
                        int32_t px = pen + static_cast<int32_t>(k), py = c.y + static_cast<int32_t>(r);
                        uint32_t v = std::stoul(g.rows[r].substr(k, 1), nullptr, 16);
                        if (v && px >= c.clip.left && px < c.clip.right && py >= c.clip.top && py < c.clip.bottom)
                            expected[py * 640 + px] = colour(v);
                    }
                pen += static_cast<int32_t>(g.rows[0].size());
            }
            EXPECT_EQ(font.penX, pen);
            ASSERT_EQ(frameValues(), expected);
        }
        releaseFont(&font);
        closeDisplay();
    }
}

// Each form of the colouring the machine can run gives the same pixels.
TEST(GlyphRows, EveryColouringFormGivesThePlainPixels) {
    uint16_t colours[16];
    // The products wrap past 16 bits for the last two entries, but all sixteen stay distinct and
    // none equals the 0xBEEF filler.
    for (uint32_t i = 0; i < 16; ++i) colours[i] = static_cast<uint16_t>(0x1234 * (i + 1));
    std::vector<uint8_t> values(90);
    for (uint32_t i = 0; i < values.size(); ++i) values[i] = static_cast<uint8_t>((i * 7 + i / 5) % 16);
    // Clear values 0 and 5 occur in the row and must be skipped, while 16 and 256 match nothing,
    // so every pixel is drawn. Cutting 256 down to a byte would make it 0 and wrongly skip the
    // zeros.
    for (uint32_t clear : {0u, 5u, 16u, 256u})
        for (int32_t n : {0, 1, 15, 16, 17, 33, 90}) {
            // The buffers keep all 90 pixels whatever n is, so a form that writes past n changes
            // the filler and fails the comparison. The lengths sit on both sides of 16, the number
            // of bytes in an SSE register.
            std::vector<uint16_t> plain16(90, 0xBEEF), chosen16 = plain16;
            std::vector<uint8_t> plain8(90, 0xEE), chosen8 = plain8;
            glyph_rows::colourRowPlain(plain16.data(), values.data(), n, colours, clear);
            glyph_rows::colourRow(chosen16.data(), values.data(), n, colours, clear);
            glyph_rows::colourRowPlain(plain8.data(), values.data(), n, colours, clear);
            glyph_rows::colourRow(chosen8.data(), values.data(), n, colours, clear);
            EXPECT_EQ(chosen16, plain16) << "clear " << clear << " n " << n;
            EXPECT_EQ(chosen8, plain8) << "clear " << clear << " n " << n;
#if defined(RANZER_X86_FORMS)
            // These instructions fault on a processor without SSSE3. The form is called by name so
            // that it is compared whichever one colourRow uses.
            if (processorHasSsse3()) {
                std::vector<uint16_t> ssse3_16(90, 0xBEEF);
                std::vector<uint8_t> ssse3_8(90, 0xEE);
                glyph_rows::colourRowSsse3(ssse3_16.data(), values.data(), n, colours, clear);
                glyph_rows::colourRowSsse3(ssse3_8.data(), values.data(), n, colours, clear);
                EXPECT_EQ(ssse3_16, plain16) << "clear " << clear << " n " << n;
                EXPECT_EQ(ssse3_8, plain8) << "clear " << clear << " n " << n;
            }
#endif
            // The other forms are only compared with the plain one, so the plain 16-bit row is
            // itself checked against the rule here.
            for (int32_t i = 0; i < 90; ++i) {
                bool drawn = i < n && values[i] != clear;
                EXPECT_EQ(plain16[i], drawn ? colours[values[i]] : 0xBEEF) << i;
            }
        }
}

TEST_F(Fonts, CharactersOutsideTheFontNeitherDrawNorMoveThePen) {
    open(DepthCases[2]);
    load(6);
    fillFrame(Background);
    // The literal is split because a hex escape takes in every hex digit after it: "\x01D" would
    // be the single character 0x1D.
    drawTextAt(&font, 20, 30, "@B\x01" "D");
    // 'B' lands where '@' would have gone; '@', '\x01' and 'D' are not in the font.
    expectGlyph(Letters[1], 20, 30);
    EXPECT_EQ(font.penX, 24);
    EXPECT_EQ(charWidth(&font, '@'), 0u);
    // 'D' is the first code past the font's three glyphs.
    EXPECT_EQ(charWidth(&font, 'A' + 3), 0u);
    EXPECT_EQ(charWidth(&font, 'C'), 2u);
    EXPECT_EQ(textWidth(&font, "ABC"), 11u);
    EXPECT_EQ(textWidth(&font, "A@BxC"), 11u);
    EXPECT_EQ(textWidth(&font, ""), 0u);
    EXPECT_EQ(textWidthN(&font, "ABC", 2), 9u);
    EXPECT_EQ(textWidthN(&font, "ABC", 0), 0u);
    // A count beyond the string stops at its end: 5 + 4 = 9.
    EXPECT_EQ(textWidthN(&font, "AB", 10), 9u);
}

TEST_F(Fonts, CentredTextStartsHalfItsWidthLeft) {
    open(DepthCases[0]);
    load(6);
    fillFrame(Background);
    // Half the width is rounded down: 'C' is 2 wide and starts at 99, "ABC" is 11 wide and starts
    // at 95, and 'A' is 5 wide and starts at 98.
    drawTextCentred(&font, 100, 40, "C");
    expectGlyph(Letters[2], 99, 40);
    drawTextCentred(&font, 100, 40, "ABC");
    EXPECT_EQ(font.penX, 95 + 11);
    // The frame still holds the earlier text, and expectGlyph compares all of it.
    fillFrame(Background);
    drawTextCentred(&font, 100, 40, "A");
    expectGlyph(Letters[0], 98, 40);
}

TEST_F(Fonts, NumbersDrawAsTheirDecimalText) {
    open(DepthCases[1]);
    load(7);
    // The value is 64 bits wide so that one table can hold both INT_MIN, which has no positive
    // counterpart in 32 bits, and 4294967295, which only drawUnsigned can take.
    struct Case {
        int64_t value;
        const char* text;
    } cases[] = {{0, "0"}, {-45, "-45"}, {INT_MIN, "-2147483648"}, {INT_MAX, "2147483647"}, {4294967295LL, "4294967295"}};
    for (const Case& c : cases) {
        fillFrame(Background);
        drawTextAt(&font, 10, 10, c.text);
        std::vector<uint32_t> expected = frameValues();
        int32_t penAfter = font.penX;
        fillFrame(Background);
        setTextPen(&font, 10, 10);
        if (c.value > INT_MAX)
            drawUnsigned(&font, static_cast<uint32_t>(c.value));
        else
            drawNumber(&font, static_cast<int32_t>(c.value));
        EXPECT_EQ(frameValues(), expected) << c.text;
        EXPECT_EQ(font.penX, penAfter) << c.text;
        EXPECT_EQ(static_cast<uint32_t>(penAfter - 10), textWidth(&font, c.text));
    }
}

TEST_F(Fonts, LoadingFollowsTheResourceNumber) {
    open(DepthCases[2]);
    load(6);
    Handle data = font.data;
    setTextPen(&font, 7, 8);
    // Asking for the number already loaded keeps both the data handle and the pen; another number
    // replaces the font, and 0 empties it.
    loadFont(&font, &resources.file, 6, screenPalette);
    EXPECT_EQ(font.data, data);
    EXPECT_EQ(font.penX, 7);
    loadFont(&font, &resources.file, 7, screenPalette);
    EXPECT_EQ(font.resourceId, 7u);
    EXPECT_EQ(font.first, uint32_t{'-'});
    loadFont(&font, &resources.file, 0, screenPalette);
    EXPECT_EQ(font.count, 0u);
    EXPECT_EQ(font.resourceFile, nullptr);
    EXPECT_EQ(textWidth(&font, "ABC"), 0u);
    fillFrame(Background);
    drawTextAt(&font, 0, 0, "ABC");
    EXPECT_EQ(frameValues(), std::vector<uint32_t>(640 * 480, Background));

    // Twenty colours: the first sixteen are used, the rest need not be there.
    load(8);
    ASSERT_EQ(font.count, 3u);
    // Glyph pixels are nibbles, so no more than sixteen colours can ever be used.
    for (uint32_t i = 0; i < 16; ++i) EXPECT_EQ(font.colours[i], colour(i)) << i;

    // A font whose glyphs reach past its end, or a missing one, stays empty.
    for (uint32_t id : {9u, 42u}) {
        releaseFont(&font);
        load(id);
        EXPECT_EQ(font.count, 0u) << id;
        drawTextAt(&font, 0, 0, "ABC");
        EXPECT_EQ(font.penX, 0) << id;
    }
}

TEST_F(Fonts, GameFontColoursFollowADepthChange) {
    ResourceFixture game;
    // Only resource 6 is supplied through gameResources, so gameFont(7) also shows that a missing
    // game font comes out empty.
    game.write(6, {fontResource('A', Letters, colourList(4, 4))}, &gameResources);
    open(DepthCases[2]);
    loadGameFonts();
    Font* large = gameFont(6);
    ASSERT_EQ(large->count, 3u);
    EXPECT_EQ(gameFont(7)->count, 0u);
    EXPECT_EQ(large->colours[3], colour(3));
    // Full-screen 5-6-5 to a 5-5-5 window and back.
    switchFullScreen();
    ASSERT_EQ(pixelDepth, 15u);
    // colour(3) reads the current pixelDepth, so the same expression expects a different packing
    // after each switch. The pointer from gameFont is kept throughout, so the colours must be
    // updated in place.
    EXPECT_EQ(large->colours[3], colour(3));
    switchFullScreen();
    ASSERT_EQ(pixelDepth, 16u);
    EXPECT_EQ(large->colours[3], colour(3));
    releaseGameFonts();
    // The pointer remains readable after the release and shows an empty font.
    EXPECT_EQ(large->count, 0u);
}

}  // namespace
