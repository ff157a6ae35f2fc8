// Preloaded (LD_PRELOAD) into an SDL program, notes the real time of every frame it shows:
// each call that presents a frame appends its time in nanoseconds since the epoch, one
// line each, to the file PRESENT_PROBE_LOG names; with PRESENT_PROBE_EXIT_AFTER=N the
// program ends at once after its Nth frame. It measures the game and its SDL floor alike,
// from outside either.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

int logFile = -1;
long exitAfter = 0, frames = 0;

void noteFrame() {
    static bool opened = false;
    if (!opened) {
        opened = true;
        if (const char* path = std::getenv("PRESENT_PROBE_LOG")) logFile = open(path, O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (const char* count = std::getenv("PRESENT_PROBE_EXIT_AFTER")) exitAfter = std::atol(count);
    }
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    char line[32];
    int length = std::snprintf(line, sizeof line, "%lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
    if (logFile >= 0 && write(logFile, line, static_cast<size_t>(length)) != length) logFile = -1;
    if (exitAfter && ++frames >= exitAfter) _exit(0);
}

template <typename Function>
Function real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

void SDL_RenderPresent(void* renderer) {
    static auto present = real<void (*)(void*)>("SDL_RenderPresent");
    present(renderer);
    noteFrame();
}

int SDL_UpdateWindowSurface(void* window) {
    static auto update = real<int (*)(void*)>("SDL_UpdateWindowSurface");
    int result = update(window);
    noteFrame();
    return result;
}

int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
    static auto update = real<int (*)(void*, const void*, int)>("SDL_UpdateWindowSurfaceRects");
    int result = update(window, rects, count);
    noteFrame();
    return result;
}
}
