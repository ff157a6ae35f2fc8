// Clipped and unclipped blitters, row copies and fills in every depth, checked against a
// pixel-by-pixel model of what each should leave in the frame.
#include <gtest/gtest.h>

#include "graphics/blitters.h"
#include "graphics/fills.h"
#include "graphics/keyed_rows.h"
#include "graphics/pixel_formats.h"
#include "graphics_fixture.h"

namespace {

using namespace graphics_test;

// The value fits in a byte, so it reads back the same in 8, 15 and 16 bits. It is not 0, so a hole
// left by a keyed blit can be told from a zero that an opaque blit copied.
constexpr uint32_t Background = 0x55;

struct BlitCase {
    const char* name;
    // Position and size are passed to the blitters as they stand, so x and y may lie outside the
    // frame, and w and h may be 0 or negative, in which case nothing may be drawn.
    int32_t x, y, w, h;
    uint32_t extraColumns;  // the source is wider than what is drawn: skip = extra x bpp
    Rect clip;
};

constexpr Rect WholeFrame{0, 0, 640, 480};
// Right and bottom are exclusive: columns 100 to 259 and rows 120 to 199 can be drawn.
constexpr Rect Window{100, 120, 260, 200};

// The cases come in pairs around each edge, one partly cut and one that just misses. At x = -5 a
// width of 23 leaves 18 columns to draw, while at x = -23 the last column is -1 and the frame must
// stay untouched.
const BlitCase BlitCases[] = {
    {"inside", 50, 60, 23, 17, 0, WholeFrame},
    {"above and left", -10, -10, 23, 17, 0, WholeFrame},
    {"left edge", -5, 100, 23, 17, 3, WholeFrame},
    {"right edge", 630, 100, 23, 17, 0, WholeFrame},
    {"top edge", 100, -3, 23, 17, 5, WholeFrame},
    {"bottom edge", 100, 470, 23, 17, 0, WholeFrame},
    {"lower right corner", 625, 470, 23, 17, 2, WholeFrame},
    {"wider than the frame", -7, 200, 700, 3, 0, WholeFrame},
    {"just left of the frame", -23, 10, 23, 17, 0, WholeFrame},
    {"just above the frame", 10, -17, 23, 17, 0, WholeFrame},
    {"at the right edge", 640, 10, 23, 17, 0, WholeFrame},
    {"at the bottom edge", 10, 480, 23, 17, 0, WholeFrame},
    {"far outside", -5000, -5000, 23, 17, 0, WholeFrame},
    {"no width", 10, 10, 0, 17, 0, WholeFrame},
    {"negative height", 10, 10, 5, -4, 0, WholeFrame},
    {"across a small clip", 90, 110, 200, 100, 4, Window},
    {"clip's left edge", 95, 130, 23, 17, 0, Window},
    {"clip's right edge", 250, 130, 23, 17, 1, Window},
    {"clip's top edge", 130, 115, 23, 17, 0, Window},
    {"clip's bottom edge", 130, 195, 23, 17, 0, Window},
    {"outside a small clip", 20, 20, 23, 17, 0, Window},
    {"empty clip", 20, 20, 23, 17, 0, Rect{0, 0, 0, 0}},
};

// Source pixels with zeros scattered through them (every seventh value), so that keyed
// blits show holes and opaque ones copy the zeros.
std::vector<uint16_t> sourceValues(uint32_t count, uint32_t mask) {
    std::vector<uint16_t> v(count);
    // The shift binds tighter than the mask. The final | 1 keeps a masked value from being 0 by
    // chance, so the holes are exactly at i = 3, 10, 17 and so on.
    for (uint32_t i = 0; i < count; ++i) v[i] = static_cast<uint16_t>(i % 7 == 3 ? 0 : ((i * 2654435761u) >> 11 & mask) | 1);
    return v;
}

// Draws one case into a fresh frame and compares all 640 x 480 pixels with the model, so a stray
// write outside the clip fails as surely as a wrong pixel inside it. The display must already be
// open, because the depth decides which blitter runs.
void expectBlit(const DepthCase& depth, const BlitCase& c, bool keyed) {
    SCOPED_TRACE(std::string(c.name) + ", depth " + depth.name + (keyed ? ", keyed" : ", opaque"));
    fillFrame(Background);
    clipRect = c.clip;
    uint32_t b = bytesPerPixel();
    // Counted in pixels, with a negative width taken as 0 so that the unsigned conversion cannot
    // make it huge. Width 23 with 3 extra columns gives 26.
    uint32_t stride = static_cast<uint32_t>(c.w > 0 ? c.w : 0) + c.extraColumns;
    uint32_t rows = static_cast<uint32_t>(c.h > 0 ? c.h : 0);
    // The extra element keeps the vector from being empty when width or height is 0, so there is
    // still a real source pointer to pass. The masks keep values within a byte, or within the 15
    // bits that both two-byte depths can hold.
    std::vector<uint16_t> values = sourceValues(stride * rows + 1, b == 1 ? 0xFF : 0x7FFF);
    std::vector<uint8_t> src8(values.begin(), values.end());
    const void* src = b == 1 ? static_cast<const void*>(src8.data()) : values.data();
    // The skip is in bytes, not pixels: 3 extra columns are 3 in 8 bits and 6 in the deeper modes.
    uint32_t skip = c.extraColumns * b;
    if (b == 1)
        (keyed ? blitKeyed8 : blit8)(c.x, c.y, c.w, c.h, skip, src);
    else
        (keyed ? blitKeyed16 : blit16)(c.x, c.y, c.w, c.h, skip, src);

    std::vector<uint32_t> expected(640 * 480, Background);
    for (int32_t j = 0; j < c.h; ++j)
        for (int32_t i = 0; i < c.w; ++i) {
            // The model walks the unclipped rectangle and drops pixels one by one, so source pixel
            // (i, j) stays tied to its place even when the left or top is cut off. A blitter that
            // clips must advance its source by the same amount.
            int32_t dx = c.x + i, dy = c.y + j;
            if (dx < c.clip.left || dx >= c.clip.right || dy < c.clip.top || dy >= c.clip.bottom) continue;
            uint32_t v = b == 1 ? src8[j * stride + i] : values[j * stride + i];
            // An opaque blit stores zeros as well; a keyed one leaves the background under them.
            if (!keyed || v) expected[dy * 640 + dx] = v;
        }
    EXPECT_EQ(frameValues(), expected);
}

class Blitters : public DisplayTest {};

TEST_F(Blitters, ClippedBlitsDrawExactlyThePixelsInsideTheClip) {
    for (const DepthCase& depth : DepthCases) {
        open(depth);
        for (const BlitCase& c : BlitCases) {
            // Both kinds run on the same case, and expectBlit repaints the background each time,
            // so the second does not see what the first drew.
            expectBlit(depth, c, false);
            expectBlit(depth, c, true);
        }
        closeDisplay();
    }
}

TEST_F(Blitters, KeyedBlitsKeepTheFrameUnderZeroInEveryPosition) {
    // Runs of zeros and non-zeros of every length and alignment around the word-sized
    // steps of the keyed copy.
    for (const DepthCase& depth : DepthCases) {
        open(depth);
        for (int32_t x = 0; x < 9; ++x) {
            fillFrame(Background);
            std::vector<uint16_t> row16;
            // Here x sets both the destination alignment and the pattern. For x = 0 the first five
            // pixels are zero, zero, set, set, zero; for x = 3 no pixel is zero, which covers a
            // row without holes. Values reach at most 40, so the copy into bytes loses nothing.
            for (uint32_t i = 0; i < 40; ++i) row16.push_back((i * i + static_cast<uint32_t>(x)) % 5 < 2 ? 0 : i + 1);
            std::vector<uint8_t> row8(row16.begin(), row16.end());
            if (pixelDepth == 8)
                blitKeyed8(x, 3, 40, 1, 0, row8.data());
            else
                blitKeyed16(x, 3, 40, 1, 0, row16.data());
            for (int32_t i = 0; i < 40; ++i)
                EXPECT_EQ(framePixel(x + i, 3), row16[i] ? row16[i] : Background) << "depth " << depth.name << " x " << x << " i " << i;
        }
        closeDisplay();
    }
}

// Runs each form of a row over every start and width of a row of `under` and checks every
// pixel: the source's where it is in the row and drawn(i) says so, the frame's elsewhere.
template <typename Pixel, typename Form, typename Run, typename Drawn>
void expectRowForms(const std::vector<std::pair<const char*, Form>>& forms, const std::vector<Pixel>& src,
                    const std::vector<Pixel>& under, int32_t starts, int32_t maxWidth, Run run, Drawn drawn) {
    // The caller's src must be at least as long as under, since both are read with the same index
    // i.
    const auto size = static_cast<int32_t>(under.size());
    for (const auto& [name, form] : forms)
        for (int32_t start = 0; start < starts; ++start)
            for (int32_t w = 0; start + w <= size && w <= maxWidth; ++w) {
                std::vector<Pixel> dest = under;
                // The start goes to the callback too, so that it can offset its source equally;
                // that keeps dest[i] paired with src[i] whatever the start.
                run(form, dest.data() + start, start, w);
                for (int32_t i = 0; i < size; ++i) {
                    const bool inRow = i >= start && i < start + w;
                    // A failed ASSERT returns from this helper at once, so a broken form reports
                    // its first wrong pixel rather than thousands.
                    ASSERT_EQ(dest[i], inRow && drawn(i) ? src[i] : under[i])
                        << name << ", " << sizeof(Pixel) * 8 << " bits, start " << start << " width " << w << " at " << i;
                }
            }
}

// Each form of the keyed row the machine can run gives what the per-pixel rule gives, for
// every row length around the vector sizes and every start within a vector.
template <typename Pixel>
void expectEveryKeyedRowForm() {
    using Form = void (*)(Pixel*, const Pixel*, int32_t);
    std::vector<std::pair<const char*, Form>> forms{{"plain", keyed_rows::keyedRowPlain<Pixel>}};
#if defined(__SSE2__)
    forms.emplace_back("SSE2", keyed_rows::keyedRowSse2<Pixel>);
#endif
#if defined(RANZER_X86_FORMS)
    // Having the AVX2 form compiled in does not mean the processor can run it, and its
    // instructions would fault on one that cannot, so it joins the list after a check at run time.
    if (processorHasAvx2()) forms.emplace_back("AVX2", [](Pixel* d, const Pixel* s, int32_t w) { keyed_rows::keyedRowAvx2(d, s, w); });
#endif
    // This is the entry point that picks a form itself, so the choice is tested along with the
    // forms.
    forms.emplace_back("chosen", [](Pixel* d, const Pixel* s, int32_t w) { keyed_rows::keyedRow(d, s, w); });
    std::vector<Pixel> src(100), under(100);
    for (uint32_t i = 0; i < src.size(); ++i) {
        // The term i / 3 breaks up the five-step period of the squares, so holes fall at varying
        // places within a vector. Examples: i = 1 gives 1 and a hole, i = 2 gives 4 and the value
        // 75.
        src[i] = static_cast<Pixel>((i * i + i / 3) % 5 < 2 ? 0 : i * 37 + 1);
        under[i] = static_cast<Pixel>(i * 11 + 5);
    }
    // Starts go up to 31 and widths up to 68, ending at 99 of the 100 pixels, so each start gets
    // the full set of widths. The rule reads the stored pixel, so a value that wraps to 0 in 8
    // bits would count as a hole too.
    expectRowForms(forms, src, under, 32, 68, [&](Form form, Pixel* dest, int32_t start, int32_t w) { form(dest, src.data() + start, w); },
                   [&](int32_t i) { return src[i] != 0; });
}

TEST(KeyedRows, EveryFormGivesWhatThePerPixelRuleGives) {
    expectEveryKeyedRowForm<uint8_t>();
    expectEveryKeyedRowForm<uint16_t>();
}

// The index-keyed row in each form: values go over the frame where their index is not 0,
// a value of 0 (black) included.
TEST(KeyedRows, IndexKeyedFormsDrawWhereTheIndexIsNotZero) {
    using Form = void (*)(uint16_t*, const uint16_t*, const uint8_t*, int32_t);
    std::vector<std::pair<const char*, Form>> forms{{"plain", keyed_rows::indexKeyedRowPlain}, {"chosen", keyed_rows::indexKeyedRow}};
#if defined(__SSE2__)
    forms.emplace_back("SSE2", keyed_rows::indexKeyedRowSse2);
#endif
    std::vector<uint8_t> indices(60);
    std::vector<uint16_t> values(60), under(60);
    for (uint32_t i = 0; i < 60; ++i) {
        // Index and value are zero in different places. At i = 1 the index is 2 and the value 0,
        // so black must be drawn; at i = 10 the index is 0 and the value 10310, so the frame must
        // stay.
        indices[i] = static_cast<uint8_t>((i * 7) % 5 == 0 ? 0 : i + 1);
        values[i] = static_cast<uint16_t>(i % 4 == 1 ? 0 : i * 1031);
        under[i] = static_cast<uint16_t>(0xAAAA + i);
    }
    expectRowForms(forms, values, under, 9, 60,
                   [&](Form form, uint16_t* dest, int32_t start, int32_t w) { form(dest, values.data() + start, indices.data() + start, w); },
                   [&](int32_t i) { return indices[i] != 0; });
}

// The masked row of the depth-masked draws in each form: pixels go in where the mask
// shows them (and, keyed, where they are not 0).
template <typename Pixel, bool Keyed>
void expectEveryMaskedRowForm() {
    using Form = void (*)(Pixel*, const Pixel*, const uint8_t*, int32_t);
    std::vector<std::pair<const char*, Form>> forms{{"plain", keyed_rows::maskedRowPlain<Pixel, Keyed>}, {"chosen", keyed_rows::maskedRow<Pixel, Keyed>}};
#if defined(__SSE2__)
    forms.emplace_back("SSE2", keyed_rows::maskedRowSse2<Pixel, Keyed>);
#endif
    std::vector<Pixel> src(70), under(70);
    std::vector<uint8_t> shown(70);
    for (uint32_t i = 0; i < 70; ++i) {
        // In 8 bits i = 59 gives 768, which is stored as 0. The rule below tests the stored pixel,
        // so it treats that as a hole in the keyed forms as well.
        src[i] = static_cast<Pixel>(i % 5 == 2 ? 0 : i * 13 + 1);
        under[i] = static_cast<Pixel>(0x5A + i);
        // The mask holds whole bytes, 0 for hidden and 0xFF for shown. Position 0 is hidden, 1 to
        // 10 are shown and 11 is hidden again, so its edges do not line up with the zeros in src.
        shown[i] = (i / 3 + i % 4) % 3 == 0 ? 0 : 0xFF;
    }
    expectRowForms(forms, src, under, 17, 70,
                   [&](Form form, Pixel* dest, int32_t start, int32_t w) { form(dest, src.data() + start, shown.data() + start, w); },
                   [&](int32_t i) { return shown[i] && (!Keyed || src[i] != 0); });
}

TEST(KeyedRows, MaskedFormsDrawWhereTheMaskShows) {
    expectEveryMaskedRowForm<uint8_t, false>();
    expectEveryMaskedRowForm<uint8_t, true>();
    expectEveryMaskedRowForm<uint16_t, false>();
    expectEveryMaskedRowForm<uint16_t, true>();
}

TEST_F(Blitters, IndexedBlitWritesThePixelTableAndSkipsIndexZero) {
    open(DepthCases[2]);
    fillFrame(Background);
    // Bit 16 is set in each entry to show that only the low 16 bits reach the frame: index 1 holds
    // 0x1000A and must draw 10.
    for (uint32_t i = 0; i < 256; ++i) pixelTable[i] = 0x10000 | (i * 3 + 7);
    const uint8_t src[] = {0, 1, 2, 0, 255, 9, 9, 9, 0, 4, 5, 6};
    // Two rows of four of a source six wide.
    blitIndexedKeyed16(10, 20, 4, 2, 2, src);
    // The skip of 2 passes over 255 and 9, so the second row starts at the seventh source byte: 9,
    // 9, 0, 4 become 34, 34, a hole and 19.
    const uint32_t expected[2][4] = {{Background, 10, 13, Background}, {34, 34, Background, 19}};
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(framePixel(10 + x, 20 + y), expected[y][x]) << x << "," << y;
    // The pixel just right of the first row must be untouched, so a row that runs on into the
    // skipped bytes is caught.
    EXPECT_EQ(framePixel(14, 20), Background);
}

TEST_F(Blitters, CopyRowsCopiesEveryLengthAtEveryAlignment) {
    open(DepthCases[0]);
    std::vector<uint8_t> src(64);
    // The values run from 1 to 64, all below the background's 0x55, so a wrongly copied byte
    // cannot pass for an untouched one.
    for (uint32_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint8_t>(i + 1);
    for (uint32_t xBytes = 0; xBytes < 4; ++xBytes)
        for (uint32_t rowBytes = 0; rowBytes < 12; ++rowBytes) {
            fillFrame(Background);
            copyRows(100 + xBytes, 7, rowBytes, 3, 5, src.data());
            for (uint32_t row = 0; row < 3; ++row)
                for (int32_t i = -1; i <= static_cast<int32_t>(rowBytes); ++i) {
                    // Source rows lie rowBytes + 5 apart. With 4 bytes a row, row 1 starts at
                    // src[9], whose value is 10. The longest case reads 43 of the 64 bytes.
                    uint32_t want = i >= 0 && i < static_cast<int32_t>(rowBytes) ? src[row * (rowBytes + 5) + i] : Background;
                    EXPECT_EQ(framePixel(static_cast<int32_t>(100 + xBytes) + i, static_cast<int32_t>(7 + row)), want)
                        << "offset " << xBytes << " length " << rowBytes;
                }
        }
}

TEST(ClipCorners, SetsTheClipOrClipsEverything) {
    // No display is opened here, so the frame size that the corners are cut to is set by hand.
    displayWidth = 640;
    displayHeight = 480;
    struct Case {
        // The corners are unsigned and may come in either order. 0xFFFFFFFF is therefore a very
        // large x, not -1: it is sorted to the right and cut to 640, leaving 5 to 640. A rectangle
        // with no area inside the frame gives the all-zero clip, which draws nothing.
        uint32_t x1, y1, x2, y2;
        Rect expected;
    } cases[] = {
        {600, 400, 700, 500, {600, 400, 640, 480}},
        {100, 100, 100, 300, {0, 0, 0, 0}},
        {300, 200, 100, 50, {100, 50, 300, 200}},
        {640, 0, 700, 10, {0, 0, 0, 0}},
        {0, 479, 10, 480, {0, 479, 10, 480}},
        {0xFFFFFFFF, 0, 5, 5, {5, 0, 640, 5}},
    };
    for (const Case& c : cases) {
        setClipCorners(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(clipRect.left, c.expected.left) << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2;
        EXPECT_EQ(clipRect.top, c.expected.top);
        EXPECT_EQ(clipRect.right, c.expected.right);
        EXPECT_EQ(clipRect.bottom, c.expected.bottom);
    }
    Rect saved;
    getClipRect(&saved);
    // The last case left the right edge at 640, so reading 3 and then 640 again shows that both
    // the set and the restore took effect.
    Rect other{1, 2, 3, 4};
    setClipRect(&other);
    EXPECT_EQ(clipRect.right, 3);
    setClipRect(&saved);
    EXPECT_EQ(clipRect.right, 640);
}

class Fills : public DisplayTest {};

struct FillCase {
    const char* name;
    int32_t x, y, w, h;
    Rect clip;
};

// A negative width draws nothing rather than extending to the left: the model's loop from x = 100
// to below 80 never runs.
const FillCase FillCases[] = {
    {"inside", 10, 20, 30, 40, WholeFrame},
    {"whole frame", 0, 0, 640, 480, WholeFrame},
    {"whole rows", 0, 100, 640, 3, WholeFrame},
    {"beyond every edge", -50, -60, 800, 700, WholeFrame},
    {"left of the clip", -30, 5, 30, 5, WholeFrame},
    {"below the frame", 5, 480, 30, 5, WholeFrame},
    {"negative width", 100, 10, -20, 5, WholeFrame},
    {"no height", 100, 10, 20, 0, WholeFrame},
    {"cut by a small clip", 50, 50, 400, 400, Window},
    {"clip's corner", 250, 190, 30, 30, Window},
    {"outside a small clip", 300, 300, 30, 30, Window},
};

void expectFill(const FillCase& c, bool eightBit) {
    SCOPED_TRACE(c.name);
    fillFrame(Background);
    clipRect = c.clip;
    // The mask applies to 0xBEEF alone. In 15 bits the top bit has no colour to hold, so the fill
    // uses 0x3EEF there.
    uint32_t colour = eightBit ? 0xC3 : 0xBEEF & (pixelDepth == 15 ? 0x7FFF : 0xFFFF);
    (eightBit ? fillRect8 : fillRect16)(c.x, c.y, c.w, c.h, colour);
    // The fill may have been done by the surface instead of through memory, so the frame is locked
    // after it and before the pixels are read.
    lockFrame();
    std::vector<uint32_t> expected(640 * 480, Background);
    for (int32_t y = c.y; y < c.y + c.h; ++y)
        for (int32_t x = c.x; x < c.x + c.w; ++x)
            if (x >= c.clip.left && x < c.clip.right && y >= c.clip.top && y < c.clip.bottom) expected[y * 640 + x] = colour;
    EXPECT_EQ(frameValues(), expected);
}

TEST_F(Fills, FillsTheClippedRectangleInMemoryAndOnSurfaces) {
    // Full screen without a frame buffer fills the back surface with its own colour fill;
    // with a frame buffer (and in a window) the fill writes memory.
    struct Target {
        const char* name;
        // Asked and obtained depth differ for the window, where asking for 16 gives 15. The
        // obtained one chooses the fill routine and colour.
        uint32_t askedDepth, flags, depth;
    } targets[] = {
        {"8-bit surface", 8, FullScreen, 8},
        {"8-bit frame buffer", 8, FullScreen | SystemFrameBuffer, 8},
        {"8-bit window", 8, 0, 8},
        {"16-bit surface", 16, FullScreen, 16},
        {"16-bit frame buffer", 16, FullScreen | SystemFrameBuffer, 16},
        {"15-bit window", 16, 0, 15},
    };
    for (const Target& t : targets) {
        SCOPED_TRACE(t.name);
        open(DepthCase{t.depth, t.askedDepth, t.flags, t.name});
        // Only full screen with no other flag draws into a surface; this confirms that the target
        // reaches the path its name promises before the fills are judged.
        EXPECT_EQ(drawingIntoSurface(), t.flags == FullScreen);
        for (const FillCase& c : FillCases) expectFill(c, t.depth == 8);
        closeDisplay();
    }
}

TEST_F(Fills, InstalledRoutineAndClearScreenFollowTheDepth) {
    for (const DepthCase& depth : DepthCases) {
        open(depth);
        fillFrame(Background);
        clipRect = Window;
        // The clear obeys the clip and uses only the low byte in 8 bits. The pixels checked below
        // are the first and last inside the window, (100,120) and (259,199), and the one just left
        // of it.
        clearScreen(0x0102);
        lockFrame();
        uint32_t want = pixelDepth == 8 ? 0x02 : 0x0102;
        EXPECT_EQ(framePixel(100, 120), want) << depth.name;
        EXPECT_EQ(framePixel(259, 199), want) << depth.name;
        EXPECT_EQ(framePixel(99, 120), Background) << depth.name;
        closeDisplay();
    }
}

}  // namespace
