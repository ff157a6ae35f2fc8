// Shared set-up of the graphics tests: a started memory manager, the headless display in
// each of the three depths, and resource files written with the authoring writer.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/memory.h"
#include "files/resource_file.h"
#include "graphics/display.h"
#include "graphics/fills.h"
#include "platform/headless/harness.h"
#include "tests/support/internal_path.h"
#include "tests/support/started_memory.h"
#include "tests/support/temp_folder.h"
#include "tools/authoring/byte_writer.h"
#include "tools/authoring/game_resources.h"
#include "tools/authoring/resource_writer.h"

namespace graphics_test {

using Bytes = std::vector<uint8_t>;

// The three depths and how a 640 x 480 display gets each: 8 and 16 bits full screen,
// 15 bits in a window (whose bitmap is 5-5-5).
struct DepthCase {
    uint32_t depth;
    uint32_t askedDepth;
    uint32_t flags;
    const char* name;
};
inline const DepthCase DepthCases[] = {
    {8, 8, FullScreen, "8"},
    {15, 16, 0, "15"},
    {16, 16, FullScreen, "16"},
};

inline uint32_t bytesPerPixel() { return pixelDepth == 8 ? 1 : 2; }

// The value of the drawing target's pixel (x, y).
inline uint32_t framePixel(int32_t x, int32_t y) {
    const uint8_t* p = frameBase + rowOffsets[y] + static_cast<uint32_t>(x) * bytesPerPixel();
    if (pixelDepth == 8) return *p;
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

inline void setFramePixel(int32_t x, int32_t y, uint32_t value) {
    uint8_t* p = frameBase + rowOffsets[y] + static_cast<uint32_t>(x) * bytesPerPixel();
    if (pixelDepth == 8) {
        *p = static_cast<uint8_t>(value);
    } else {
        uint16_t v = static_cast<uint16_t>(value);
        std::memcpy(p, &v, 2);
    }
}

// Every pixel of the drawing target, row by row.
inline std::vector<uint32_t> frameValues() {
    std::vector<uint32_t> v;
    v.reserve(size_t{displayWidth} * displayHeight);
    for (uint32_t y = 0; y < displayHeight; ++y)
        for (uint32_t x = 0; x < displayWidth; ++x) v.push_back(framePixel(static_cast<int32_t>(x), static_cast<int32_t>(y)));
    return v;
}

inline void fillFrame(uint32_t value) {
    for (uint32_t y = 0; y < displayHeight; ++y)
        for (uint32_t x = 0; x < displayWidth; ++x) setFramePixel(static_cast<int32_t>(x), static_cast<int32_t>(y), value);
}

// A fresh headless display and quiet errors for every test.
class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        startMemoryOnce();
        setErrorsFatal(0);
        platform::createWindow("WinGameClass", "test");
        closeDisplay();
        headless::resetDisplay();
        std::memset(screenPalette, 0, sizeof screenPalette);
    }
    void TearDown() override {
        closeDisplay();
        headless::resetDisplay();
    }
    // Opens 640 x 480 in that depth and locks the frame for drawing.
    void open(const DepthCase& c) {
        ASSERT_EQ(openDisplay(640, 480, c.askedDepth, c.flags), 0) << errorBuffer;
        ASSERT_EQ(pixelDepth, c.depth);
        installFillRoutine(pixelDepth);
        lockFrame();
        ASSERT_NE(frameBase, nullptr);
    }
};

// 256 colours with distinct red values and green and blue spread out.
inline Bytes testPalette() {
    Bytes p(768);
    for (uint32_t i = 0; i < 256; ++i) {
        p[3 * i] = static_cast<uint8_t>(i);
        p[3 * i + 1] = static_cast<uint8_t>(255 - i);
        p[3 * i + 2] = static_cast<uint8_t>((i * 37) & 0xFF);
    }
    return p;
}

// An image resource: palette, offsets, size, indices.
inline Bytes imageResource(const Bytes& palette, int16_t xOffset, int16_t yOffset, uint32_t width, uint32_t height,
                           const Bytes& indices) {
    return authoring::encodePictureResource(palette.data(), xOffset, yOffset, width, height, indices);
}

// One glyph: its rows as strings of nibble values in hex digits ('0' is transparent).
struct Glyph {
    std::vector<std::string> rows;
};

// A font resource of glyphs of the first one's height, and the colour list as given.
inline Bytes fontResource(uint32_t first, const std::vector<Glyph>& glyphs, const Bytes& colours) {
    authoring::BitmapFont font;
    font.height = glyphs.empty() ? 0 : static_cast<uint32_t>(glyphs[0].rows.size());
    font.first = first;
    for (const Glyph& g : glyphs) {
        font.widths.push_back(static_cast<uint8_t>(g.rows.empty() ? 0 : g.rows[0].size()));
        Bytes nibbles;
        for (const std::string& row : g.rows)
            for (char digit : row) nibbles.push_back(static_cast<uint8_t>(std::stoul(std::string(1, digit), nullptr, 16)));
        font.glyphs.push_back(nibbles);
    }
    font.colours = colours;
    return authoring::encodeFontResource(font);
}

// A resource file on disk, opened as a ResourceFile; resources are numbered from 1.
class ResourceFixture {
public:
    // entries[i] becomes resource first + i; the file opens into target (file by default).
    void write(uint32_t first, const std::vector<Bytes>& entries, ResourceFile* target = nullptr) {
        close();
        folder_.emplace();
        authoring::ResourceWriter writer;
        writer.beginGroup(0, first);
        for (const Bytes& e : entries) writer.addStored(e);
        std::string path = folder_->file("Test.Rez");
        ASSERT_TRUE(writer.writeFile(path, authoring::ByteOrder::Little));
        opened_ = target ? target : &file;
        ASSERT_EQ(openResourceFile(opened_, internalPathOf(path).c_str(), 0), 0);
    }
    void close() {
        if (opened_) closeResourceFile(opened_);
        opened_ = nullptr;
        folder_.reset();
    }
    ~ResourceFixture() { close(); }

    ResourceFile file{};

private:
    std::optional<TempFolder> folder_;
    ResourceFile* opened_ = nullptr;
};

}  // namespace graphics_test
