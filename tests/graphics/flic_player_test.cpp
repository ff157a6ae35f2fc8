#include "graphics/flic_player.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/ticks.h"
#include "graphics/display.h"
#include "graphics/pixel_formats.h"
#include "platform/headless/harness.h"
#include "tests/graphics/media_fixtures.h"
#include "tests/support/internal_path.h"
#include "tools/authoring/byte_writer.h"
#include "tools/authoring/flc_writer.h"

using namespace media_fixtures;
using authoring::FlicColours;
using authoring::FlicDelta;
using authoring::FlicOptions;
using authoring::IndexedPicture;

namespace {

const auto* const engine = ::testing::AddGlobalTestEnvironment(new EngineEnvironment);

// Frames that change a little each time: moving bars, a changing patch and one colour
// that changes, as a movie's frames do.
std::vector<IndexedPicture> movieFrames(uint32_t width, uint32_t height, uint32_t count) {
    std::vector<IndexedPicture> frames{pattern(width, height, 5)};
    for (uint32_t k = 1; k < count; ++k) {
        IndexedPicture next = frames.back();
        for (uint32_t y = 0; y < height; ++y)
            for (uint32_t x = (k * 3) % width; x < width; x += 11) next.pixels[y * width + x] = static_cast<uint8_t>(k * 17 + y);
        for (uint32_t y = k % height; y < height && y < k % height + 3; ++y)
            std::memset(&next.pixels[y * width], static_cast<int>(k), width / 2);
        next.pixels[width * height - 1] = static_cast<uint8_t>(k);  // the last pixel of an odd line
        next.palette[(k * 3) % 768] = static_cast<uint8_t>(k * 40);
        if (k % 4 == 0) next.pixels = pattern(width, height, k).pixels;  // a cut
        frames.push_back(next);
    }
    return frames;
}

// A movie written to a file, and its name in the game's path syntax.
struct MovieFile {
    TempFolder folder;
    std::string native;
    std::string path;
    explicit MovieFile(const Bytes& bytes) : native(folder.file("movie.flc")) {
        writeFileBytes(native, bytes);
        path = internalPathOf(native);
    }
};

// Moves the virtual clock until the tick count has advanced by n.
void passTicks(uint32_t n) {
    const uint32_t target = getTicks() + n;
    while (getTicks() < target) headless::advanceClock(1);
}

Bytes picture(const FlicFrame* frame) { return Bytes(frame->pixels, frame->pixels + frame->width * frame->height); }
Bytes palette(const FlicFrame* frame) { return Bytes(frame->palette, frame->palette + 768); }
Bytes levels64(const authoring::Palette& p) {
    Bytes out(p.begin(), p.end());
    for (uint8_t& c : out) c &= 0xFC;
    return out;
}

// Each test works in a folder of its own, where refused movies leave their LogFile.Txt.
class FlicPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::reset();
        previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(logFolder.path());
    }
    void TearDown() override {
        closeFlic(&player);
        std::filesystem::current_path(previousFolder);
    }
    FlicPlayer player{};
    TempFolder logFolder;
    std::filesystem::path previousFolder;
};

