#include "graphics/display.h"

#include <cstring>

#include "core/errors.h"
#include "core/memory.h"
#include "files/resource_file.h"
#include "graphics/blitters.h"
#include "platform/platform.h"

uint32_t pixelDepth = 0;
uint8_t* frameBase = nullptr;
uint32_t framePitch = 0;
uint32_t rowOffsets[MaxFrameRows];
Rect clipRect = {0, 0, 0, 0};
uint8_t screenPalette[768];
uint32_t displayWidth = 0;
uint32_t displayHeight = 0;

namespace {

using platform::DisplayObject;
using platform::DisplaySurface;
using platform::SurfaceResult;

struct DisplayState {
    bool fullScreen;
    bool device, primary, back, clipper, palette, bitmap;
    uint8_t* frameBuffer;  // the frame bitmap's bits, or a block of our own, or null
    void* frameBufferBlock;  // our own block, which frameBuffer lies in
    uint32_t frameBufferPitch;
    bool locked;
    int32_t originX, originY;
    int32_t savedLeft, savedTop;
    bool saved;
};

DisplayState state;

constexpr uintptr_t CacheLine = 64;

// Points drawing at base, whose rows lie pitch bytes apart.
void drawInto(uint8_t* base, uint32_t pitch) {
    frameBase = base;
    framePitch = pitch;
    if (rowOffsets[1] == framePitch) return;
    for (uint32_t y = 0; y < displayHeight; ++y) rowOffsets[y] = y * framePitch;
}

// Locks the back surface, restoring it once when it was lost: after a mode change only
// restoring the primary brings it back.
SurfaceResult lockBackSurface(uint8_t** bits, uint32_t* pitch) {
    SurfaceResult r = platform::lockSurface(DisplaySurface::Back, bits, pitch);
    if (r != SurfaceResult::Lost) return r;
    SurfaceResult restored = platform::restoreSurface(DisplaySurface::Back);
    if (restored == SurfaceResult::WrongMode) restored = platform::restoreSurface(DisplaySurface::Primary);
    return restored == SurfaceResult::Ok ? platform::lockSurface(DisplaySurface::Back, bits, pitch) : restored;
}

void lockBackSurfaceForDrawing() {
    if (state.locked) return;
    uint8_t* bits = nullptr;
    uint32_t pitch = 0;
    if (lockBackSurface(&bits, &pitch) != SurfaceResult::Ok) {
        frameBase = nullptr;
        reportError("Can't lock the buffer bits!\n");
        return;
    }
    state.locked = true;
    drawInto(bits, pitch);
}

// Closes what the failed open made and reports why; openDisplay's result for a failure.
int failOpen(const char* message) {
    closeDisplay();
    reportError("%s", message);
    return 1;
}

void placeWindow(bool fullScreen) {
    if (fullScreen) {
        platform::setWindowFramed(false);
        return;
    }
    platform::setWindowFramed(true);
    platform::setWindowClientSize(displayWidth, displayHeight);
    platform::WindowRect area = platform::workArea();
    platform::WindowRect now = platform::windowRect();
    int32_t left = state.saved ? state.savedLeft : now.left;
    int32_t top = state.saved ? state.savedTop : now.top;
    platform::setWindowPosition(left < area.left ? area.left : left, top < area.top ? area.top : top);
}

// A 16-bit frame bitmap is 5-5-5 when its brightest 5-5-5 value reads back as white.
uint32_t frameBitmapDepth(uint8_t* bits) {
    const uint16_t brightest = 0x7FFF;
    std::memcpy(bits, &brightest, 2);
    return (platform::getFrameBitmapPixel(0, 0) & 0xFFFFFF) == 0xFFFFFF ? 15 : 16;
}

// Full-screen 16-bit surfaces tell their layout by how they store pure green.
uint32_t surfaceDepth() {
    DisplaySurface surface = DisplaySurface::Back;
    if (!platform::setSurfacePixel(surface, 0, 0, 0x00FF00)) {
        surface = DisplaySurface::Primary;
        if (!platform::setSurfacePixel(surface, 0, 0, 0x00FF00)) return 16;
    }
    uint8_t* bits;
    uint32_t pitch;
    if (platform::lockSurface(surface, &bits, &pitch) != SurfaceResult::Ok) return 16;
    uint16_t first;
    std::memcpy(&first, bits, 2);
    platform::unlockSurface(surface);
    return (first & 0x07E0) == 0x07E0 ? 16 : 15;
}

// Windowed: the clipper and the frame bitmap. Sets the depth obtained; 0 on success, 1
// after a reported failure.
int openWindowedParts(uint32_t modeDepth, uint32_t* obtained) {
    if (!platform::createClipper()) return failOpen("Couldn't create clipper\n");
    state.clipper = true;
    if (!platform::setClipperWindow()) return failOpen("Couldn't set clipper hwnd\n");
    if (!platform::attachClipper()) return failOpen("Couldn't set clipper for frontbuffer\n");
    *obtained = modeDepth;
    auto* bits = static_cast<uint8_t*>(platform::createFrameBitmap(displayWidth, displayHeight, modeDepth, screenPalette));
    // Without a bitmap the window shows the back surface instead.
    if (!bits) return 0;
    state.bitmap = true;
    state.frameBuffer = bits;
    state.frameBufferPitch = modeDepth / 8 * displayWidth;
    if (modeDepth == 16) *obtained = frameBitmapDepth(bits);
    return 0;
}

// 8 bits: entries 0 and 255 are black and white, and the palette goes to the primary.
// 0 on success, 1 after a reported failure.
int openPalette() {
    screenPalette[0] = screenPalette[1] = screenPalette[2] = 0;
    screenPalette[765] = screenPalette[766] = screenPalette[767] = 255;
    if (!platform::createPalette(screenPalette)) return failOpen("Couldn't create the palette\n");
    state.palette = true;
    if (platform::attachPalette() == SurfaceResult::Lost) {
        platform::restoreSurface(DisplaySurface::Primary);
        platform::attachPalette();
    }
    if (state.bitmap) platform::setFrameBitmapColours(0, 256, screenPalette);
    return 0;
}

void allocateFrameBuffer(uint32_t modeDepth) {
    uint32_t pitch = (modeDepth + 7) / 8 * displayWidth;
    // Without the block drawing simply goes into the back surface.
    state.frameBufferBlock = allocPointer(pitch * displayHeight + CacheLine - 1);
    if (!state.frameBufferBlock) return;
    // The frame starts on a cache line, as the surfaces do, so that its rows copy whole.
    auto start = reinterpret_cast<uintptr_t>(state.frameBufferBlock);
    state.frameBuffer = static_cast<uint8_t*>(state.frameBufferBlock) + ((CacheLine - start % CacheLine) % CacheLine);
    state.frameBufferPitch = pitch;
}

}  // namespace

