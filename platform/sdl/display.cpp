// The SDL display: the frame goes to a streaming texture and is scaled into the window
// with its aspect kept, by whole steps when they fit, letterboxed; full screen covers the
// desktop without changing the video mode.
#include "platform/platform.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/software/display_backend.h"
#include "platform/software/frame_conversion.h"

namespace platform {

namespace {

SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
int textureWidth = 0, textureHeight = 0;
// Size of the last frame shown, for mapping window positions to frame pixels.
int frameWidth = 640, frameHeight = 480;

void destroyTexture() {
    if (texture) SDL_DestroyTexture(texture);
    texture = nullptr;
    textureWidth = textureHeight = 0;
}

bool ensureTexture(int width, int height) {
    if (texture && textureWidth == width && textureHeight == height) return true;
    destroyTexture();
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture) return false;
    textureWidth = width;
    textureHeight = height;
    return true;
}

// Thickness of the window frame on each side (all 0 for a bare window).
void borders(int* top, int* left, int* bottom, int* right) {
    *top = *left = *bottom = *right = 0;
    SDL_Window* w = sdl::sdlWindow();
    if (w && !(SDL_GetWindowFlags(w) & SDL_WINDOW_BORDERLESS)) SDL_GetWindowBordersSize(w, top, left, bottom, right);
}

}  // namespace

bool sdl::windowToFrame(int windowX, int windowY, int* frameX, int* frameY) {
    SDL_Window* w = sdlWindow();
    if (!w || !renderer) {
        *frameX = windowX;
        *frameY = windowY;
        return windowX >= 0 && windowY >= 0 && windowX < frameWidth && windowY < frameHeight;
    }
    int ww, wh, ow, oh;
    SDL_GetWindowSize(w, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    // Window coordinates to output pixels (they differ on high-density screens).
    int64_t px = ww > 0 ? static_cast<int64_t>(windowX) * ow / ww : windowX;
    int64_t py = wh > 0 ? static_cast<int64_t>(windowY) * oh / wh : windowY;
    SDL_Rect v = frameViewport(ow, oh, frameWidth, frameHeight);
    if (v.w <= 0 || v.h <= 0) return false;
    int64_t fx = px - v.x, fy = py - v.y;
    // Floor division, so that the letterbox left of and above the frame maps below 0.
    fx = (fx * frameWidth - (fx < 0 ? v.w - 1 : 0)) / v.w;
    fy = (fy * frameHeight - (fy < 0 ? v.h - 1 : 0)) / v.h;
    *frameX = static_cast<int>(fx);
    *frameY = static_cast<int>(fy);
    return fx >= 0 && fy >= 0 && fx < frameWidth && fy < frameHeight;
}

namespace backend {

bool displayStepSucceeds(DisplayStep) { return true; }
bool displayModeAvailable(uint32_t, uint32_t, uint32_t) { return true; }
bool fullScreenIs565() { return true; }

void coverDesktop(bool fullScreen) {
    SDL_Window* w = sdl::sdlWindow();
    if (!w) return;
    if (fullScreen) {
        // Without a window manager nothing else moves the window onto the desktop's origin.
        SDL_Rect desktop;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(w), &desktop) == 0) SDL_SetWindowPosition(w, desktop.x, desktop.y);
    }
    SDL_SetWindowFullscreen(w, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool openVideo() {
    if (renderer) return true;
    SDL_Window* w = sdl::sdlWindow();
    if (!w) return false;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    renderer = SDL_CreateRenderer(w, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    return renderer != nullptr;
}

void closeVideo() {
    destroyTexture();
    if (renderer) SDL_DestroyRenderer(renderer);
    renderer = nullptr;
}

void showFrame(const FrameView& frame) {
    if (!renderer || !ensureTexture(static_cast<int>(frame.width), static_cast<int>(frame.height))) return;
    frameWidth = static_cast<int>(frame.width);
    frameHeight = static_cast<int>(frame.height);
    void* pixels;
    int pitch;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
    for (uint32_t y = 0; y < frame.height; ++y)
        frameRowToXrgb(frame, y, reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch));
    SDL_UnlockTexture(texture);
    int ow, oh;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    SDL_Rect v = sdl::frameViewport(ow, oh, frameWidth, frameHeight);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &v);
    SDL_RenderPresent(renderer);
}

}  // namespace backend

WindowRect windowRect() {
    int x = 0, y = 0, w = 0, h = 0, top, left, bottom, right;
    if (SDL_Window* win = sdl::sdlWindow()) {
        SDL_GetWindowPosition(win, &x, &y);
        SDL_GetWindowSize(win, &w, &h);
    }
    borders(&top, &left, &bottom, &right);
    return WindowRect{x - left, y - top, x + w + right, y + h + bottom};
}

void setWindowFramed(bool framed) {
    if (SDL_Window* w = sdl::sdlWindow()) {
        SDL_SetWindowBordered(w, framed ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowResizable(w, framed ? SDL_TRUE : SDL_FALSE);
    }
}

void setWindowClientSize(uint32_t width, uint32_t height) {
    if (SDL_Window* w = sdl::sdlWindow()) SDL_SetWindowSize(w, static_cast<int>(width), static_cast<int>(height));
}

void outerWindowSize(uint32_t width, uint32_t height, uint32_t* outerWidth, uint32_t* outerHeight) {
    int top, left, bottom, right;
    borders(&top, &left, &bottom, &right);
    *outerWidth = width + static_cast<uint32_t>(left + right);
    *outerHeight = height + static_cast<uint32_t>(top + bottom);
}

void setWindowPosition(int32_t left, int32_t top) {
    int bt, bl, bb, br;
    borders(&bt, &bl, &bb, &br);
    if (SDL_Window* w = sdl::sdlWindow()) SDL_SetWindowPosition(w, left + bl, top + bt);
}

WindowRect workArea() {
    SDL_Rect r{0, 0, 640, 480};
    SDL_Window* w = sdl::sdlWindow();
    int index = w ? SDL_GetWindowDisplayIndex(w) : 0;
    if (SDL_GetDisplayUsableBounds(index < 0 ? 0 : index, &r) != 0) SDL_GetDisplayBounds(0, &r);
    return WindowRect{r.x, r.y, r.x + r.w, r.y + r.h};
}

void clientOrigin(int32_t* x, int32_t* y) {
    int cx = 0, cy = 0;
    if (SDL_Window* w = sdl::sdlWindow()) SDL_GetWindowPosition(w, &cx, &cy);
    *x = cx;
    *y = cy;
}

}  // namespace platform
