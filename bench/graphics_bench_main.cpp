/*
 * Gives the graphics benchmarks their display, their repeatable test pixels and their main
 * function. main sets up the memory manager, has runRepeated run the benchmarks with the reporter,
 * and then prints ratios that pair two results by benchmark name. The pixel makers keep no state
 * between calls: the 16-bit picture comes from a generator seeded afresh, and the 8-bit one is
 * derived from it pixel by pixel, so both depths draw the same outline.
 */
#include <cstdio>

#include "bench/graphics_bench.h"
#include "bench/ratio_reporter.h"
#include "core/errors.h"
#include "core/memory.h"
#include "graphics/display.h"

// Reopens the display only when the depth changes or there is no frame yet, so benchmarks of one
// depth that follow each other share a frame. The lock is taken on every call.
void openBenchDisplay(uint32_t depth) {
    if (pixelDepth != depth || !frameBase) openDisplay(FrameWidth, FrameHeight, depth, FullScreen | SystemFrameBuffer);
    lockFrame();
}

AlignedVector<uint16_t> spritePixels(uint32_t width, uint32_t height) {
    AlignedVector<uint16_t> p(size_t{width} * height);
    // A fixed seed: the same size gives the same pixels in every run, which keeps timings
    // comparable.
    uint32_t state = 12345;
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            state = state * 1103515245u + 12345u;
            // Transparent bands like the margins of a sprite, and a few scattered holes.
            bool hole = (x / 37 + y / 23) % 4 == 0 || (state >> 24) < 8;
            // Setting the lowest bit keeps a drawn pixel from coming out as 0, which would make it
            // transparent.
            p[size_t{y} * width + x] = hole ? 0 : static_cast<uint16_t>((state >> 8) | 1);
        }
    return p;
}

AlignedVector<uint8_t> spriteIndices(const AlignedVector<uint16_t>& pixels) {
    AlignedVector<uint8_t> b(pixels.size());
    // The remainder plus one lies in 1 to 254, so a drawn pixel never turns into index 0: 255
    // becomes 255 % 254 + 1 = 2.
    for (size_t i = 0; i < pixels.size(); ++i) b[i] = pixels[i] ? static_cast<uint8_t>(pixels[i] % 254 + 1) : 0;
    return b;
}

int main(int argc, char** argv) {
    superChunkSize = uint64_t{256} << 20;
    setErrorsFatal(0);
    startMemoryManager();
    RatioReporter reporter;
    // Has to come before the ratios, which are worked out from the results the reporter gathers
    // here.
    runRepeated(argc, argv, reporter);
    std::printf("\nTime per frame, medians of the repetitions [fastest-slowest]; below 1: ours is faster\n");
    // The depth completes the benchmark names, as in "KeyedBlit" + "16". They must match the
    // registered function names exactly, so renaming a benchmark means changing its name here too.
    for (const char* depth : {"16", "8"}) {
        const std::string d = depth;
        const std::string frame = d == "16" ? "640x480 RGB565 frame (600 KB)" : "640x480 8-bit frame (300 KB)";
        reporter.printRatio("opaque blit of a whole " + frame + " against SDL_BlitSurface, same formats, no blending",
                            "OpaqueBlit" + d, "SdlOpaqueBlit" + d);
        reporter.printRatio("opaque blit of a whole " + frame + " against memcpy of the frame's bytes, both on cache lines",
                            "OpaqueBlit" + d, "Memcpy" + d);
        reporter.printRatio("opaque blit of a whole " + frame + " against memcpy of the same 480 rows one by one",
                            "OpaqueBlit" + d, "RowMemcpy" + d);
        reporter.printRatio("keyed blit (a quarter of the pixels 0) of a " + frame + " against SDL_BlitSurface with colour key 0 and RLE",
                            "KeyedBlit" + d, "SdlRleKeyedBlit" + d);
        reporter.printRatio("keyed blit of a " + frame + " against SDL_BlitSurface with colour key 0, without RLE",
                            "KeyedBlit" + d, "SdlKeyedBlit" + d);
        reporter.printRatio("keyed blit of a " + frame + " against memcpy of the frame's bytes", "KeyedBlit" + d, "Memcpy" + d);
    }
    // From here on the names are written in full, since these cases are not repeated for both
    // depths.
    reporter.printRatio("presenting a 640x480 RGB565 frame drawn into a frame buffer of our own, headless, against memcpy of the frame's bytes",
                        "PresentFrameBuffer16", "Memcpy16");
    reporter.printRatio("presenting a 640x480 RGB565 frame drawn into the back surface, headless, against memcpy of the frame's bytes",
                        "PresentBackSurface16", "Memcpy16");
    reporter.printRatio("indexed keyed blit, 8-bit indices through the pixel table onto a 640x480 RGB565 frame, against memcpy of the frame's bytes",
                        "IndexedKeyedBlit", "Memcpy16");
    reporter.printRatio("stretched draw of an opaque 1200x600 RGB565 picture to 1920x960 at (-400, -200), 640x480 written, against SDL_BlitScaled",
                        "StretchedDraw", "SdlStretchedBlit");
    reporter.printRatio("keyed stretched draw of the same picture with a quarter of its pixels 0, against SDL_BlitScaled with colour key 0",
                        "KeyedStretchedDraw", "SdlKeyedStretchedBlit");
    reporter.printRatio("stretched draw against memcpy of the 640x480 RGB565 frame's bytes", "StretchedDraw", "Memcpy16");
    reporter.printRatio("a screen of text (30 lines of 16-pixel glyphs, about half their pixels drawn) against an opaque blit of the 640x480 RGB565 frame",
                        "ScreenOfText", "OpaqueBlit16");
    reporter.printRatio("a screen of text against a keyed blit of the 640x480 RGB565 frame", "ScreenOfText", "KeyedBlit16");
    benchmark::Shutdown();
    return 0;
}
