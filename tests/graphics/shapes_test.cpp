// Shapes: loading from resources, GIF and BMP files, conversion to each depth, drawing at
// offsets and clipped, stretched draws limited by the frame only, purging and reloading in
// the depth of the moment, and the queries.
#include <gtest/gtest.h>

#include "graphics/blitters.h"
#include "graphics/display_messages.h"
#include "graphics/pixel_formats.h"
#include "graphics/shapes.h"
#include "graphics_fixture.h"
#include "tests/support/file_contents.h"
#include "tools/authoring/bmp_writer.h"
#include "tools/authoring/gif_writer.h"

namespace {

using namespace graphics_test;

// Fits in one byte, so the same raw value can be filled in and read back at 8, 15 and 16 bits.
constexpr uint32_t Background = 0x33;

// Indices 1 to 255 in a pattern, with index 0 where hole() says so.
Bytes pattern(uint32_t w, uint32_t h, bool holes) {
    // The remainder by 254 plus 1 stays within 1 to 254, so a 0 can come only from a hole. With
    // holes on, (3, 1) gives 3 + 2 = 5 and is a hole, while (4, 2) gives 8 and holds 1 + (28 + 26)
    // = 55.
    Bytes b(size_t{w} * h);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) b[y * w + x] = holes && (x + 2 * y) % 5 == 0 ? 0 : static_cast<uint8_t>(1 + (x * 7 + y * 13) % 254);
    return b;
}

// What index i of the test palette becomes in the current depth.
uint32_t converted(const Bytes& palette, uint8_t index) {
    uint32_t table[256];
    // The table is built from the global depth, and at 8 bits from the screen palette too, so call
    // this after the display is open in the depth being tested.
    imageColourTable(table, palette.data());
    return table[index];
}

// Binds shapes to a small resource file that is rewritten for each test. Tests open the display
// themselves, in the depth they need, and work out expected pixels by calling pattern() again with
// the size and hole flag used in SetUp, then passing the indices through converted().
class Shapes : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        palette = testPalette();
        // Entry 5 is black: it must stay visible.
        palette[15] = palette[16] = palette[17] = 0;
        // Ids run from 1 in list order, and the tests use these numbers directly. A changed size,
        // offset or hole flag must be changed in the tests too. Shape 5 declares 50 x 50 = 2500
        // pixels but carries 100.
        resources.write(1, {
                               imageResource(palette, 0, 0, 20, 20, pattern(20, 20, false)),  // 1: opaque
                               imageResource(palette, 5, 7, 16, 12, pattern(16, 12, true)),   // 2: holes, offset
                               imageResource(palette, -3, 2, 30, 20, pattern(30, 20, true)),  // 3: to stretch
                               Bytes(700, 1),                                                  // 4: too short
                               imageResource(palette, 0, 0, 50, 50, Bytes(100, 1)),           // 5: truncated
                               imageResource(palette, 0, 0, 3, 1, Bytes{5, 0, 5}),            // 6: black and hole
                           });
    }
    void TearDown() override {
        resources.close();
        DisplayTest::TearDown();
    }
    // Shapes are known by their address (a depth change finds them all), so they are bound
    // where they live.
    void bind(Shape* s, uint32_t id) { initShapeFromResource(s, &resources.file, id); }

    // The palette stored in the resources, including the black entry 5; expected values must come
    // from this copy and not from a fresh testPalette().
    Bytes palette;
    ResourceFixture resources;
};

