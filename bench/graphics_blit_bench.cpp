// Whole-frame opaque and keyed blits and stretched draws, ours and SDL's software ones on
// the same pixels, and the copy floors: memcpy of the bytes a frame holds, whole and row by
// row, between buffers on cache lines as the frame is.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/graphics_bench.h"
#include "graphics/blitters.h"
#include "graphics/pixel_formats.h"
#include "graphics/shapes.h"

namespace {

// The sprite in 16 bits, as 8-bit indices, and opaque (for the stretched draws).
const AlignedVector<uint16_t>& sprite16() {
    // Made on first use and then kept, so our blits and SDL's work from the same pixels.
    static const AlignedVector<uint16_t> p = spritePixels(FrameWidth, FrameHeight);
    return p;
}
const AlignedVector<uint8_t>& sprite8() {
    static const AlignedVector<uint8_t> p = spriteIndices(sprite16());
    return p;
}
// The cast gives both arms of the conditional one type; without it the two pointer types would not
// combine.
const void* spriteOf(uint32_t depth) { return depth == 8 ? static_cast<const void*>(sprite8().data()) : sprite16().data(); }

// An SDL surface over a copy of the pixels, in the same format as our frame.
SDL_Surface* sdlSurface(const void* pixels, int w, int h, uint32_t depth) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, depth == 8 ? 8 : 16,
                                                    depth == 8 ? SDL_PIXELFORMAT_INDEX8 : SDL_PIXELFORMAT_RGB565);
    int bytes = depth == 8 ? 1 : 2;
    // Copied row by row because SDL may pad its rows: pitch can be larger than w * bytes, while
    // the source rows lie close together.
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, static_cast<const uint8_t*>(pixels) + y * w * bytes, w * bytes);
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    return s;
}

// Draws the whole sprite at the frame's origin in each pass. ClobberMemory makes the compiler
// assume that memory is read afterwards, so the writes to the frame cannot be dropped as unused.
void blit(benchmark::State& state, uint32_t depth, bool keyed) {
    openBenchDisplay(depth);
    const void* src = spriteOf(depth);
    for (auto _ : state) {
        if (depth == 8)
            (keyed ? blitKeyed8 : blit8)(0, 0, FrameWidth, FrameHeight, 0, src);
        else
            (keyed ? blitKeyed16 : blit16)(0, 0, FrameWidth, FrameHeight, 0, src);
        benchmark::DoNotOptimize(frameBase);
        benchmark::ClobberMemory();
    }
}

// Plain has SDL compare pixels with the key during the blit; Rle lets it encode the transparent
// runs beforehand and skip them whole.
enum class SdlKey { None, Plain, Rle };

