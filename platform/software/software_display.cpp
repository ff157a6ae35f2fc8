// The display's surfaces, kept in memory: what both backends have in common. The backend
// decides which steps succeed and shows the frames.
#include <algorithm>
#include <cstring>
#include "platform/platform.h"
#include "platform/software/aligned_vector.h"
#include "platform/software/display_backend.h"
#include "platform/software/frame_conversion.h"

namespace platform {

namespace {

// One surface in memory. It can exist without pixels, as the windowed primary does, so code that
// touches pixels checks for that as well as for exists. A lost surface keeps its memory until
// restoreSurface clears it.
struct Surface {
    bool exists = false;
    bool lost = false;
    bool locked = false;
    uint32_t width = 0, height = 0, bitsPerPixel = 0, pitch = 0;
    bool rgb565 = true;
    AlignedVector<uint8_t> pixels;

    // Starts over from whatever state the surface was in, with zeroed pixels and unpadded rows:
    // 640 x 480 at 16 bits gives a pitch of 1280 and 614400 bytes. Pixel pointers handed out
    // before may no longer be valid.
    void create(uint32_t w, uint32_t h, uint32_t bpp, bool is565) {
        exists = true;
        lost = locked = false;
        width = w;
        height = h;
        bitsPerPixel = bpp;
        pitch = w * (bpp / 8);
        rgb565 = is565;
        pixels.assign(static_cast<size_t>(pitch) * h, 0);
    }
    void release() { *this = Surface{}; }
};

// The flags record which steps have been done, and the functions below test them to enforce the
// order: device, cooperative level, mode for a full screen, primary, then back surface.
struct Display {
    bool device = false;
    bool fullScreen = false;
    bool levelSet = false;
    uint32_t modeWidth = 0, modeHeight = 0, modeBits = 0;
    Surface primary, back;
    bool flipChain = false;
    bool clipper = false, clipperWindow = false, clipperAttached = false;
    Surface bitmap;
    uint8_t bitmapColours[768] = {};
    bool palette = false, paletteAttached = false;
    uint8_t paletteRgb[768] = {};
    // The mode changed under the back surface: it cannot be restored on its own.
    bool wrongMode = false;
};

Display display;

Surface* surfaceOf(DisplaySurface s) { return s == DisplaySurface::Primary ? &display.primary : &display.back; }

bool allowed(DisplayStep step) { return backend::displayStepSucceeds(step); }

// Limits a run of palette entries to the 256 there are: first 250 with count 20 gives 6, and first
// 256 or more gives 0. Subtracting instead of adding first and count avoids overflow.
uint32_t clampCount(uint32_t first, uint32_t count) { return first >= 256 ? 0 : (count > 256 - first ? 256 - first : count); }

void show(const Surface& s, const uint8_t* palette) {
    if (!s.exists || s.lost) return;
    backend::showFrame(FrameView{s.pixels.data(), s.pitch, s.width, s.height, s.bitsPerPixel, s.rgb565, palette});
}

// The colour has red in its low byte, 0x00BBGGRR, and the low bits of each channel are dropped.
// Pure red, 0x0000FF, becomes 0xF800 in 5-6-5 and 0x7C00 in 5-5-5.
uint32_t pack16(uint32_t colour, bool rgb565) {
    uint32_t r = colour & 0xFF, g = colour >> 8 & 0xFF, b = colour >> 16 & 0xFF;
    return rgb565 ? (r & 0xF8) << 8 | (g & 0xFC) << 3 | b >> 3 : (r & 0xF8) << 7 | (g & 0xF8) << 2 | b >> 3;
}

}  // namespace

// Only marks the surfaces: the flags make locking and showing them fail until restoreSurface. With
// no back surface there is nothing a mode change could spoil, so wrongMode stays false.
void loseDisplaySurfaces(bool modeChanged) {
    if (display.primary.exists) display.primary.lost = true;
    if (display.back.exists) display.back.lost = true;
    display.wrongMode = modeChanged && display.back.exists;
}

bool createDisplayDevice() {
    // The step is asked first, so a refused device does not open the video.
    if (!allowed(DisplayStep::Device) || !backend::openVideo()) return false;
    display.device = true;
    return true;
}

bool setCooperativeLevel(bool fullScreen) {
    if (!display.device || !allowed(DisplayStep::CooperativeLevel)) return false;
    display.fullScreen = fullScreen;
    display.levelSet = true;
    backend::coverDesktop(fullScreen);
    return true;
}

bool setDisplayMode(uint32_t width, uint32_t height, uint32_t bitsPerPixel) {
    // A mode needs the full-screen level. It is only recorded here; createPrimarySurface gives it
    // to the surfaces, so those that already exist keep their size.
    if (!display.levelSet || !display.fullScreen || !allowed(DisplayStep::DisplayMode)) return false;
    if ((bitsPerPixel != 8 && bitsPerPixel != 16) || width == 0 || height == 0) return false;
    if (!backend::displayModeAvailable(width, height, bitsPerPixel)) return false;
    display.modeWidth = width;
    display.modeHeight = height;
    display.modeBits = bitsPerPixel;
    return true;
}

bool createPrimarySurface(bool flipChain) {
    if (!display.levelSet || !allowed(DisplayStep::PrimarySurface)) return false;
    if (flipChain) {
        // modeBits is 0 until a mode is set, and without one the primary would have no size or
        // format.
        if (!display.fullScreen || display.modeBits == 0) return false;
        display.primary.create(display.modeWidth, display.modeHeight, display.modeBits, backend::fullScreenIs565());
    } else {
        // The desktop: never drawn into here, so it holds no pixels.
        display.primary = Surface{};
        // Existence is enough for attachClipper and blitBackSurface, while the empty pixels make
        // lockSurface fail.
        display.primary.exists = true;
    }
    display.flipChain = flipChain;
    return true;
}

bool getAttachedBackSurface() {
    if (!display.primary.exists || !display.flipChain || !allowed(DisplayStep::BackSurface)) return false;
    const Surface& p = display.primary;
    // The back surface copies the primary's size and format, because a flip shows its pixels as
    // the full-screen picture.
    display.back.create(p.width, p.height, p.bitsPerPixel, p.rgb565);
    return true;
}

bool createOffscreenSurface(uint32_t width, uint32_t height, uint32_t bitsPerPixel) {
    if (!display.primary.exists || !allowed(DisplayStep::BackSurface)) return false;
    if ((bitsPerPixel != 8 && bitsPerPixel != 16) || width == 0 || height == 0) return false;
    // A 16-bit back surface made here is 5-6-5, whereas createFrameBitmap makes 5-5-5 and a flip
    // chain asks the backend.
    display.back.create(width, height, bitsPerPixel, true);
    return true;
}

bool createClipper() {
    if (!display.device || !allowed(DisplayStep::Clipper)) return false;
    display.clipper = true;
    return true;
}

bool setClipperWindow() {
    if (!display.clipper || !allowed(DisplayStep::ClipperWindow)) return false;
    display.clipperWindow = true;
    return true;
}

bool attachClipper() {
    if (!display.clipper || !display.primary.exists || !allowed(DisplayStep::ClipperOnPrimary)) return false;
    display.clipperAttached = true;
    return true;
}

// The caller draws straight through the returned pointer, which holds until the bitmap is created
// again or released. colours must supply all 768 bytes, even for 16 bits.
void* createFrameBitmap(uint32_t width, uint32_t height, uint32_t bitsPerPixel, const uint8_t* colours) {
    if (!allowed(DisplayStep::FrameBitmap)) return nullptr;
    if ((bitsPerPixel != 8 && bitsPerPixel != 16) || width == 0 || height == 0) return nullptr;
    display.bitmap.create(width, height, bitsPerPixel, false);
    std::memcpy(display.bitmapColours, colours, sizeof display.bitmapColours);
    return display.bitmap.pixels.data();
}

void setFrameBitmapColours(uint32_t first, uint32_t count, const uint8_t* rgb) {
    if (!display.bitmap.exists) return;
    std::memcpy(display.bitmapColours + 3 * first, rgb, 3 * clampCount(first, count));
}

uint32_t getFrameBitmapPixel(uint32_t x, uint32_t y) {
    const Surface& b = display.bitmap;
    // No real pixel can give this value, since a colour's top byte is zero.
    if (!b.exists || x >= b.width || y >= b.height) return 0xFFFFFFFF;
    const uint8_t* p = b.pixels.data() + static_cast<size_t>(y) * b.pitch + x * (b.bitsPerPixel / 8);
    uint32_t rgb;
    if (b.bitsPerPixel == 8) {
        const uint8_t* c = display.bitmapColours + 3 * p[0];
        rgb = uint32_t{c[0]} << 16 | uint32_t{c[1]} << 8 | c[2];
    } else {
        uint16_t v;
        std::memcpy(&v, p, 2);
        rgb = pixel16ToXrgb(v, false);
    }
    // 0x00RRGGBB to 0x00BBGGRR.
    return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | rgb >> 16;
}

bool setSurfacePixel(DisplaySurface surface, uint32_t x, uint32_t y, uint32_t colour) {
    Surface& s = *surfaceOf(surface);
    // Refused while locked, when the caller of lockSurface holds the pixels, and for 8-bit
    // surfaces, which have no direct colours.
    if (!s.exists || s.lost || s.locked || s.pixels.empty() || s.bitsPerPixel != 16) return false;
    if (x >= s.width || y >= s.height || !allowed(DisplayStep::SurfaceDrawing)) return false;
    uint16_t v = static_cast<uint16_t>(pack16(colour, s.rgb565));
    std::memcpy(s.pixels.data() + static_cast<size_t>(y) * s.pitch + 2 * x, &v, 2);
    return true;
}

bool createPalette(const uint8_t* rgb) {
    if (!display.device || !allowed(DisplayStep::Palette)) return false;
    display.palette = true;
    // A new palette starts unattached, so setPaletteEntries does not report a lost primary until
    // attachPalette has run.
    display.paletteAttached = false;
    std::memcpy(display.paletteRgb, rgb, sizeof display.paletteRgb);
    return true;
}

SurfaceResult attachPalette() {
    if (!display.palette || !display.primary.exists) return SurfaceResult::Failed;
    if (display.primary.lost) return SurfaceResult::Lost;
    display.paletteAttached = true;
    return SurfaceResult::Ok;
}

SurfaceResult setPaletteEntries(uint32_t first, uint32_t count, const uint8_t* rgb) {
    if (!display.palette) return SurfaceResult::Failed;
    if (display.paletteAttached && display.primary.lost) return SurfaceResult::Lost;
    // The new colours reach the screen with the next frame shown, as the palette is handed over
    // with each one.
    std::memcpy(display.paletteRgb + 3 * first, rgb, 3 * clampCount(first, count));
    return SurfaceResult::Ok;
}

SurfaceResult lockSurface(DisplaySurface surface, uint8_t** bits, uint32_t* pitch) {
    Surface& s = *surfaceOf(surface);
    // A lock is exclusive: a second one fails until unlockSurface. As this test comes before the
    // one for loss, a surface lost while locked reports Failed first and Lost only once unlocked.
    if (!s.exists || s.pixels.empty() || s.locked || !allowed(DisplayStep::Lock)) return SurfaceResult::Failed;
    if (s.lost) return SurfaceResult::Lost;
    s.locked = true;
    *bits = s.pixels.data();
    *pitch = s.pitch;
    return SurfaceResult::Ok;
}

void unlockSurface(DisplaySurface surface) { surfaceOf(surface)->locked = false; }

SurfaceResult restoreSurface(DisplaySurface surface) {
    Surface& s = *surfaceOf(surface);
    if (!s.exists) return SurfaceResult::Failed;
    // After a mode change the primary must be restored first; that clears wrongMode, and the back
    // surface can then follow.
    if (surface == DisplaySurface::Back && display.wrongMode) return SurfaceResult::WrongMode;
    auto bringBack = [](Surface& t) {
        // A surface that was not lost keeps its picture, so calling this twice for the same one in
        // a flip chain does no harm.
        if (!t.lost) return;
        t.lost = false;
        std::fill(t.pixels.begin(), t.pixels.end(), 0);
    };
    bringBack(s);
    if (surface == DisplaySurface::Primary) display.wrongMode = false;
    // A flip chain is one surface: its primary and back buffer come back together.
    if (display.flipChain) {
        bringBack(display.primary);
        bringBack(display.back);
    }
    return SurfaceResult::Ok;
}

// right and bottom are exclusive, and the rectangle is clipped to the surface: at width 640, left
// -10 and right 700 fill columns 0 to 639. value is a raw palette index or 16-bit pixel, not a
// colour to convert.
SurfaceResult colourFill(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t value) {
    Surface& s = display.back;
    if (!s.exists || s.pixels.empty() || s.locked) return SurfaceResult::Failed;
    if (s.lost) return SurfaceResult::Lost;
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    if (right > static_cast<int32_t>(s.width)) right = static_cast<int32_t>(s.width);
    if (bottom > static_cast<int32_t>(s.height)) bottom = static_cast<int32_t>(s.height);
    for (int32_t y = top; y < bottom; ++y) {
        uint8_t* row = s.pixels.data() + static_cast<size_t>(y) * s.pitch;
        for (int32_t x = left; x < right; ++x) {
            if (s.bitsPerPixel == 8) {
                row[x] = static_cast<uint8_t>(value);
            } else {
                uint16_t v = static_cast<uint16_t>(value);
                std::memcpy(row + 2 * x, &v, 2);
            }
        }
    }
    return SurfaceResult::Ok;
}

bool flipChainShows() { return display.flipChain && display.primary.exists && !display.primary.lost; }

// Nothing is exchanged: the back surface is shown directly and keeps its pixels for the next
// drawing.
void flipPrimary() {
    if (flipChainShows()) show(display.back, display.paletteRgb);
}

// Shows the caller's pixels as if they were the back surface's, so they must have its width,
// height and format; only the pitch may differ.
void flipPrimaryFrom(const uint8_t* pixels, uint32_t pitch) {
    const Surface& b = display.back;
    if (!flipChainShows() || !b.exists) return;
    backend::showFrame(FrameView{pixels, pitch, b.width, b.height, b.bitsPerPixel, b.rgb565, display.paletteRgb});
}

// Needs neither primary nor clipper, since the bitmap goes to the backend on its own.
void showFrameBitmap() {
    if (display.bitmap.exists) show(display.bitmap, display.bitmapColours);
}

void blitBackSurface() {
    // The windowed counterpart of a flip: nothing appears until attachClipper has succeeded.
    if (display.clipperAttached && display.primary.exists && !display.primary.lost) show(display.back, display.paletteRgb);
}

void releaseDisplayObject(DisplayObject object) {
    switch (object) {
        case DisplayObject::Device:
            // Closes the video only for an open device, so a second release does not close it
            // again.
            if (display.device) backend::closeVideo();
            display.device = false;
            display.levelSet = false;
            // A later flip chain must set its mode again.
            display.modeBits = 0;
            break;
        case DisplayObject::Primary:
            // The clipper and palette themselves survive and can be attached to a new primary.
            display.primary.release();
            display.flipChain = false;
            display.clipperAttached = false;
            display.paletteAttached = false;
            break;
        case DisplayObject::Back:
            display.back.release();
            // The mark belonged to the released surface; a new one is created in the current
            // state.
            display.wrongMode = false;
            break;
        case DisplayObject::Clipper:
            display.clipper = display.clipperWindow = display.clipperAttached = false;
            break;
        case DisplayObject::Palette:
            display.palette = display.paletteAttached = false;
            break;
        case DisplayObject::FrameBitmap:
            display.bitmap.release();
            break;
    }
}

}  // namespace platform