TEST_F(FlicPlayerTest, OpensOnlyMoviesWithTheRightHeader) {
    const Bytes good = authoring::encodeFlic(movieFrames(9, 4, 3), {.speed = 55});
    struct Case {
        const char* what;
        size_t at;
        uint16_t value;
        size_t length;
        const char* message;  // null: opens
    };
    const Case cases[] = {
        {"FLC", 4, 0xAF12, good.size(), nullptr},
        {"FLI", 4, 0xAF11, good.size(), nullptr},
        {"other magic", 4, 0xAF13, good.size(), "Flic file doesn't have 0xAF11 or 0xAF12 ID value\n"},
        {"flags 1", 14, 1, good.size(), "Flic file's flag is not 3\n"},
        {"short header", 4, 0xAF12, 127, "Can't read the Flic file's header\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes file(good.begin(), good.begin() + c.length);
        if (c.at + 2 <= file.size()) std::memcpy(&file[c.at], &c.value, 2);
        MovieFile movie(file);
        errorBuffer[0] = 0;
        std::remove("LogFile.Txt");
        const int result = openFlic(&player, movie.path.c_str());
        EXPECT_EQ(std::string(errorBuffer), c.message ? c.message : "");
        EXPECT_EQ(logFileText(), c.message ? c.message : "");
        EXPECT_EQ(result, c.message ? 1 : 0);
        EXPECT_EQ(player.file != nullptr, c.message == nullptr);
        if (!c.message) {
            // The same speed field read as an FLI header: 55 seventieths of a second.
            EXPECT_EQ(player.speed, c.value == FliMagic ? 786u : 55u);
            EXPECT_EQ(player.frame.width, 9u);
            EXPECT_EQ(player.frame.height, 4u);
            EXPECT_EQ(player.frame.depth, 8u);
            EXPECT_EQ(player.frameCount, 3u);
            EXPECT_EQ(player.firstFrameOffset, 128u);
            EXPECT_GT(player.secondFrameOffset, 128u);
        }
        closeFlic(&player);
    }
    errorBuffer[0] = 0;
    EXPECT_EQ(openFlic(&player, ".D25:no:such:movie.flc"), 1);
    EXPECT_STREQ(errorBuffer, "");
}

// Every frame as encoded, then the ring frame (the first picture again), then the end.
TEST_F(FlicPlayerTest, PlaysEveryFrameAndTheRingFrameThenFinishes) {
    struct Case {
        const char* what;
        FlicOptions options;
        uint32_t width;
    };
    const Case cases[] = {
        {"word delta, 256 levels, odd width", {}, 33},
        {"byte delta, 64 levels", {.colours = FlicColours::Levels64, .delta = FlicDelta::Byte}, 40},
        {"FLI without frame offsets", {.magic = 0xAF11, .colours = FlicColours::Levels64, .delta = FlicDelta::Byte}, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<IndexedPicture> frames = movieFrames(c.width, 15, 20);
        Bytes file = authoring::encodeFlic(frames, c.options);
        if (c.options.magic == 0xAF11) std::memset(&file[80], 0, 8);
        MovieFile movie(file);
        ASSERT_EQ(openFlic(&player, movie.path.c_str()), 0);
        ASSERT_EQ(startFlic(&player), 0);
        const bool sixtyFour = c.options.colours == FlicColours::Levels64;
        uint32_t decoded = 0;
        for (int calls = 0; calls < 10000 && !player.finished; ++calls) {
            if (const FlicFrame* frame = advanceFlic(&player)) {
                const IndexedPicture& expected = frames[decoded % frames.size()];
                ASSERT_EQ(picture(frame), expected.pixels) << "frame " << decoded;
                ASSERT_EQ(palette(frame),
                          sixtyFour ? levels64(expected.palette) : Bytes(expected.palette.begin(), expected.palette.end()));
                ++decoded;
            }
            headless::advanceClock(5);
        }
        EXPECT_EQ(decoded, 21u);
        EXPECT_TRUE(player.finished);
        EXPECT_FALSE(player.playing);
        EXPECT_EQ(player.chunkBuffer, nullptr);
        EXPECT_NE(currentFlicFrame(&player), nullptr);  // the last picture stays for drawing
        closeFlic(&player);
        EXPECT_EQ(currentFlicFrame(&player), nullptr);
    }
}

TEST_F(FlicPlayerTest, FramesArePacedByTheTimeSinceTheRunStarted) {
    MovieFile movie(authoring::encodeFlic(movieFrames(8, 8, 30), {.speed = 70}));
    ASSERT_EQ(openFlic(&player, movie.path.c_str()), 0);
    ASSERT_EQ(startFlic(&player), 0);
    passTicks(5);
    const uint32_t start = getTicks();
    ASSERT_NE(advanceFlic(&player), nullptr);  // the first frame comes at once
    EXPECT_EQ(player.startTick, start);
    for (uint32_t n = 1; n <= 12; ++n) {
        const uint32_t due = 70 * n * 6 / 100;  // frame 10 is due 42 ticks after the first
        while (getTicks() - start < due) {
            ASSERT_EQ(advanceFlic(&player), nullptr) << "frame " << n << " early at " << getTicks() - start;
            passTicks(1);
        }
        ASSERT_NE(advanceFlic(&player), nullptr) << "frame " << n;
        EXPECT_EQ(player.frameNumber, n + 1);
    }
    // A late caller catches up one frame per call.
    passTicks(60);
    int caughtUp = 0;
    while (advanceFlic(&player)) ++caughtUp;
    EXPECT_EQ(caughtUp, static_cast<int>((getTicks() - start) * 100 / 420 - 12));
}

TEST_F(FlicPlayerTest, LoopingGoesOnFromTheSecondFrame) {
    const std::vector<IndexedPicture> frames = movieFrames(12, 6, 3);
    MovieFile movie(authoring::encodeFlic(frames, {.speed = 100}));
    ASSERT_EQ(openFlic(&player, movie.path.c_str()), 0);
    setFlicLooping(&player, true);
    ASSERT_EQ(startFlic(&player), 0);
    std::vector<Bytes> shown;
    std::vector<uint32_t> frameNumbers;
    for (int calls = 0; calls < 3000 && shown.size() < 9; ++calls) {
        if (const FlicFrame* frame = advanceFlic(&player)) {
            shown.push_back(picture(frame));
            frameNumbers.push_back(player.frameNumber);
        }
        headless::advanceClock(4);
    }
    // 1 2 3 ring(=1), then 2 3 ring from the second frame's offset, and again.
    const std::vector<size_t> order = {0, 1, 2, 0, 1, 2, 0, 1, 2};
    ASSERT_EQ(shown.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(shown[i], frames[order[i]].pixels) << i;
    EXPECT_EQ(frameNumbers, (std::vector<uint32_t>{1, 2, 3, 4, 2, 3, 4, 2, 3}));
    EXPECT_FALSE(player.finished);
}

// A second frame chunk cut short, or claiming more than the file holds, ends the movie;
// the first picture stays for drawing.
TEST_F(FlicPlayerTest, AReadErrorEndsTheMovieAndKeepsThePicture) {
    const std::vector<IndexedPicture> frames = movieFrames(16, 8, 6);
    const Bytes good = authoring::encodeFlic(frames);
    const uint32_t second = good[84] | good[85] << 8;
    Bytes cut(good.begin(), good.begin() + second + 10);
    Bytes huge = good;
    std::memcpy(&huge[second], "\xF0\xFF\xFF\x7F", 4);
    for (const Bytes& file : {cut, huge}) {
        MovieFile movie(file);
        ASSERT_EQ(openFlic(&player, movie.path.c_str()), 0);
        ASSERT_EQ(startFlic(&player), 0);
        ASSERT_NE(advanceFlic(&player), nullptr);
        passTicks(10);
        EXPECT_EQ(advanceFlic(&player), nullptr);
        EXPECT_TRUE(player.finished);
        EXPECT_FALSE(player.playing);
        EXPECT_EQ(player.chunkBuffer, nullptr);
        ASSERT_NE(currentFlicFrame(&player), nullptr);
        EXPECT_EQ(picture(currentFlicFrame(&player)), frames[0].pixels);
        closeFlic(&player);
    }
}

TEST_F(FlicPlayerTest, ClosingAndReopeningStartsAfresh) {
    const std::vector<IndexedPicture> frames = movieFrames(10, 10, 4);
    MovieFile movie(authoring::encodeFlic(frames));
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(openFlic(&player, movie.path.c_str()), 0);
        ASSERT_EQ(startFlic(&player), 0);
        const FlicFrame* frame = advanceFlic(&player);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(picture(frame), frames[0].pixels);
        closeFlic(&player);
        EXPECT_EQ(currentFlicFrame(&player), nullptr);
        EXPECT_EQ(advanceFlic(&player), nullptr);
    }
}

// ---------------------------------------------------------------- frame chunks

// A frame chunk's body (after its 6-byte header) made of the given subchunks.
struct ChunkBuilder {
    Bytes body = Bytes(10, 0);
    uint32_t count = 0;
    ChunkBuilder& add(uint16_t type, const Bytes& data, int32_t sizeAdjust = 0) {
        const uint32_t size = static_cast<uint32_t>(6 + data.size() + sizeAdjust);
        authoring::putLe32(body, size);
        authoring::putLe16(body, type);
        body.insert(body.end(), data.begin(), data.end());
        ++count;
        body[0] = static_cast<uint8_t>(count);
        return *this;
    }
};

// A picture decoded into blocks of exactly its size, so that AddressSanitizer catches any
// write past it.
struct TestFrame {
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> colours = std::vector<uint8_t>(768, 0);
    FlicFrame frame;
    TestFrame(uint32_t width, uint32_t height, uint8_t fill = 0x11)
        : pixels(size_t{width} * height, fill), frame{width, height, 8, nullptr, nullptr} {
        frame.pixels = pixels.data();
        frame.palette = colours.data();
    }
    void decode(const ChunkBuilder& chunk) {
        std::vector<uint8_t> exact(chunk.body);
        decodeFlicFrame(&frame, exact.data(), static_cast<uint32_t>(exact.size()));
    }
    Bytes row(uint32_t y) const { return Bytes(pixels.begin() + y * frame.width, pixels.begin() + (y + 1) * frame.width); }
};

TEST(DecodeFlicFrame, ColourPackets) {
    TestFrame t(2, 2);
    t.decode(ChunkBuilder().add(FlicColour64, {1, 0, 2, 1, 63, 32, 1}));  // skip 2, 1 entry of 64 levels
    EXPECT_EQ(Bytes(t.colours.begin() + 6, t.colours.begin() + 9), (Bytes{252, 128, 4}));
    EXPECT_EQ(t.colours[0] | t.colours[3], 0);
    Bytes all{1, 0, 0, 0};  // one packet, count 0: all 256 entries
    for (int i = 0; i < 768; ++i) all.push_back(static_cast<uint8_t>(i));
    t.decode(ChunkBuilder().add(FlicColour256, all));
    for (int i = 0; i < 768; ++i) ASSERT_EQ(t.colours[i], static_cast<uint8_t>(i));
    // Entries past 255 are dropped, and a packet cut short by the subchunk's end stops.
    t.decode(ChunkBuilder().add(FlicColour256, {2, 0, 255, 2, 7, 7, 7, 8, 8, 8, 0, 1, 9}));
    EXPECT_EQ(Bytes(t.colours.end() - 3, t.colours.end()), (Bytes{7, 7, 7}));
}

TEST(DecodeFlicFrame, WordDeltaSkipsLinesAndSetsTheLastPixel) {
    TestFrame t(5, 5);
    // Two lines with packets: the first after skipping two lines (0xFFFE), with its odd last
    // pixel set (0x8000 | 0x44) and a packet of one literal pair; the next line has a
    // repeated pair after a skip of one column.
    t.decode(ChunkBuilder().add(FlicWordDelta, {2, 0, 0xFE, 0xFF, 0x44, 0x80, 1, 0, 0, 1, 0xA1, 0xA2, 1, 0, 1, 0xFE, 0xB1, 0xB2}));
    EXPECT_EQ(t.row(0), Bytes(5, 0x11));
    EXPECT_EQ(t.row(1), Bytes(5, 0x11));
    EXPECT_EQ(t.row(2), (Bytes{0xA1, 0xA2, 0x11, 0x11, 0x44}));
    EXPECT_EQ(t.row(3), (Bytes{0x11, 0xB1, 0xB2, 0xB1, 0xB2}));
    EXPECT_EQ(t.row(4), Bytes(5, 0x11));
}

TEST(DecodeFlicFrame, ByteDeltaByteRunBlackAndCopy) {
    TestFrame t(4, 3);
    t.decode(ChunkBuilder().add(FlicByteRun, {0, 4, 7, 0, 0xFD, 1, 2, 3, 3, 9, 0, 0xFF, 5, 3, 6}));
    EXPECT_EQ(t.pixels, (Bytes{7, 7, 7, 7, 1, 2, 3, 9, 5, 6, 6, 6}));
    // First line 1, two lines: a skip of 1 and a literal of 2; a skip of 0 and a repeat of 3.
    t.decode(ChunkBuilder().add(FlicByteDelta, {1, 0, 2, 0, 1, 1, 2, 0xC1, 0xC2, 1, 0, 0xFD, 0xD1}));
    EXPECT_EQ(t.pixels, (Bytes{7, 7, 7, 7, 1, 0xC1, 0xC2, 9, 0xD1, 0xD1, 0xD1, 6}));
    t.decode(ChunkBuilder().add(FlicBlack, {}));
    EXPECT_EQ(t.pixels, Bytes(12, 0));
    Bytes copy;
    for (uint8_t i = 0; i < 12; ++i) copy.push_back(i + 100);
    t.decode(ChunkBuilder().add(18, Bytes(30, 0x55)).add(FlicCopy, copy));  // an unknown type is passed over
    EXPECT_EQ(t.pixels, copy);
}

// Whatever the sizes, counts and skips say, nothing is read past the chunk nor written
// past the picture, and lines keep to themselves.
TEST(DecodeFlicFrame, MalformedChunksStayInsideTheChunkAndThePicture) {
    struct Case {
        const char* what;
        ChunkBuilder chunk;
        Bytes expected;  // 3 x 2 picture
    };
    const Bytes untouched(6, 0x11);
    const Case cases[] = {
        {"byte run crossing the line end", ChunkBuilder().add(FlicByteRun, {0, 5, 1, 0, 0x80, 2, 2, 2}),
         {1, 1, 1, 2, 2, 2}},
        {"byte run cut short", ChunkBuilder().add(FlicByteRun, {0, 0xF0, 1}), {1, 0x11, 0x11, 0x11, 0x11, 0x11}},
        {"word delta past the last line", ChunkBuilder().add(FlicWordDelta, {9, 0, 0, 0, 0, 0, 0, 0, 0, 0}), untouched},
        {"word delta skip past the picture", ChunkBuilder().add(FlicWordDelta, {1, 0, 0x00, 0xC0, 1, 0, 0, 1, 9, 9}),
         untouched},
        {"word packets past the line end", ChunkBuilder().add(FlicWordDelta, {1, 0, 2, 0, 2, 0x81, 7, 0xFF, 0, 2, 8, 8, 8, 8}),
         {0x11, 0x11, 7, 0x11, 0x11, 0x11}},
        {"byte delta below the picture", ChunkBuilder().add(FlicByteDelta, {1, 0, 50, 0, 1, 0, 3, 4, 4, 4, 1, 0, 1, 5}),
         {0x11, 0x11, 0x11, 4, 4, 4}},
        {"byte delta skip past the line", ChunkBuilder().add(FlicByteDelta, {0, 0, 1, 0, 1, 200, 0xFB, 4}), untouched},
        {"copy longer than the picture", ChunkBuilder().add(FlicCopy, Bytes(40, 3)), Bytes(6, 3)},
        {"copy shorter than the picture", ChunkBuilder().add(FlicCopy, {3, 3}), {3, 3, 0x11, 0x11, 0x11, 0x11}},
        {"subchunk larger than the chunk", ChunkBuilder().add(FlicCopy, {5, 5, 5}, 1000), {5, 5, 5, 0x11, 0x11, 0x11}},
        {"subchunk size below its header", ChunkBuilder().add(FlicBlack, {}, -6).add(FlicBlack, {}), untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFrame t(3, 2);
        t.decode(c.chunk);
        EXPECT_EQ(t.pixels, c.expected);
    }
    // Chunks cut at every length decode what they hold and nothing else.
    ChunkBuilder full;
    full.add(FlicColour256, {1, 0, 0, 0}).add(FlicByteRun, {0, 3, 1, 0, 0xFD, 1, 2, 3}).add(FlicWordDelta, {1, 0, 1, 0, 0, 0xFF, 9, 9});
    for (size_t length = 0; length <= full.body.size(); ++length) {
        TestFrame t(3, 2);
        std::vector<uint8_t> exact(full.body.begin(), full.body.begin() + length);
        decodeFlicFrame(&t.frame, exact.data(), static_cast<uint32_t>(length));
    }
}

TEST(BlitIndexed16, WritesEveryIndexThroughThePixelTableInsideTheFrame) {
    constexpr uint32_t W = 8, H = 3;
    std::vector<uint16_t> screen(W * H, 0xEEEE);
    uint8_t* const savedBase = frameBase;
    const uint32_t savedWidth = displayWidth, savedHeight = displayHeight;
    frameBase = reinterpret_cast<uint8_t*>(screen.data());
    displayWidth = W;
    displayHeight = H;
    for (uint32_t y = 0; y < H; ++y) rowOffsets[y] = y * W * 2;
    for (uint32_t i = 0; i < 256; ++i) pixelTable[i] = 0xABC00000 | (i * 3);
    const uint8_t source[] = {0, 1, 2, 99, 3, 4, 5, 99};  // rows of 3 with one byte to skip
    blitIndexed16(2, 1, 3, 2, 1, source);
    std::vector<uint16_t> expected(W * H, 0xEEEE);
    for (int i = 0; i < 3; ++i) {
        expected[W + 2 + i] = static_cast<uint16_t>(i * 3);  // index 0 is drawn too
        expected[2 * W + 2 + i] = static_cast<uint16_t>((i + 3) * 3);
    }
    EXPECT_EQ(screen, expected);
    // A frame larger than the room left keeps to the frame buffer.
    const std::vector<uint8_t> big(20 * 10, 7);
    blitIndexed16(5, 1, 20, 10, 0, big.data());
    for (uint32_t y = 1; y < H; ++y)
        for (uint32_t x = 5; x < W; ++x) expected[y * W + x] = 21;
    EXPECT_EQ(screen, expected);
    frameBase = savedBase;
    displayWidth = savedWidth;
    displayHeight = savedHeight;
}

}  // namespace