int openDisplay(uint32_t width, uint32_t height, uint32_t depth, uint32_t flags) {
    uint32_t modeDepth = depth == 15 ? 16 : depth;
    if (!state.fullScreen) {
        platform::WindowRect r = platform::windowRect();
        state.savedLeft = r.left;
        state.savedTop = r.top;
        state.saved = true;
    }
    closeDisplay();
    if ((modeDepth != 8 && modeDepth != 16) || width == 0 || height == 0 || height > MaxFrameRows) {
        reportError("No %ux%u frame of %u bits\n", width, height, depth);
        return 1;
    }
    displayWidth = width;
    displayHeight = height;
    // A new size rebuilds the whole row table at the first lock, even at an equal pitch.
    rowOffsets[1] = 0xFFFFFFFF;
    clipRect = Rect{0, 0, static_cast<int32_t>(width), static_cast<int32_t>(height)};
    bool fullScreen = (flags & FullScreen) != 0;
    state.fullScreen = fullScreen;
    placeWindow(fullScreen);

    if (!platform::createDisplayDevice()) {
        reportError("Couldn't create the direct draw buffer\n");
        return 1;
    }
    state.device = true;
    if (!platform::setCooperativeLevel(fullScreen)) {
        reportError("Couldn't set direct draw cooperative level\n");
        return 1;
    }
    if (fullScreen && !platform::setDisplayMode(width, height, modeDepth)) return failOpen("Couldn't set direct draw display mode\n");
    if (!platform::createPrimarySurface(fullScreen)) return failOpen("Couldn't create the frontbuffer surface\n");
    state.primary = true;
    uint32_t obtained = modeDepth;
    if (fullScreen) {
        if (!platform::getAttachedBackSurface()) return failOpen("Couldn't get attached surface on the front buffer\n");
        state.back = true;
    } else {
        if (!platform::createOffscreenSurface(width, height, modeDepth)) return failOpen("Couldn't create the backbuffer for window\n");
        state.back = true;
        if (openWindowedParts(modeDepth, &obtained) != 0) return 1;
    }
    if (modeDepth == 8 && openPalette() != 0) return 1;

    uint8_t* bits;
    uint32_t pitch;
    if (lockBackSurface(&bits, &pitch) != SurfaceResult::Ok) return failOpen("I could not lock the backbuffer!\n");
    platform::unlockSurface(DisplaySurface::Back);

    if (!state.frameBuffer && (flags & SystemFrameBuffer)) allocateFrameBuffer(modeDepth);
    if (modeDepth == 16 && !state.bitmap) obtained = surfaceDepth();

    updateClientOrigin();
    pixelDepth = obtained;
    lockFrame();
    unlockFrame();
    return 0;
}

