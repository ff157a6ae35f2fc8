// The headless display: a shown frame is kept as it is, in the display's own format, and
// turned into RGB only when a PNG, a hash or a pixel check asks; steps can be made to fail.
#include <set>
#include <vector>

#include "platform/headless/harness.h"
#include "platform/platform.h"
#include "platform/png/png_writer.h"
#include "platform/software/display_backend.h"
#include "platform/software/frame_conversion.h"
#include "platform/software/kept_frame.h"

namespace {

constexpr platform::WindowRect StartWindow{0, 0, 640, 480};
constexpr platform::WindowRect StartWorkArea{0, 0, 1920, 1080};
// The frame a framed window adds around its client area.
constexpr int32_t BorderWidth = 4;
// Added at the top only; the bottom edge gets a plain border.
constexpr int32_t CaptionHeight = 30;

// Everything the display remembers sits here, so assigning a fresh State is a complete reset.
struct State {
    // The last frame shown as it was, and its RGB once asked for.
    platform::KeptFrame shown;
    std::vector<uint8_t> rgb;
    // False from each new frame until shownRgb converts it.
    bool rgbCurrent = false;
    uint32_t width = 0, height = 0;
    uint64_t count = 0;
    // Holds just the refused steps and depths, so with both sets empty everything succeeds.
    std::set<platform::DisplayStep> failing;
    std::set<uint32_t> refusedBits;
    bool rgb565 = true;
    platform::WindowRect window = StartWindow;
    platform::WindowRect workArea = StartWorkArea;
    bool framed = false;
    bool fullScreen = false;
};

// Built at the first call, so it is ready even for code that runs during static initialisation.
State& state() {
    static State s;
    return s;
}

// Converts row by row at the first request after a frame and reuses the bytes after that. A 640 x
// 480 frame gives 640 * 480 * 3 = 921,600 bytes.
const std::vector<uint8_t>& shownRgb() {
    State& s = state();
    if (!s.rgbCurrent) {
        s.rgb.resize(static_cast<size_t>(s.width) * s.height * 3);
        for (uint32_t y = 0; y < s.height; ++y) platform::frameRowToRgb(s.shown.view(), y, s.rgb.data() + static_cast<size_t>(y) * s.width * 3);
        s.rgbCurrent = true;
    }
    return s.rgb;
}

}  // namespace

namespace platform::backend {

bool displayStepSucceeds(DisplayStep step) { return state().failing.count(step) == 0; }
// Only the bits per pixel decide; any width and height will do.
bool displayModeAvailable(uint32_t, uint32_t, uint32_t bitsPerPixel) { return state().refusedBits.count(bitsPerPixel) == 0; }
bool fullScreenIs565() { return state().rgb565; }
// The window rectangle is left alone, so the windowed placement is still there afterwards.
void coverDesktop(bool fullScreen) { state().fullScreen = fullScreen; }
bool openVideo() { return true; }
void closeVideo() {}

void showFrame(const FrameView& frame) {
    State& s = state();
    s.shown.keep(frame);
    s.rgbCurrent = false;
    s.width = frame.width;
    s.height = frame.height;
    ++s.count;
    // Comes last because it moves the clock and lets the driver run, which may look at this very
    // frame.
    headless::framePresented();
}

}  // namespace platform::backend

namespace platform {

WindowRect windowRect() { return state().window; }
void setWindowFramed(bool framed) { state().framed = framed; }

// A framed 640 x 480 client area gives 648 x 514: two side borders of 4, then the caption of 30
// and a bottom border of 4. Unframed, the size is unchanged.
void outerWindowSize(uint32_t width, uint32_t height, uint32_t* outerWidth, uint32_t* outerHeight) {
    bool framed = state().framed;
    *outerWidth = width + (framed ? 2 * BorderWidth : 0);
    *outerHeight = height + (framed ? CaptionHeight + BorderWidth : 0);
}

// Keeps the top left corner. The frame flag is read here and setWindowFramed does not resize, so
// set the flag first.
void setWindowClientSize(uint32_t width, uint32_t height) {
    uint32_t w, h;
    outerWindowSize(width, height, &w, &h);
    WindowRect& r = state().window;
    r.right = r.left + static_cast<int32_t>(w);
    r.bottom = r.top + static_cast<int32_t>(h);
}

void setWindowPosition(int32_t left, int32_t top) {
    WindowRect& r = state().window;
    // The new rectangle is complete before it is assigned, so the old edges still give the size.
    r = WindowRect{left, top, left + (r.right - r.left), top + (r.bottom - r.top)};
}

WindowRect workArea() { return state().workArea; }

// A framed window at 100, 50 has its client area at 104, 80; in full screen the window's place
// does not count.
void clientOrigin(int32_t* x, int32_t* y) {
    const State& s = state();
    if (s.fullScreen) {
        *x = *y = 0;
        return;
    }
    *x = s.window.left + (s.framed ? BorderWidth : 0);
    *y = s.window.top + (s.framed ? CaptionHeight : 0);
}

}  // namespace platform

namespace headless {

const uint8_t* shownFrameRgb() { return state().count ? shownRgb().data() : nullptr; }
uint32_t shownFrameWidth() { return state().width; }
uint32_t shownFrameHeight() { return state().height; }
uint64_t shownFrameCount() { return state().count; }

uint64_t rgbHash(const uint8_t* rgb, size_t bytes) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (size_t i = 0; i < bytes; ++i) {
        // FNV-1a mixes the byte in before multiplying; swapping the two steps would change every
        // hash. The product wraps at 64 bits.
        h ^= rgb[i];
        h *= 0x100000001B3ull;
    }
    return h;
}

uint64_t shownFrameHash() {
    // Before the first frame the buffer is empty, so the result is the hash's starting value.
    const std::vector<uint8_t>& rgb = state().count ? shownRgb() : state().rgb;
    return rgbHash(rgb.data(), rgb.size());
}

bool writeShownFramePng(const char* path) {
    const State& s = state();
    // The count is tested first, so nothing is converted or written without a frame.
    return s.count && writeRgbPng(path, s.width, s.height, shownRgb().data());
}

// Steps are kept in a set, so refusing one twice still takes a single call to allow it again.
void failDisplayStep(platform::DisplayStep step, bool fail) {
    if (fail)
        state().failing.insert(step);
    else
        state().failing.erase(step);
}

void refuseDisplayBits(uint32_t bitsPerPixel, bool refuse) {
    if (refuse)
        state().refusedBits.insert(bitsPerPixel);
    else
        state().refusedBits.erase(bitsPerPixel);
}

void setFullScreen565(bool rgb565) { state().rgb565 = rgb565; }
void loseSurfaces(bool modeChanged) { platform::loseDisplaySurfaces(modeChanged); }
void setWindowPlacement(platform::WindowRect rect) { state().window = rect; }
platform::WindowRect windowPlacement() { return state().window; }
void setWorkArea(platform::WindowRect area) { state().workArea = area; }
bool windowIsFullScreen() { return state().fullScreen; }

// Also frees the RGB bytes, so pointers from shownFrameRgb end here.
void resetDisplay() { state() = State{}; }

}  // namespace headless