TEST_F(Shapes, DrawnAtTheirOffsetsAndClippedInEveryDepth) {
    for (const DepthCase& depth : DepthCases) {
        SCOPED_TRACE(depth.name);
        open(depth);
        Shape opaque, holed;
        bind(&opaque, 1);
        bind(&holed, 2);
        Bytes a = pattern(20, 20, false), b = pattern(16, 12, true);
        fillFrame(Background);
        // Half of the 20 x 20 picture falls off the frame each way: frame (0, 0) shows source (10,
        // 10), index 210, and the picture ends before column 10 and row 10.
        drawShape(&opaque, -10, -10);
        for (int32_t y = 0; y < 10; ++y)
            for (int32_t x = 0; x < 10; ++x) ASSERT_EQ(framePixel(x, y), converted(palette, a[(y + 10) * 20 + x + 10]));
        EXPECT_EQ(framePixel(10, 0), Background);
        EXPECT_EQ(framePixel(0, 10), Background);
        EXPECT_EQ(opaque.transparent, 0u);

        fillFrame(Background);
        drawShape(&holed, 100, 200);
        EXPECT_EQ(holed.transparent, 1u);
        for (int32_t y = 0; y < 12; ++y)
            for (int32_t x = 0; x < 16; ++x) {
                uint8_t i = b[y * 16 + x];
                // The shape's own offset (5, 7) is added to the draw position (100, 200), so
                // source (0, 0) lands at (105, 207). Holes must leave the background untouched.
                ASSERT_EQ(framePixel(105 + x, 207 + y), i ? converted(palette, i) : Background) << x << "," << y;
            }
        EXPECT_EQ(framePixel(104, 207), Background);

        // Cut by the clip on the right and below.
        fillFrame(Background);
        // Right and bottom are exclusive, so columns 105 to 109 and rows 207 to 209 remain. The
        // checks take the last visible corner (109, 209), which is source (4, 2), then one pixel
        // just past each edge.
        clipRect = Rect{0, 0, 110, 210};
        drawShape(&holed, 100, 200);
        EXPECT_EQ(framePixel(104 + 5, 206 + 3), b[2 * 16 + 4] ? converted(palette, b[2 * 16 + 4]) : Background);
        EXPECT_EQ(framePixel(110, 208), Background);
        EXPECT_EQ(framePixel(106, 210), Background);
        // Freed before the locals go out of scope: shapes are tracked by address, and a later
        // depth change must not find one that no longer exists.
        freeShape(&opaque);
        freeShape(&holed);
        closeDisplay();
    }
}

// Shape 6 is one row of black, hole, black. Packed black would be 0, the value that marks a hole,
// so at 15 and 16 bits it is stored as 1, the nearest value that still draws.
TEST_F(Shapes, BlackStaysVisibleAndIndexZeroStaysTransparent) {
    for (const DepthCase& depth : DepthCases) {
        open(depth);
        Shape s;
        bind(&s, 6);
        fillFrame(Background);
        drawShape(&s, 0, 0);
        EXPECT_EQ(framePixel(1, 0), Background) << depth.name;
        if (depth.depth != 8) {
            EXPECT_EQ(framePixel(0, 0), 1u) << depth.name;
            EXPECT_EQ(getShapePixel(&s, 2, 0), 1u);
        } else {
            // At 8 bits black becomes the index of the closest screen palette entry from 1 to 254,
            // so the exact value depends on the palette and just 0 is ruled out.
            EXPECT_NE(framePixel(0, 0), 0u);
        }
        freeShape(&s);
        closeDisplay();
    }
}

// Where a stretched draw puts source pixels: 16.16 steps from the unclipped rectangle.
void expectScaled(const Bytes& indices, const Bytes& palette, uint32_t w, uint32_t h, Rect r) {
    uint32_t table[256];
    imageColourTable(table, palette.data());
    // The division rounds down, and that shows in the result: 30 pixels over a width of 90 give a
    // step of 21845, so offset 3 reaches 65535 and still reads source column 0. Column 1 starts at
    // offset 4. The rectangle must not be empty, or this divides by zero.
    uint32_t xstep = (w << 16) / static_cast<uint32_t>(r.right - r.left);
    uint32_t ystep = (h << 16) / static_cast<uint32_t>(r.bottom - r.top);
    for (int32_t y = r.top; y < r.bottom; ++y)
        for (int32_t x = r.left; x < r.right; ++x) {
            if (x < 0 || y < 0 || x >= 640 || y >= 480) continue;
            // The offset counts from the rectangle's true left edge even when that is off the
            // frame. With 30 pixels stretched from -45 to 80 the step is 15728, so frame column 0
            // reads 45 * 15728 >> 16 = source column 10.
            uint32_t sx = static_cast<uint32_t>((uint64_t{static_cast<uint32_t>(x - r.left)} * xstep) >> 16);
            uint32_t sy = static_cast<uint32_t>((uint64_t{static_cast<uint32_t>(y - r.top)} * ystep) >> 16);
            uint8_t i = indices[sy * w + sx];
            ASSERT_EQ(framePixel(x, y), i ? table[i] : Background) << x << "," << y;
        }
}

