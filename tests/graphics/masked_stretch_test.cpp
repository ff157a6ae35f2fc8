// Stretched draws over a byte map under the frame: every variant (8 and 16 bits, keyed and
// opaque) against a per-pixel reference at zoom 1, 2 and 3, cut by the frame's edges, and
// exactly the plain stretched draw wherever the map hides nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "graphics/pixel_formats.h"
#include "graphics/shapes.h"
#include "graphics_fixture.h"

namespace {

using namespace graphics_test;

constexpr uint32_t Background = 0x2A;
constexpr int32_t MapWidth = 1200, MapHeight = 600, MapHeader = 8;

// A map of depth bands, diagonal so that both steps matter, with a 1-pixel checker where
// two bands meet and a flat stretch of one value.
std::vector<uint8_t> depthMap() {
    std::vector<uint8_t> m(MapHeader + size_t{MapWidth} * MapHeight, 0xEE);
    for (int32_t y = 0; y < MapHeight; ++y)
        for (int32_t x = 0; x < MapWidth; ++x) {
            uint8_t v = static_cast<uint8_t>(40 + ((x + 2 * y) / 7) % 5 * 40);  // 40, 80, ..., 200
            if (x % 23 == 0) v = (x + y) % 2 ? 255 : 0;
            if (y >= 300 && y < 310) v = 120;
            m[MapHeader + size_t(y) * MapWidth + x] = v;
        }
    return m;
}

Bytes pattern(uint32_t w, uint32_t h, bool holes) {
    Bytes b(size_t{w} * h);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x)
            b[y * w + x] = holes && (x + 3 * y) % 4 == 0 ? 0 : static_cast<uint8_t>(1 + (x * 11 + y * 7) % 254);
    return b;
}

// The view as the firing line sets it: world (wx, wy) shows at (wx Z + viewX, wy Z + viewY).
FrameMask maskFor(const std::vector<uint8_t>& map, int32_t zoom, int32_t viewX, int32_t viewY) {
    return FrameMask{map.data(), static_cast<uint32_t>(map.size()), MapWidth, 65536u / uint32_t(zoom),
                     65536u / uint32_t(zoom), MapHeader - (viewY / zoom) * MapWidth - viewX / zoom};
}

struct Picture {
    uint32_t width, height;
    Bytes indices;
};

// What the frame must hold after the draw, pixel by pixel, computed from the definition:
// frame pixel (x, y) of the rectangle shows source pixel ((x - left) w / dw, (y - top) h / dh)
// in 16.16 steps, where its map byte is at least depth and the source is not a hole.
std::vector<uint32_t> expectedFrame(const Picture& p, const uint32_t* table, bool keyed, const Rect& r,
                                    const FrameMask* mask, uint32_t depth) {
    std::vector<uint32_t> frame(640 * 480, Background);
    uint64_t xstep = (uint64_t{p.width} << 16) / uint32_t(r.width());
    uint64_t ystep = (uint64_t{p.height} << 16) / uint32_t(r.height());
    for (int32_t y = std::max(r.top, 0); y < std::min(r.bottom, 480); ++y)
        for (int32_t x = std::max(r.left, 0); x < std::min(r.right, 640); ++x) {
            uint64_t u = (uint64_t(x - r.left) * xstep) >> 16, v = (uint64_t(y - r.top) * ystep) >> 16;
            uint8_t index = p.indices[v * p.width + u];
            if (keyed && index == 0) continue;
            if (mask) {
                int64_t at = mask->base + int64_t((uint64_t(y) * mask->stepY) >> 16) * mask->pitch +
                             int64_t((uint64_t(x) * mask->stepX) >> 16);
                if (mask->bytes[at] < depth) continue;
            }
            frame[size_t(y) * 640 + x] = table[index];
        }
    return frame;
}

class MaskedStretch : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        palette = testPalette();
        pictures = {{37, 23, pattern(37, 23, false)}, {37, 23, pattern(37, 23, true)}};
        resources.write(1, {imageResource(palette, 0, 0, 37, 23, pictures[0].indices),
                            imageResource(palette, 0, 0, 37, 23, pictures[1].indices)});
    }
    void TearDown() override {
        resources.close();
        DisplayTest::TearDown();
    }

    // Draws picture (0 opaque, 1 keyed) over the background and compares the whole frame.
    void check(uint32_t picture, const Rect& r, const FrameMask* mask, uint32_t depth) {
        Shape s;
        initShapeFromResource(&s, &resources.file, 1 + picture);
        fillFrame(Background);
        drawShapeScaledMasked(&s, &r, mask, depth);
        EXPECT_EQ(s.transparent, picture);
        uint32_t table[256];
        imageColourTable(table, palette.data());
        std::vector<uint32_t> want = expectedFrame(pictures[picture], table, picture == 1, r, mask, depth);
        std::vector<uint32_t> got = frameValues();
        for (size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(got[i], want[i]) << "at frame pixel (" << i % 640 << ", " << i / 640 << ")";
        freeShape(&s);
    }

    Bytes palette;
    std::vector<Picture> pictures;
    ResourceFixture resources;
};

struct ViewCase {
    int32_t zoom, viewX, viewY;
    int32_t worldX, worldY;  // the picture's top-left corner in the world
    int32_t scaleNum, scaleDen;  // its size is the picture's times zoom times this
    uint32_t depth;
    const char* what;
};

