// Presenting a finished frame in the headless backend, set against memcpy of the frame's
// bytes: full screen drawing into a frame buffer of the program's own (as after Alt+Enter),
// and straight into the back surface (as at start-up).
#include <benchmark/benchmark.h>

#include "bench/graphics_bench.h"
#include "graphics/display.h"

namespace {

void present(benchmark::State& state, uint32_t flags) {
    openDisplay(FrameWidth, FrameHeight, 16, flags);
    for (auto _ : state) {
        lockFrame();
        presentFrame();
        benchmark::ClobberMemory();
    }
    // The other benchmarks draw into the frame buffer again.
    openDisplay(FrameWidth, FrameHeight, 16, FullScreen | SystemFrameBuffer);
}

void PresentFrameBuffer16(benchmark::State& s) { present(s, FullScreen | SystemFrameBuffer); }
void PresentBackSurface16(benchmark::State& s) { present(s, FullScreen); }

}  // namespace

BENCHMARK(PresentFrameBuffer16);
BENCHMARK(PresentBackSurface16);