void sdlBlit(benchmark::State& state, uint32_t depth, SdlKey key) {
    SDL_Surface* src = sdlSurface(spriteOf(depth), FrameWidth, FrameHeight, depth);
    // Copied from src before RLE is switched on, because the pixels of an RLE surface may not be
    // read directly without locking it.
    SDL_Surface* dst = sdlSurface(src->pixels, FrameWidth, FrameHeight, depth);
    // One palette on both sides: SDL copies indices without mapping them.
    if (depth == 8) SDL_SetSurfacePalette(dst, src->format->palette);
    // Key 0 is pixel value 0 in 16 bits and index 0 in 8 bits, the transparent value of both
    // sprites.
    if (key != SdlKey::None) SDL_SetColorKey(src, SDL_TRUE, 0);
    if (key == SdlKey::Rle) SDL_SetSurfaceRLE(src, 1);
    for (auto _ : state) {
        SDL_BlitSurface(src, nullptr, dst, nullptr);
        benchmark::DoNotOptimize(dst->pixels);
        benchmark::ClobberMemory();
    }
    // The shared palette is reference counted, so dst keeps it alive after src is freed.
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

// At two bytes a pixel a row is 1280 bytes and the frame 614,400. Copying by rows moves the same
// bytes in 480 calls, which shows what splitting the copy costs.
void copyFrame(benchmark::State& state, uint32_t bytesPerPixel, bool byRows) {
    const size_t rowBytes = size_t{FrameWidth} * bytesPerPixel;
    AlignedVector<uint8_t> src(rowBytes * FrameHeight, 7), dst(src.size());
    for (auto _ : state) {
        if (byRows) {
            for (size_t y = 0; y < FrameHeight; ++y) std::memcpy(dst.data() + y * rowBytes, src.data() + y * rowBytes, rowBytes);
        } else {
            std::memcpy(dst.data(), src.data(), src.size());
        }
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
}

void OpaqueBlit16(benchmark::State& s) { blit(s, 16, false); }
void KeyedBlit16(benchmark::State& s) { blit(s, 16, true); }
void OpaqueBlit8(benchmark::State& s) { blit(s, 8, false); }
void KeyedBlit8(benchmark::State& s) { blit(s, 8, true); }
void SdlOpaqueBlit16(benchmark::State& s) { sdlBlit(s, 16, SdlKey::None); }
void SdlKeyedBlit16(benchmark::State& s) { sdlBlit(s, 16, SdlKey::Plain); }
void SdlRleKeyedBlit16(benchmark::State& s) { sdlBlit(s, 16, SdlKey::Rle); }
void SdlOpaqueBlit8(benchmark::State& s) { sdlBlit(s, 8, SdlKey::None); }
void SdlKeyedBlit8(benchmark::State& s) { sdlBlit(s, 8, SdlKey::Plain); }
void SdlRleKeyedBlit8(benchmark::State& s) { sdlBlit(s, 8, SdlKey::Rle); }
void Memcpy16(benchmark::State& s) { copyFrame(s, 2, false); }
void Memcpy8(benchmark::State& s) { copyFrame(s, 1, false); }
void RowMemcpy16(benchmark::State& s) { copyFrame(s, 2, true); }
void RowMemcpy8(benchmark::State& s) { copyFrame(s, 1, true); }

// The movie displays' draw: 8-bit indices through pixelTable, index 0 left out.
void IndexedKeyedBlit(benchmark::State& state) {
    openBenchDisplay(16);
    // Repeats the index in both bytes, so index 0x12 draws as 0x1212 and no palette is needed.
    for (uint32_t i = 0; i < 256; ++i) pixelTable[i] = i * 0x0101u;
    for (auto _ : state) {
        blitIndexedKeyed16(0, 0, FrameWidth, FrameHeight, 0, sprite8().data());
        benchmark::DoNotOptimize(frameBase);
        benchmark::ClobberMemory();
    }
}

// A 1200 x 600 scenery-sized picture stretched to 1920 x 960 around the frame, as a zoomed
// view draws it: only the 640 x 480 part inside the frame is written.
constexpr int SceneWidth = 1200, SceneHeight = 600;
// The scale is 1.6 both ways. The frame shows columns 400 to 1040 and rows 200 to 680 of the
// stretched picture, which come from columns 250 to 650 and rows 125 to 425 of the source.
constexpr SDL_Rect Zoomed{-400, -200, 1920, 960};

const AlignedVector<uint16_t>& keyedScene() {
    static const AlignedVector<uint16_t> pixels = spritePixels(SceneWidth, SceneHeight);
    return pixels;
}
const AlignedVector<uint16_t>& opaqueScene() {
    static const AlignedVector<uint16_t> pixels = [] {
        AlignedVector<uint16_t> p = keyedScene();
        // Turns the holes from 0 into 1 and leaves the other pixels alone, as they are odd
        // already. The two scenes therefore differ only in their holes.
        for (uint16_t& v : p) v |= 1;
        return p;
    }();
    return pixels;
}

// Passes the scene to sceneLoader, whose only parameter is the shape. It has to be set before the
// shape is loaded.
const AlignedVector<uint16_t>* loading = nullptr;

// Loads the scene being measured as a 16-bit shape.
void sceneLoader(Shape* shape) {
    freeHandle(shape->pixels);
    shape->width = SceneWidth;
    shape->height = SceneHeight;
    shape->xOffset = shape->yOffset = 0;
    // 1,440,000 bytes, exactly what the copy below fills; a scene of another size would not fit.
    shape->pixels = allocHandle(SceneWidth * SceneHeight * 2, 0);
    std::memcpy(deref(shape->pixels), loading->data(), loading->size() * 2);
    // Recognised by address, not by content: a copy of the keyed scene would count as opaque.
    shape->transparent = loading == &keyedScene();
    // Takes the display's current depth, so the display must already be open at 16 bits, the
    // format of the scenes.
    shape->depth = pixelDepth;
}

void stretched(benchmark::State& state, const AlignedVector<uint16_t>& scene) {
    openBenchDisplay(16);
    Shape shape;
    loading = &scene;
    initShape(&shape, sceneLoader);
    // Loads the pixels ahead of the loop, which keeps the loading out of the measured time.
    makeShapeResident(&shape);
    // Rect holds right and bottom edges where SDL_Rect holds a size: -400 + 1920 = 1520 and -200 +
    // 960 = 760.
    const Rect rect{Zoomed.x, Zoomed.y, Zoomed.x + Zoomed.w, Zoomed.y + Zoomed.h};
    for (auto _ : state) {
        drawShapeScaled(&shape, &rect);
        benchmark::DoNotOptimize(frameBase);
        benchmark::ClobberMemory();
    }
    freeShape(&shape);
}

void sdlStretched(benchmark::State& state, const AlignedVector<uint16_t>& scene, bool keyed) {
    SDL_Surface* src = sdlSurface(scene.data(), SceneWidth, SceneHeight, 16);
    // Any starting content would do, as long as there is enough of it: the scene's 720,000 pixels
    // cover the frame's 307,200.
    SDL_Surface* dst = sdlSurface(opaqueScene().data(), FrameWidth, FrameHeight, 16);
    if (keyed) SDL_SetColorKey(src, SDL_TRUE, 0);
    for (auto _ : state) {
        // A fresh copy for each pass, because SDL_BlitScaled writes the clipped rectangle back.
        // Used again, it would squeeze the whole scene into 640 x 480 from the second pass on.
        SDL_Rect r = Zoomed;
        SDL_BlitScaled(src, nullptr, dst, &r);
        benchmark::DoNotOptimize(dst->pixels);
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

void StretchedDraw(benchmark::State& s) { stretched(s, opaqueScene()); }
void KeyedStretchedDraw(benchmark::State& s) { stretched(s, keyedScene()); }
void SdlStretchedBlit(benchmark::State& s) { sdlStretched(s, opaqueScene(), false); }
void SdlKeyedStretchedBlit(benchmark::State& s) { sdlStretched(s, keyedScene(), true); }

}  // namespace

// A new case needs its line here to run at all, and a printRatio call in main to appear among the
// printed ratios.
BENCHMARK(OpaqueBlit16);
BENCHMARK(SdlOpaqueBlit16);
BENCHMARK(Memcpy16);
BENCHMARK(RowMemcpy16);
BENCHMARK(KeyedBlit16);
BENCHMARK(SdlRleKeyedBlit16);
BENCHMARK(SdlKeyedBlit16);
BENCHMARK(OpaqueBlit8);
BENCHMARK(SdlOpaqueBlit8);
BENCHMARK(Memcpy8);
BENCHMARK(RowMemcpy8);
BENCHMARK(KeyedBlit8);
BENCHMARK(SdlRleKeyedBlit8);
BENCHMARK(SdlKeyedBlit8);
BENCHMARK(IndexedKeyedBlit);
BENCHMARK(StretchedDraw);
BENCHMARK(SdlStretchedBlit);
BENCHMARK(KeyedStretchedDraw);
BENCHMARK(SdlKeyedStretchedBlit);
