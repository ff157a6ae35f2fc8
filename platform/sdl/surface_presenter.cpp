// Frames straight into the window's own buffer (on X11 a shared-memory image), for when no
// renderer draws in hardware. A present takes the kept copy of the frame in its own format
// and converts it while scaling it into the buffer by nearest pixels: each source row is
// converted once, rows that repeat are copied whole. Only the frame's rectangle goes to
// the screen; the black bars around it are painted again only when the window's size or
// the rectangle changed.
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/sdl/sdl_internal.h"
#include "platform/software/frame_conversion.h"

namespace platform {

namespace {

SDL_Window* window = nullptr;
FrameView frame{};  // the last frame taken, kept as it was (no pixels before the first)
int frameWidth = 0, frameHeight = 0;
std::vector<uint32_t> line;     // one source row in XRGB
std::vector<uint32_t> scratch;  // one scaled row in XRGB, for a buffer of another format
// What the buffer holds besides the frame: the viewport it was painted around, in a buffer
// of this address and size.
SDL_Rect painted{0, 0, 0, 0};
SDL_Surface* paintedSurface = nullptr;
int paintedWidth = 0, paintedHeight = 0;
std::vector<int> sourceColumn;

bool take(const FrameView& view) {
    frame = view;
    frameWidth = static_cast<int>(view.width);
    frameHeight = static_cast<int>(view.height);
    line.resize(view.width);
    return true;
}

bool drawableSize(int* width, int* height) {
    SDL_GetWindowSizeInPixels(window, width, height);
    return *width > 0 && *height > 0;
}

uint8_t* rowOf(SDL_Surface* s, int y, int x) {
    return static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch + static_cast<size_t>(x) * s->format->BytesPerPixel;
}

// One row of the frame, each pixel repeated `times` times.
void repeatPixels(const uint32_t* in, uint32_t* out, int width, int times) {
    int x = 0;
#if defined(__SSE2__)
    if (times == 2) {
        for (; x + 4 <= width; x += 4) {
            __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * x), _mm_unpacklo_epi32(p, p));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * x + 4), _mm_unpackhi_epi32(p, p));
        }
    }
#endif
    for (; x < width; ++x)
        for (int k = 0; k < times; ++k) out[x * times + k] = in[x];
}

// Source row `source` as v.w pixels of XRGB at out.
void scaledRow(int source, const SDL_Rect& v, bool wholeSteps, uint32_t* out) {
    if (v.w == frameWidth) {
        frameRowToXrgb(frame, static_cast<uint32_t>(source), out);
        return;
    }
    frameRowToXrgb(frame, static_cast<uint32_t>(source), line.data());
    if (wholeSteps) {
        repeatPixels(line.data(), out, frameWidth, v.w / frameWidth);
    } else {
        for (int x = 0; x < v.w; ++x) out[x] = line[sourceColumn[x]];
    }
}

void scaleInto(SDL_Surface* s, const SDL_Rect& v) {
    const bool wholeSteps = v.w % frameWidth == 0 && v.h % frameHeight == 0 && v.w / frameWidth == v.h / frameHeight;
    if (!wholeSteps) {
        sourceColumn.resize(static_cast<size_t>(v.w));
        for (int x = 0; x < v.w; ++x) sourceColumn[x] = static_cast<int>(static_cast<int64_t>(x) * frameWidth / v.w);
    }
    // A buffer of another format than XRGB takes each row through SDL's conversion.
    const bool xrgb = s->format->format == SDL_PIXELFORMAT_RGB888 || s->format->format == SDL_PIXELFORMAT_ARGB8888;
    if (!xrgb) scratch.resize(static_cast<size_t>(v.w));
    const size_t rowBytes = static_cast<size_t>(v.w) * s->format->BytesPerPixel;
    int previous = -1;
    for (int y = 0; y < v.h; ++y) {
        uint8_t* out = rowOf(s, v.y + y, v.x);
        const int source = static_cast<int>(static_cast<int64_t>(y) * frameHeight / v.h);
        if (source == previous) {
            std::memcpy(out, rowOf(s, v.y + y - 1, v.x), rowBytes);
            continue;
        }
        previous = source;
        if (xrgb) {
            scaledRow(source, v, wholeSteps, reinterpret_cast<uint32_t*>(out));
        } else {
            scaledRow(source, v, wholeSteps, scratch.data());
            SDL_ConvertPixels(v.w, 1, SDL_PIXELFORMAT_RGB888, scratch.data(), v.w * 4, s->format->format, out, s->pitch);
        }
    }
}

void show(const SDL_Rect& v, bool whole) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!s || !frame.pixels || v.w <= 0 || v.h <= 0) return;
    const bool repaint = whole || s != paintedSurface || s->w != paintedWidth || s->h != paintedHeight ||
                         std::memcmp(&v, &painted, sizeof v) != 0;
    if (repaint) SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
    scaleInto(s, v);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (repaint)
        SDL_UpdateWindowSurface(window);
    else
        SDL_UpdateWindowSurfaceRects(window, &v, 1);
    painted = v;
    paintedSurface = s;
    paintedWidth = s->w;
    paintedHeight = s->h;
}

void close() {
    frame = FrameView{};
    paintedSurface = nullptr;
    painted = SDL_Rect{0, 0, 0, 0};
    window = nullptr;
}

const sdl::FramePresenter presenter{take, show, drawableSize, close};

}  // namespace

const sdl::FramePresenter* sdl::openSurfacePresenter(SDL_Window* w) {
    // The window's buffer itself, not a texture of a renderer standing in for it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window = w;
    return &presenter;
}

}  // namespace platform