// Each frame pixel is compared with expectScaled, inside the rectangle only; the empty cases after
// it compare the whole frame.
TEST_F(Shapes, StretchedDrawsIgnoreTheClipAndStopAtTheFrame) {
    struct Source {
        uint32_t id, w, h;
        Bytes indices;
    } sources[] = {{3, 30, 20, pattern(30, 20, true)}, {1, 20, 20, pattern(20, 20, false)}};
    // In order: inside the frame, cut at the left and top, cut at the right and bottom, shrunk (30
    // x 20 into 15 x 7, so source pixels are skipped), and larger than the frame on all four
    // sides.
    const Rect rects[] = {{10, 10, 100, 70}, {-45, -33, 80, 61}, {600, 450, 700, 530}, {5, 5, 20, 12}, {-700, -100, 1400, 900}};
    for (const DepthCase& depth : DepthCases) {
        open(depth);
        for (const Source& source : sources) {
            Shape s;
            bind(&s, source.id);
            for (const Rect& r : rects) {
                SCOPED_TRACE(std::string(depth.name) + " shape " + std::to_string(source.id) + " rect " +
                             std::to_string(r.left) + "," + std::to_string(r.top));
                fillFrame(Background);
                // A 10 x 10 clip that some of the rectangles miss entirely: if the stretched draw
                // honoured it, nearly all the expected pixels would stay background.
                clipRect = Rect{200, 200, 210, 210};
                drawShapeScaled(&s, &r);
                expectScaled(source.indices, palette, source.w, source.h, r);
            }
            // Empty and inverted rectangles and ones beyond the frame draw nothing.
            fillFrame(Background);
            // These bypass expectScaled, whose step division fails on a zero width. The last three
            // just touch the frame from outside: columns end at 639, rows at 479, and a right edge
            // of -1 stops short of column 0.
            for (const Rect& r : {Rect{10, 10, 10, 50}, Rect{10, 10, 5, 50}, Rect{640, 0, 700, 50}, Rect{0, 480, 50, 500}, Rect{-100, 0, -1, 10}})
                drawShapeScaled(&s, &r);
            EXPECT_EQ(frameValues(), std::vector<uint32_t>(640 * 480, Background));
            freeShape(&s);
        }
        closeDisplay();
    }
}

// Bounds include the shape's offset, so 5 + 16 = 21 and 7 + 12 = 19, while the size leaves it out.
// Pixel reads use picture coordinates without the offset.
TEST_F(Shapes, QueriesAnswerFromTheRememberedFields) {
    open(DepthCases[2]);
    Shape s;
    bind(&s, 2);
    Rect bounds;
    getShapeBounds(&s, &bounds);
    EXPECT_EQ(bounds.left, 5);
    EXPECT_EQ(bounds.top, 7);
    EXPECT_EQ(bounds.right, 21);
    EXPECT_EQ(bounds.bottom, 19);
    ShapeSize size;
    getShapeSize(&s, &size);
    EXPECT_EQ(size.width, 16u);
    EXPECT_EQ(size.height, 12u);
    Bytes b = pattern(16, 12, true);
    EXPECT_EQ(getShapePixel(&s, 3, 4), converted(palette, b[4 * 16 + 3]));
    // Width and height are themselves out of range. The coordinates are unsigned, so 0xFFFFFFFF, a
    // -1 passed by mistake, must also count as outside and answer 0.
    EXPECT_EQ(getShapePixel(&s, 16, 0), 0u);
    EXPECT_EQ(getShapePixel(&s, 0, 12), 0u);
    EXPECT_EQ(getShapePixel(&s, 0xFFFFFFFF, 0), 0u);

    // Purged pixels are not reloaded by the size queries, only by pixel reads and draws.
    makeShapePurgeable(&s);
    purgeMemory(0xFFFFFFFF);
    // A purged block keeps its handle, but deref gives null; this is how the tests tell unloaded
    // pixels from loaded ones.
    ASSERT_EQ(deref(s.pixels), nullptr);
    getShapeBounds(&s, &bounds);
    EXPECT_EQ(bounds.right, 21);
    EXPECT_EQ(deref(s.pixels), nullptr);
    EXPECT_EQ(getShapePixel(&s, 3, 4), converted(palette, b[4 * 16 + 3]));
    EXPECT_NE(deref(s.pixels), nullptr);
    freeShape(&s);
}

