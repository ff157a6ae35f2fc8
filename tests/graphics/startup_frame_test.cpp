// The game started headless with a resource file of its own making (palette 1, start-up
// picture 2, font 6): the first start-up picture reaches the screen, and a line of text
// drawn over it in the game's font shows in the presented frame, in 16 and in 8 bits.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/main_loop.h"
#include "graphics/display.h"
#include "graphics/fonts.h"
#include "graphics_fixture.h"
#include "tests/support/game_session.h"

namespace {

using namespace graphics_test;

// Child processes end with these, so the parent can tell which check failed.
enum Outcome { Found = 0, NoPicture = 3, WrongDepth = 4, NoFont = 5, NoText = 6, Hung = 7 };

[[noreturn]] void endWith(Outcome outcome) { endSession(outcome); }

constexpr uint32_t TextX = 40, TextY = 200, GlyphWidth = 6, GlyphHeight = 10;
constexpr char Text[] = "Targets up";
constexpr uint8_t TextColour = 251, EdgeColour = 252;

// Entry i: distinct reds, so that every colour of the picture has exactly one match.
Bytes gamePalette() {
    Bytes p(768);
    for (uint32_t i = 0; i < 256; ++i) {
        p[3 * i] = static_cast<uint8_t>(i);
        p[3 * i + 1] = static_cast<uint8_t>(i * 3);
        p[3 * i + 2] = static_cast<uint8_t>(i * 7);
    }
    return p;
}

uint8_t pictureIndex(uint32_t x, uint32_t y) { return static_cast<uint8_t>(1 + (x / 20 + y / 15 * 7) % 250); }

// Every printable character: a box outline in the edge colour around a bar of text colour.
std::vector<Glyph> glyphs() {
    std::vector<Glyph> all;
    for (uint32_t c = 32; c < 127; ++c) {
        Glyph g;
        for (uint32_t r = 0; r < GlyphHeight; ++r) g.rows.push_back(c == ' ' ? "000000" : r == 0 || r == 9 ? "222220" : r == 4 + c % 3 ? "211120" : "200020");
        all.push_back(g);
    }
    return all;
}

// The RGB a colour shows as in the depth of the moment: 5-6-5 in 16 bits (where a colour
// that packs to 0 is raised to the darkest blue), the closest entry of 1 to 254 of the
// palette in 8 bits.
Bytes shownAs(const uint8_t* rgb, uint32_t depth, const Bytes& palette) {
    if (depth == 16) {
        uint32_t r = rgb[0] >> 3, g = rgb[1] >> 2, b = rgb[2] >> 3;
        if ((r | g | b) == 0) b = 1;
        return {static_cast<uint8_t>(r << 3 | r >> 2), static_cast<uint8_t>(g << 2 | g >> 4), static_cast<uint8_t>(b << 3 | b >> 2)};
    }
    uint32_t best = 1, bestDistance = ~0u;
    for (uint32_t i = 1; i < 255; ++i) {
        uint32_t d = 0;
        for (uint32_t k = 0; k < 3; ++k) d += (rgb[k] - palette[3 * i + k]) * (rgb[k] - palette[3 * i + k]);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return Bytes(&palette[3 * best], &palette[3 * best + 3]);
}

// The frame the test expects: the picture, and with text, the glyphs over it.
Bytes expectedFrame(uint32_t depth, bool withText) {
    Bytes palette = gamePalette(), frame;
    std::vector<Bytes> shown;
    for (uint32_t i = 0; i < 256; ++i) shown.push_back(shownAs(&palette[3 * i], depth, palette));
    frame.reserve(640 * 480 * 3);
    for (uint32_t y = 0; y < 480; ++y)
        for (uint32_t x = 0; x < 640; ++x) {
            uint8_t index = pictureIndex(x, y);
            if (withText && y >= TextY && y < TextY + GlyphHeight && x >= TextX && x < TextX + GlyphWidth * (sizeof Text - 1)) {
                char c = Text[(x - TextX) / GlyphWidth];
                char nibble = glyphs()[static_cast<uint8_t>(c) - 32].rows[y - TextY][(x - TextX) % GlyphWidth];
                if (nibble == '1') index = TextColour;
                if (nibble == '2') index = EdgeColour;
            }
            frame.insert(frame.end(), shown[index].begin(), shown[index].end());
        }
    return frame;
}

uint32_t wantedDepth = 16;
Bytes pictureFrame, textFrame;

bool shownFrameIs(const Bytes& expected) {
    const uint8_t* rgb = headless::shownFrameRgb();
    return rgb && headless::shownFrameWidth() == 640 && headless::shownFrameHeight() == 480 &&
           std::equal(expected.begin(), expected.end(), rgb);
}

// Called whenever the game yields: at presented frames and while start-up waits. Once the
// fonts are in, the picture must be on screen; the driver then writes a line over it.
void driver(void*) {
    static bool drawing = false;
    if (drawing) return;
    if (headless::now() > 20000) endWith(Hung);
    Font* font = gameFont(6);
    if (headless::shownFrameCount() == 0 || !font || font->count == 0) return;
    if (pixelDepth != wantedDepth) endWith(WrongDepth);
    if (!shownFrameIs(pictureFrame)) endWith(NoPicture);
    drawing = true;
    lockFrame();
    drawTextAt(font, TextX, TextY, Text);
    presentFrame();
    endWith(shownFrameIs(textFrame) ? Found : NoText);
}

void runGame(uint32_t depth) {
    headless::reset();
    headless::resetDisplay();
    if (depth == 8) headless::refuseDisplayBits(16, true);
    wantedDepth = depth;
    pictureFrame = expectedFrame(depth, false);
    textFrame = expectedFrame(depth, true);

    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("ranzer-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    Bytes pictureIndices(640 * 480);
    for (uint32_t y = 0; y < 480; ++y)
        for (uint32_t x = 0; x < 640; ++x) pictureIndices[y * 640 + x] = pictureIndex(x, y);
    Bytes palette = gamePalette();
    // Entry i of the colour list is the colour of nibble value i; value 0 is not drawn.
    Bytes colours{3, 0, 0, 0, palette[3 * TextColour], palette[3 * TextColour + 1], palette[3 * TextColour + 2],
                  palette[3 * EdgeColour], palette[3 * EdgeColour + 1], palette[3 * EdgeColour + 2]};
    authoring::ResourceWriter writer;
    writer.beginGroup(0, 1);
    writer.addStored(palette);
    writer.addCompressed(imageResource(palette, 0, 0, 640, 480, pictureIndices));
    writer.beginGroup(0, 6);
    writer.addStored(fontResource(32, glyphs(), colours));
    if (!writer.writeFile((folder / "Target.Rez").string(), authoring::ByteOrder::Little)) endWith(Hung);
    if (chdir(folder.c_str()) != 0) endWith(Hung);
    headless::setProgramFolder(folder.c_str());
    headless::setDriver(driver, nullptr);
    ranzerMain();
    endWith(Hung);
}

TEST(StartUpFrame, PictureAndTextReachTheScreenIn16Bits) { EXPECT_EXIT(runGame(16), ::testing::ExitedWithCode(Found), ""); }

TEST(StartUpFrame, PictureAndTextReachTheScreenIn8Bits) { EXPECT_EXIT(runGame(8), ::testing::ExitedWithCode(Found), ""); }

}  // namespace