void closeDisplay() {
    unlockFrame();
    if (state.clipper) platform::releaseDisplayObject(DisplayObject::Clipper);
    if (state.back) platform::releaseDisplayObject(DisplayObject::Back);
    if (state.palette) platform::releaseDisplayObject(DisplayObject::Palette);
    if (state.primary) platform::releaseDisplayObject(DisplayObject::Primary);
    if (state.device) platform::releaseDisplayObject(DisplayObject::Device);
    state.clipper = state.back = state.palette = state.primary = state.device = false;
    freePointer(state.frameBufferBlock);
    state.frameBufferBlock = nullptr;
    if (state.bitmap) platform::releaseDisplayObject(DisplayObject::FrameBitmap);
    state.bitmap = false;
    state.frameBuffer = nullptr;
    // Nothing may draw into released surfaces.
    frameBase = nullptr;
}

void lockFrame() {
    if (state.frameBuffer) {
        drawInto(state.frameBuffer, state.frameBufferPitch);
        return;
    }
    lockBackSurfaceForDrawing();
}

void unlockFrame() {
    if (!state.locked) return;
    platform::unlockSurface(DisplaySurface::Back);
    state.locked = false;
}

void presentFrame() {
    unlockFrame();
    if (!state.primary) return;
    if (!state.fullScreen) {
        if (state.bitmap)
            platform::showFrameBitmap();
        else
            platform::blitBackSurface();
        return;
    }
    uint8_t* buffer = state.frameBuffer;
    if (!buffer) {
        platform::flipPrimary();
        return;
    }
    // The lock restores a lost back surface; the frame then goes to the screen straight from
    // the frame buffer, as if it had been copied into the back surface first.
    uint32_t pitch = state.frameBufferPitch;
    state.frameBuffer = nullptr;
    lockBackSurfaceForDrawing();
    bool shown = frameBase != nullptr;
    unlockFrame();
    state.frameBuffer = buffer;
    // Drawing goes on into the frame buffer.
    drawInto(buffer, pitch);
    if (shown)
        platform::flipPrimaryFrom(buffer, pitch);
    else
        platform::flipPrimary();
}

void setScreenPalette(uint32_t first, uint32_t count, const uint8_t* rgb) {
    if (count == 0) return;
    if (first == 0) {
        rgb += 3;
        --count;
        first = 1;
        if (count == 0) return;
    }
    if (first >= 255) return;
    if (count > 255 - first) count = 255 - first;
    for (uint32_t i = 0; i < 3 * count; ++i) screenPalette[3 * first + i] = rgb[i];
    if (!state.palette) return;
    bool wasLocked = state.locked;
    unlockFrame();
    if (platform::setPaletteEntries(first, count, rgb) == SurfaceResult::Lost) {
        platform::restoreSurface(DisplaySurface::Primary);
        platform::setPaletteEntries(first, count, rgb);
    }
    if (state.bitmap) platform::setFrameBitmapColours(first, count, rgb);
    if (wasLocked) lockFrame();
}

void loadScreenPalette(ResourceFile* file, uint32_t id) {
    Handle h = getResource(file, id);
    if (!h) return;
    // A short resource is not a palette.
    if (handleSize(h) >= sizeof screenPalette) setScreenPalette(0, 256, deref(h));
    releaseResource(file, id);
}

void updateClientOrigin() {
    state.originX = state.originY = 0;
    if (platform::windowExists()) platform::clientOrigin(&state.originX, &state.originY);
}

bool frameIsLocked() { return state.locked; }
bool displayIsFullScreen() { return state.fullScreen; }
bool drawingIntoSurface() { return state.back && !state.frameBuffer; }
bool primarySurfaceExists() { return state.primary; }
int32_t clientOriginX() { return state.originX; }
int32_t clientOriginY() { return state.originY; }