// Id 4 is too short, id 5 is truncated and id 99 was never written. All three must behave as an
// empty shape that can still be drawn, queried and freed.
TEST_F(Shapes, UnreadableSourcesDrawNothingAndAnswerZero) {
    open(DepthCases[0]);
    for (uint32_t id : {4u, 5u, 99u}) {
        Shape s;
        bind(&s, id);
        fillFrame(Background);
        drawShape(&s, 0, 0);
        Rect full{0, 0, 640, 480};
        drawShapeScaled(&s, &full);
        EXPECT_EQ(frameValues(), std::vector<uint32_t>(640 * 480, Background)) << id;
        // Starts from nonzero values, so the zeros below prove that the query wrote all the fields
        // instead of leaving them alone. The OR of the four is 0 only if each is 0.
        Rect bounds{1, 1, 1, 1};
        getShapeBounds(&s, &bounds);
        EXPECT_EQ(bounds.right | bounds.bottom | bounds.left | bounds.top, 0) << id;
        ShapeSize size{1, 1};
        getShapeSize(&s, &size);
        EXPECT_EQ(size.width | size.height, 0u) << id;
        EXPECT_EQ(getShapePixel(&s, 0, 0), 0u) << id;
        freeShape(&s);
    }
}

TEST_F(Shapes, ResidentPixelsSurvivePurgingAndPurgeableOnesReload) {
    open(DepthCases[2]);
    Shape resident, purgeable;
    bind(&resident, 1);
    bind(&purgeable, 2);
    // Loads the pixels without drawing, so there is something to hold in memory when the shape is
    // made resident.
    ensureShapeLoaded(&resident);
    drawShape(&purgeable, 0, 0);
    makeShapeResident(&resident);
    purgeMemory(0xFFFFFFFF);
    EXPECT_NE(deref(resident.pixels), nullptr);
    // Nothing marked this shape purgeable: pixels loaded by a draw can be purged unless the shape
    // was made resident.
    EXPECT_EQ(deref(purgeable.pixels), nullptr);
    makeShapePurgeable(&resident);
    purgeMemory(0xFFFFFFFF);
    EXPECT_EQ(deref(resident.pixels), nullptr);
    fillFrame(Background);
    // The shape lost its pixels in the second purge, so this draw has to fetch them from the
    // resource again.
    drawShape(&resident, 0, 0);
    EXPECT_EQ(framePixel(0, 0), converted(palette, pattern(20, 20, false)[0]));
    freeShape(&resident);
    freeShape(&purgeable);
}

// The binding to the resource outlives both the pixels and the display, so one shape is carried
// through three openings.
TEST_F(Shapes, APurgedShapeReloadsInTheDepthOfTheMoment) {
    open(DepthCases[2]);
    Shape s;
    bind(&s, 1);
    drawShape(&s, 0, 0);
    uint32_t at16 = framePixel(3, 3);
    purgeMemory(0xFFFFFFFF);
    closeDisplay();
    for (const DepthCase& depth : {DepthCases[0], DepthCases[1]}) {
        open(depth);
        fillFrame(Background);
        drawShape(&s, 0, 0);
        // On the second pass the test has not purged the shape itself; its pixels came from the
        // previous depth, and the draw must still end up with the depth now open.
        EXPECT_EQ(s.depth, depth.depth);
        EXPECT_EQ(framePixel(3, 3), converted(palette, pattern(20, 20, false)[3 * 20 + 3])) << depth.name;
        closeDisplay();
    }
    EXPECT_NE(at16, 0u);
    freeShape(&s);
}

