#include <cstdio>

#include "bench/graphics_bench.h"
#include "bench/ratio_reporter.h"
#include "core/errors.h"
#include "core/memory.h"
#include "graphics/display.h"

void openBenchDisplay(uint32_t depth) {
    if (pixelDepth != depth || !frameBase) openDisplay(640, 480, depth, FullScreen | SystemFrameBuffer);
    lockFrame();
}

std::vector<uint16_t> spritePixels(uint32_t width, uint32_t height) {
    std::vector<uint16_t> p(size_t{width} * height);
    uint32_t state = 12345;
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            state = state * 1103515245u + 12345u;
            // Transparent bands like the margins of a sprite, and a few scattered holes.
            bool hole = (x / 37 + y / 23) % 4 == 0 || (state >> 24) < 8;
            p[size_t{y} * width + x] = hole ? 0 : static_cast<uint16_t>((state >> 8) | 1);
        }
    return p;
}

int main(int argc, char** argv) {
    superChunkSize = uint64_t{256} << 20;
    setErrorsFatal(0);
    startMemoryManager();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios of time per frame (below 1: faster than the peer)\n");
    for (const char* depth : {"16", "8"}) {
        std::string d = depth;
        reporter.printRatio(("opaque 640x480, " + d + " bits, vs SDL").c_str(), "OpaqueBlit" + d, "SdlOpaqueBlit" + d);
        reporter.printRatio(("opaque 640x480, " + d + " bits, vs memcpy").c_str(), "OpaqueBlit" + d, "Memcpy" + d);
        reporter.printRatio(("keyed 640x480, " + d + " bits, vs SDL").c_str(), "KeyedBlit" + d, "SdlKeyedBlit" + d);
        reporter.printRatio(("keyed 640x480, " + d + " bits, vs memcpy").c_str(), "KeyedBlit" + d, "Memcpy" + d);
    }
    reporter.printRatio("stretched 1200x600 -> 1920x960, clipped, vs SDL", "StretchedDraw", "SdlStretchedBlit");
    reporter.printRatio("stretched 1200x600 -> 1920x960, clipped, vs memcpy", "StretchedDraw", "Memcpy16");
    reporter.printRatio("screen of text vs opaque blit of the same area", "ScreenOfText", "OpaqueBlit16");
    reporter.printRatio("screen of text vs keyed blit of the same area", "ScreenOfText", "KeyedBlit16");
    benchmark::Shutdown();
    return 0;
}
