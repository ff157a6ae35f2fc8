// Whole-frame opaque and keyed blits and a stretched draw, ours and SDL's software ones on
// the same pixels, and memcpy of the bytes a frame holds (the floor).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/graphics_bench.h"
#include "graphics/blitters.h"
#include "graphics/pixel_formats.h"
#include "graphics/shapes.h"

namespace {

constexpr int Width = 640, Height = 480;

std::vector<uint8_t> to8(const std::vector<uint16_t>& p) {
    std::vector<uint8_t> b(p.size());
    for (size_t i = 0; i < p.size(); ++i) b[i] = p[i] ? static_cast<uint8_t>(p[i] % 254 + 1) : 0;
    return b;
}

// An SDL surface over a copy of the pixels, in the same format as our frame.
SDL_Surface* sdlSurface(const void* pixels, int w, int h, uint32_t depth) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, depth == 8 ? 8 : 16,
                                                    depth == 8 ? SDL_PIXELFORMAT_INDEX8 : SDL_PIXELFORMAT_RGB565);
    int bytes = depth == 8 ? 1 : 2;
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, static_cast<const uint8_t*>(pixels) + y * w * bytes, w * bytes);
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    return s;
}

void blit(benchmark::State& state, uint32_t depth, bool keyed) {
    openBenchDisplay(depth);
    auto src16 = spritePixels(Width, Height);
    auto src8 = to8(src16);
    const void* src = depth == 8 ? static_cast<const void*>(src8.data()) : src16.data();
    for (auto _ : state) {
        if (depth == 8)
            (keyed ? blitKeyed8 : blit8)(0, 0, Width, Height, 0, src);
        else
            (keyed ? blitKeyed16 : blit16)(0, 0, Width, Height, 0, src);
        benchmark::DoNotOptimize(frameBase);
        benchmark::ClobberMemory();
    }
}

void sdlBlit(benchmark::State& state, uint32_t depth, bool keyed) {
    auto src16 = spritePixels(Width, Height);
    auto src8 = to8(src16);
    SDL_Surface* src = sdlSurface(depth == 8 ? static_cast<const void*>(src8.data()) : src16.data(), Width, Height, depth);
    SDL_Surface* dst = sdlSurface(src->pixels, Width, Height, depth);
    if (keyed) SDL_SetColorKey(src, SDL_TRUE, 0);
    for (auto _ : state) {
        SDL_BlitSurface(src, nullptr, dst, nullptr);
        benchmark::DoNotOptimize(dst->pixels);
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

void copyFrame(benchmark::State& state, uint32_t bytesPerPixel) {
    std::vector<uint8_t> src(Width * Height * bytesPerPixel, 7), dst(src.size());
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
}

void OpaqueBlit16(benchmark::State& s) { blit(s, 16, false); }
void KeyedBlit16(benchmark::State& s) { blit(s, 16, true); }
void OpaqueBlit8(benchmark::State& s) { blit(s, 8, false); }
void KeyedBlit8(benchmark::State& s) { blit(s, 8, true); }
void SdlOpaqueBlit16(benchmark::State& s) { sdlBlit(s, 16, false); }
void SdlKeyedBlit16(benchmark::State& s) { sdlBlit(s, 16, true); }
void SdlOpaqueBlit8(benchmark::State& s) { sdlBlit(s, 8, false); }
void SdlKeyedBlit8(benchmark::State& s) { sdlBlit(s, 8, true); }
void Memcpy16(benchmark::State& s) { copyFrame(s, 2); }
void Memcpy8(benchmark::State& s) { copyFrame(s, 1); }

// A 1200 x 600 scenery-sized picture stretched to 1920 x 960 around the frame, as a zoomed
// view draws it: only the 640 x 480 part inside the frame is written.
constexpr int SceneWidth = 1200, SceneHeight = 600;
constexpr SDL_Rect Zoomed{-400, -200, 1920, 960};

const std::vector<uint16_t>& scene() {
    static const std::vector<uint16_t> pixels = spritePixels(SceneWidth, SceneHeight);
    return pixels;
}

// Loads the scene as an opaque 16-bit shape.
void sceneLoader(Shape* shape) {
    freeHandle(shape->pixels);
    shape->width = SceneWidth;
    shape->height = SceneHeight;
    shape->xOffset = shape->yOffset = 0;
    shape->pixels = allocHandle(SceneWidth * SceneHeight * 2, 0);
    auto* out = deref<uint16_t>(shape->pixels);
    for (size_t i = 0; i < scene().size(); ++i) out[i] = scene()[i] | 1;
    shape->transparent = 0;
    shape->depth = pixelDepth;
}

void StretchedDraw(benchmark::State& state) {
    openBenchDisplay(16);
    Shape shape;
    initShape(&shape, sceneLoader);
    makeShapeResident(&shape);
    const Rect rect{Zoomed.x, Zoomed.y, Zoomed.x + Zoomed.w, Zoomed.y + Zoomed.h};
    for (auto _ : state) {
        drawShapeScaled(&shape, &rect);
        benchmark::DoNotOptimize(frameBase);
        benchmark::ClobberMemory();
    }
    freeShape(&shape);
}

void SdlStretchedBlit(benchmark::State& state) {
    std::vector<uint16_t> opaque(scene());
    for (uint16_t& p : opaque) p |= 1;
    SDL_Surface* src = sdlSurface(opaque.data(), SceneWidth, SceneHeight, 16);
    SDL_Surface* dst = sdlSurface(opaque.data(), Width, Height, 16);
    for (auto _ : state) {
        SDL_Rect r = Zoomed;
        SDL_BlitScaled(src, nullptr, dst, &r);
        benchmark::DoNotOptimize(dst->pixels);
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

}  // namespace

BENCHMARK(OpaqueBlit16);
BENCHMARK(SdlOpaqueBlit16);
BENCHMARK(Memcpy16);
BENCHMARK(KeyedBlit16);
BENCHMARK(SdlKeyedBlit16);
BENCHMARK(OpaqueBlit8);
BENCHMARK(SdlOpaqueBlit8);
BENCHMARK(Memcpy8);
BENCHMARK(KeyedBlit8);
BENCHMARK(SdlKeyedBlit8);
BENCHMARK(StretchedDraw);
BENCHMARK(SdlStretchedBlit);
