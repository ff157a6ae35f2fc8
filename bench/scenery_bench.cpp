// A target drawn over the scenery's depth map, as the firing line draws the targets of the
// Distance and Simulator ranges, against the plain stretched draw of the same picture to
// the same rectangle: the cost of hiding what stands behind nearer scenery.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "core/errors.h"
#include "core/memory.h"
#include "graphics/display.h"
#include "graphics/shapes.h"

namespace {

constexpr uint32_t MapWidth = 1200, MapHeight = 600, MapHeader = 8;
constexpr uint32_t TargetDepth = 105;

// A scene's depth: far wall 255, a counter of depth 60 across the lower half of the world
// and posts of depth 90 every 150 units, so a target at 105 loses about half its pixels.
const std::vector<uint8_t>& depthMap() {
    static const std::vector<uint8_t> map = [] {
        std::vector<uint8_t> m(MapHeader + MapWidth * MapHeight);
        for (uint32_t y = 0; y < MapHeight; ++y)
            for (uint32_t x = 0; x < MapWidth; ++x)
                m[MapHeader + y * MapWidth + x] = y >= 300 ? 60 : x % 150 < 30 ? 90 : 255;
        return m;
    }();
    return map;
}

// A target picture: a quarter of its pixels 0 (its margins), like the field targets.
struct Target {
    uint32_t width, height;
};
const Target* loading = nullptr;

void targetLoader(Shape* shape) {
    freeHandle(shape->pixels);
    shape->width = loading->width;
    shape->height = loading->height;
    shape->xOffset = shape->yOffset = 0;
    uint32_t bytes = pixelDepth == 8 ? 1 : 2;
    shape->pixels = allocHandle(shape->width * shape->height * bytes, 0);
    uint8_t* p = deref(shape->pixels);
    for (uint32_t y = 0; y < shape->height; ++y)
        for (uint32_t x = 0; x < shape->width; ++x) {
            bool margin = x < shape->width / 8 || x >= shape->width * 7 / 8 || y < shape->height / 8;
            uint16_t v = margin ? 0 : static_cast<uint16_t>(1 + (x * 31 + y * 17) % 4000);
            if (bytes == 1) p[y * shape->width + x] = static_cast<uint8_t>(v % 255 + (v ? 1 : 0));
            else std::memcpy(p + 2 * (y * shape->width + x), &v, 2);
        }
    shape->transparent = 1;
    shape->depth = pixelDepth;
}

// Where it stands and how it is seen: world rectangle, zoom and view offset.
struct Scene {
    Target target;
    Rect world;
    int32_t zoom, viewX, viewY;
};
// A near target in the telescope at zoom 3, filling most of the frame, and a distant one
// at zoom 1.
const Scene nearInScope{{160, 220}, {500, 200, 700, 460}, 3, -1340, -500};
const Scene distant{{160, 220}, {560, 250, 620, 332}, 1, -280, -60};

void draw(benchmark::State& state, uint32_t depth, const Scene& scene, bool masked) {
    if (pixelDepth != depth || !frameBase) openDisplay(640, 480, depth, FullScreen | SystemFrameBuffer);
    lockFrame();
    loading = &scene.target;
    Shape shape;
    initShape(&shape, targetLoader);
    makeShapeResident(&shape);
    ensureShapeLoaded(&shape);
    const int32_t z = scene.zoom;
    const Rect rect{scene.world.left * z + scene.viewX, scene.world.top * z + scene.viewY,
                    scene.world.right * z + scene.viewX, scene.world.bottom * z + scene.viewY};
    const std::vector<uint8_t>& map = depthMap();
    const FrameMask mask{map.data(), static_cast<uint32_t>(map.size()), MapWidth, 65536u / uint32_t(z),
                         65536u / uint32_t(z), int32_t(MapHeader) - (scene.viewY / z) * int32_t(MapWidth) - scene.viewX / z};
    for (auto _ : state) {
        if (masked) drawShapeScaledMasked(&shape, &rect, &mask, TargetDepth);
        else drawShapeScaled(&shape, &rect);
        benchmark::DoNotOptimize(frameBase);
        benchmark::ClobberMemory();
    }
    freeShape(&shape);
}

void MaskedNear16(benchmark::State& s) { draw(s, 16, nearInScope, true); }
void PlainNear16(benchmark::State& s) { draw(s, 16, nearInScope, false); }
void MaskedDistant16(benchmark::State& s) { draw(s, 16, distant, true); }
void PlainDistant16(benchmark::State& s) { draw(s, 16, distant, false); }
void MaskedNear8(benchmark::State& s) { draw(s, 8, nearInScope, true); }
void PlainNear8(benchmark::State& s) { draw(s, 8, nearInScope, false); }
void MaskedDistant8(benchmark::State& s) { draw(s, 8, distant, true); }
void PlainDistant8(benchmark::State& s) { draw(s, 8, distant, false); }

}  // namespace

BENCHMARK(MaskedNear16);
BENCHMARK(PlainNear16);
BENCHMARK(MaskedDistant16);
BENCHMARK(PlainDistant16);
BENCHMARK(MaskedNear8);
BENCHMARK(PlainNear8);
BENCHMARK(MaskedDistant8);
BENCHMARK(PlainDistant8);

int main(int argc, char** argv) {
    superChunkSize = uint64_t{64} << 20;
    setErrorsFatal(0);
    startMemoryManager();
    RatioReporter reporter;
    runRepeated(argc, argv, reporter);
    std::printf("\nTime per draw, medians of the repetitions [fastest-slowest]; the plain draw is the peer\n");
    for (const char* depth : {"16", "8"}) {
        const std::string d = depth, bits = d == "16" ? "RGB565" : "8-bit";
        reporter.printRatio("depth-masked draw of a keyed 160x220 target to 600x780 at zoom 3 (480x380 of it inside the frame, about half of that hidden), " +
                                bits + ", against the plain stretched draw of the same rectangle",
                            "MaskedNear" + d, "PlainNear" + d);
        reporter.printRatio("depth-masked draw of the same target to 60x82 at zoom 1 (about half hidden), " + bits +
                                ", against the plain stretched draw of the same rectangle",
                            "MaskedDistant" + d, "PlainDistant" + d);
    }
    benchmark::Shutdown();
    return 0;
}