const ViewCase viewCases[] = {
    {1, -280, -60, 400, 200, 1, 1, 120, "zoom 1, inside the frame"},
    {1, -280, -60, 400, 290, 3, 2, 120, "zoom 1, over the flat band: equal depth draws"},
    {1, -280, -60, 400, 290, 3, 2, 121, "zoom 1, over the flat band: one nearer hides"},
    {1, 0, 0, -10, -7, 2, 1, 80, "zoom 1, cut at the left and top"},
    {1, -559, -119, 1180, 585, 5, 3, 160, "zoom 1, cut at the right and bottom"},
    {2, -700, -300, 560, 260, 1, 1, 120, "zoom 2"},
    {2, -700, -300, 340, 140, 7, 5, 200, "zoom 2, cut at the left and top"},
    {3, -1500, -700, 640, 320, 1, 1, 120, "zoom 3"},
    {3, -1500, -700, 490, 228, 2, 1, 80, "zoom 3, cut at the left and top"},
    {3, -2960, -1320, 1190, 590, 1, 1, 160, "zoom 3, cut at the right and bottom"},
    {3, -1500, -700, 640, 320, 1, 1, 0, "zoom 3, depth 0 hides nothing"},
    {3, -1500, -700, 640, 320, 1, 1, 256, "zoom 3, nothing is that far"},
};

Rect screenRect(const ViewCase& c, const Picture& p) {
    int32_t w = int32_t(p.width) * c.scaleNum / c.scaleDen, h = int32_t(p.height) * c.scaleNum / c.scaleDen;
    int32_t left = c.worldX * c.zoom + c.viewX, top = c.worldY * c.zoom + c.viewY;
    return Rect{left, top, left + w * c.zoom, top + h * c.zoom};
}

TEST_F(MaskedStretch, EveryVariantMatchesThePerPixelRuleAtEveryZoom) {
    const std::vector<uint8_t> map = depthMap();
    for (const DepthCase& depth : DepthCases) {
        open(depth);
        for (uint32_t picture : {0u, 1u})
            for (const ViewCase& c : viewCases) {
                SCOPED_TRACE(std::string(depth.name) + "-bit, " + (picture ? "keyed" : "opaque") + ", " + c.what);
                FrameMask mask = maskFor(map, c.zoom, c.viewX, c.viewY);
                check(picture, screenRect(c, pictures[picture]), &mask, c.depth);
            }
    }
}

// At zoom 3 one map byte covers 3 x 3 frame pixels, so the edge of hidden parts moves in
// steps of three.
TEST_F(MaskedStretch, AtZoomThreeTheMaskFollowsTheMagnifiedMap) {
    std::vector<uint8_t> map(MapHeader + size_t{MapWidth} * MapHeight, 255);
    for (int32_t y = 0; y < MapHeight; ++y)
        for (int32_t x = 0; x < 200; ++x) map[MapHeader + size_t(y) * MapWidth + x] = 10;  // near, on the left
    open(DepthCases[2]);
    FrameMask mask = maskFor(map, 3, -300, 0);  // world x 100 at frame x 0
    Shape s;
    initShapeFromResource(&s, &resources.file, 1);
    fillFrame(Background);
    const Rect r{0, 0, 640, 30};
    drawShapeScaledMasked(&s, &r, &mask, 50);
    // World columns 100 to 199 lie in front: frame x up to 3 x 100 (the first world column
    // from 200 starts where x * (65536 / 3) >> 16 reaches 100).
    int32_t firstShown = 0;
    while ((uint64_t(firstShown) * (65536 / 3) >> 16) < 100) ++firstShown;
    EXPECT_EQ(firstShown, 301);
    for (int32_t x = 0; x < 640; ++x) EXPECT_EQ(framePixel(x, 10) != Background, x >= firstShown) << "x " << x;
    freeShape(&s);
}

// Where the map hides nothing the masked draw is the plain stretched draw, bit for bit: no
// map, a map that passes every pixel, and a map too small to lie under the draw.
TEST_F(MaskedStretch, WhereNothingIsHiddenItIsThePlainStretchedDraw) {
    std::vector<uint8_t> far(MapHeader + size_t{MapWidth} * MapHeight, 255);
    std::vector<uint8_t> tooSmall(64, 0);
    for (const DepthCase& depth : DepthCases) {
        open(depth);
        for (uint32_t picture : {0u, 1u})
            for (const Rect& r : {Rect{100, 80, 211, 149}, Rect{-50, -40, 600, 500}, Rect{630, 470, 700, 520}}) {
                SCOPED_TRACE(std::string(depth.name) + "-bit, " + (picture ? "keyed" : "opaque"));
                Shape s;
                initShapeFromResource(&s, &resources.file, 1 + picture);
                fillFrame(Background);
                drawShapeScaled(&s, &r);
                std::vector<uint32_t> plain = frameValues();
                FrameMask passes = maskFor(far, 1, -280, -60);
                FrameMask small{tooSmall.data(), uint32_t(tooSmall.size()), MapWidth, 65536, 65536, 8};
                for (const FrameMask* mask : std::initializer_list<const FrameMask*>{nullptr, &passes, &small}) {
                    fillFrame(Background);
                    drawShapeScaledMasked(&s, &r, mask, 200);
                    EXPECT_EQ(frameValues(), plain);
                }
                freeShape(&s);
            }
    }
}

}  // namespace
