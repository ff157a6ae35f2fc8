// What the in-memory surfaces of the display ask of the backend that shows them.
#pragma once
#include <cstdint>

namespace platform {

// The display's calls that can fail, as a backend may refuse them.
enum class DisplayStep {
    Device,
    CooperativeLevel,
    DisplayMode,
    PrimarySurface,
    BackSurface,
    Clipper,
    ClipperWindow,
    ClipperOnPrimary,
    FrameBitmap,
    Palette,
    Lock,
    SurfaceDrawing,  // drawing on a surface as a picture (setSurfacePixel)
};

// A frame to show: rows of 8-bit palette indices or of 16-bit pixels.
struct FrameView {
    const uint8_t* pixels;
    uint32_t pitch;
    uint32_t width;
    uint32_t height;
    uint32_t bitsPerPixel;  // 8 or 16
    bool rgb565;            // 16 bits: 5-6-5, else 5-5-5
    const uint8_t* palette;  // 8 bits: 256 RGB triples
};

// What happens when another program takes the screen: every surface is lost; after a mode
// change the back surface can only come back with the primary.
void loseDisplaySurfaces(bool modeChanged);

namespace backend {

bool displayStepSucceeds(DisplayStep step);
bool displayModeAvailable(uint32_t width, uint32_t height, uint32_t bitsPerPixel);
// The 16-bit layout of full-screen surfaces.
bool fullScreenIs565();
// The window becomes bare and covers the desktop, or goes back to being a window.
void coverDesktop(bool fullScreen);
// The presenting machinery behind the device; closed when the device is released.
bool openVideo();
void closeVideo();
void showFrame(const FrameView& frame);

}  // namespace backend
}  // namespace platform
