// Showing frames in the SDL window: through the accelerated renderer where one draws in
// hardware, else straight into the window's own buffer. Each frame is scaled into the
// drawable as it is at that moment, and shown again at the new scale whenever the drawable
// changes size or is uncovered, so the picture never waits for the game to paint.
#include "platform/platform.h"
#include "platform/portable/frame_pacing.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/software/display_backend.h"
#include "platform/software/kept_frame.h"

namespace platform {

namespace {

const sdl::FramePresenter* presenter = nullptr;
// The last frame as it was shown: the drawing target it came from holds the next one soon.
KeptFrame shown;
bool frameTaken = false;
// Size of the last frame shown, for mapping window positions to frame pixels.
int frameWidth = 640, frameHeight = 480;

int refreshRate() {
    SDL_DisplayMode mode;
    SDL_Window* w = sdl::sdlWindow();
    int index = w ? SDL_GetWindowDisplayIndex(w) : 0;
    return SDL_GetCurrentDisplayMode(index < 0 ? 0 : index, &mode) == 0 ? mode.refresh_rate : 0;
}

// Where the frame goes in the drawable as it is now (size changes that reached us count).
SDL_Rect currentViewport() {
    SDL_PumpEvents();
    int ow = 0, oh = 0;
    if (!sdl::drawableSize(&ow, &oh)) return SDL_Rect{0, 0, 0, 0};
    return sdl::frameViewport(ow, oh, frameWidth, frameHeight);
}

}  // namespace

bool sdl::drawableSize(int* width, int* height) {
    if (presenter) return presenter->drawableSize(width, height);
    SDL_Window* w = sdlWindow();
    if (!w) return false;
    SDL_GetWindowSizeInPixels(w, width, height);
    return true;
}

bool sdl::windowToFrame(int windowX, int windowY, int* frameX, int* frameY) {
    SDL_Window* w = sdlWindow();
    int ow, oh;
    if (!w || !presenter || !drawableSize(&ow, &oh)) {
        *frameX = windowX;
        *frameY = windowY;
        return windowX >= 0 && windowY >= 0 && windowX < frameWidth && windowY < frameHeight;
    }
    int ww, wh;
    SDL_GetWindowSize(w, &ww, &wh);
    // Window coordinates to drawable pixels (they differ on high-density screens).
    int64_t px = ww > 0 ? static_cast<int64_t>(windowX) * ow / ww : windowX;
    int64_t py = wh > 0 ? static_cast<int64_t>(windowY) * oh / wh : windowY;
    return outputToFrame(platform::frameViewport(ow, oh, frameWidth, frameHeight), frameWidth, frameHeight, static_cast<int>(px),
                         static_cast<int>(py), frameX, frameY);
}

void sdl::showFrameAgain() {
    if (presenter && frameTaken) presenter->show(currentViewport(), true);
}

const FrameView* sdl::lastShownFrame() { return shown.empty() ? nullptr : &shown.view(); }

namespace backend {

bool openVideo() {
    if (presenter) return true;
    SDL_Window* w = sdl::sdlWindow();
    if (!w) return false;
    presenter = sdl::openRendererPresenter(w);
    if (!presenter) presenter = sdl::openSurfacePresenter(w);
    return presenter != nullptr;
}

void closeVideo() {
    if (presenter) presenter->close();
    presenter = nullptr;
    frameTaken = false;
}

void showFrame(const FrameView& frame) {
    if (!presenter) return;
    frameWidth = static_cast<int>(frame.width);
    frameHeight = static_cast<int>(frame.height);
    shown.keep(frame);
    frameTaken = presenter->take(shown.view());
    if (!frameTaken) return;
    presenter->show(currentViewport(), false);
    paceToDisplay(refreshRate());
}

}  // namespace backend
}  // namespace platform