// Cached pixels are in the layout of the depth they were loaded at, so a switch from 16 to 15 bits
// makes them useless. Both shapes must be dropped, then converted afresh at their next draw.
TEST_F(Shapes, SwitchingFullScreenReloadsEveryShapeWhenTheLayoutChanges) {
    open(DepthCases[2]);
    Shape a, b;
    bind(&a, 1);
    bind(&b, 2);
    drawShape(&a, 0, 0);
    drawShape(&b, 0, 0);
    makeShapeResident(&b);
    // Full-screen 5-6-5 to a 5-5-5 window: every shape is purged, resident or not.
    switchFullScreen();
    EXPECT_EQ(pixelDepth, 15u);
    EXPECT_FALSE(displayIsFullScreen());
    EXPECT_EQ(deref(a.pixels), nullptr);
    EXPECT_EQ(deref(b.pixels), nullptr);
    // Residency does not survive the switch: the shape comes back purgeable, and code that needs
    // it held must call makeShapeResident again.
    EXPECT_EQ(b.purgeable, 1u);
    lockFrame();
    fillFrame(Background);
    drawShape(&a, 0, 0);
    EXPECT_EQ(framePixel(0, 0), converted(palette, pattern(20, 20, false)[0]));
    EXPECT_EQ(a.depth, 15u);
    // Back to full screen 5-6-5.
    switchFullScreen();
    EXPECT_EQ(pixelDepth, 16u);
    EXPECT_TRUE(displayIsFullScreen());
    EXPECT_EQ(deref(a.pixels), nullptr);

    // 8 bits stay 8 bits: nothing needs reloading.
    closeDisplay();
    open(DepthCases[0]);
    drawShape(&a, 0, 0);
    switchFullScreen();
    EXPECT_EQ(pixelDepth, 8u);
    // Drawn at 8 bits just before the switch and still loaded after it, unlike the 16-bit case
    // above, since the pixel layout is the same in both modes.
    EXPECT_NE(deref(a.pixels), nullptr);
    freeShape(&a);
    freeShape(&b);
}

// Adds a temporary folder to the shape fixture and keeps its palette, so pictures read from files
// can be checked with the same converted() values as resources.
class ShapeFiles : public Shapes {
protected:
    // Writes the file in the fixture's folder and gives its name in the program's syntax.
    std::string writeFile(const std::string& name, const Bytes& bytes) {
        std::string path = files.file(name);
        writeFileBytes(path, bytes);
        return internalPathOf(path);
    }
    TempFolder files;
};

// The GIF and the run-length coded BMP hold the same indices and palette, so one loop checks both.
// These shapes have no offset of their own: drawn at (10, 10), source (0, 0) lands exactly there.
TEST_F(ShapeFiles, GifAndBmpFilesBecomeShapesAtOffsetZero) {
    authoring::IndexedPicture picture;
    picture.width = 16;
    picture.height = 12;
    Bytes indices = pattern(16, 12, true);
    picture.pixels.assign(indices.begin(), indices.end());
    std::copy(palette.begin(), palette.end(), picture.palette.begin());
    authoring::RgbPicture rgb;
    rgb.width = 4;
    rgb.height = 4;
    // 4 x 4 pixels of three bytes each, all light grey, so pixels drawn by mistake would stand out
    // from the background.
    rgb.pixels.assign(48, 200);
    std::string gif = writeFile("shape.gif", authoring::encodeGif(picture));
    std::string bmp = writeFile("shape.bmp", authoring::encodeBmp8(picture, authoring::BmpCompression::Rle8));
    std::string bmp24 = writeFile("shape24.bmp", authoring::encodeBmp24(rgb));
    for (const DepthCase& depth : DepthCases) {
        open(depth);
        Shape fromGif, fromBmp, from24, missing;
        EXPECT_NE(initShapeFromGif(&fromGif, gif.c_str()), nullptr);
        EXPECT_NE(initShapeFromBmp(&fromBmp, bmp.c_str()), nullptr);
        initShapeFromBmp(&from24, bmp24.c_str());
        // The added letter names a file that was never written. Neither this shape nor the 24-bit
        // one has its return value checked; what counts is that drawing and freeing them works.
        initShapeFromGif(&missing, (gif + "x").c_str());
        for (Shape* s : {&fromGif, &fromBmp}) {
            fillFrame(Background);
            drawShape(s, 10, 10);
            Rect bounds;
            getShapeBounds(s, &bounds);
            EXPECT_EQ(bounds.left, 0);
            EXPECT_EQ(bounds.right, 16);
            for (int32_t y = 0; y < 12; ++y)
                for (int32_t x = 0; x < 16; ++x) {
                    uint8_t i = indices[y * 16 + x];
                    ASSERT_EQ(framePixel(10 + x, 10 + y), i ? converted(palette, i) : Background) << depth.name;
                }
        }
        fillFrame(Background);
        drawShape(&from24, 0, 0);
        drawShape(&missing, 0, 0);
        // One comparison covers both draws, so a failure here does not tell which of the two
        // shapes drew something.
        EXPECT_EQ(frameValues(), std::vector<uint32_t>(640 * 480, Background)) << depth.name;
        for (Shape* s : {&fromGif, &fromBmp, &from24, &missing}) freeShape(s);
        closeDisplay();
    }
}

}  // namespace
