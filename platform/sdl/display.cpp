// The SDL display's window: its place, size and frame; full screen covers the desktop
// without changing the video mode. The frames themselves are shown by the presenter.
#include "platform/platform.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/software/display_backend.h"

namespace platform {

namespace {

// The client area the display last asked the window for, taken again when the window leaves
// full screen: the desktop-sized window would otherwise stay, where no window manager
// gives the old size back.
SDL_Rect windowed{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 0, 0};

// Thickness of the window frame on each side (all 0 for a bare window).
void borders(int* top, int* left, int* bottom, int* right) {
    *top = *left = *bottom = *right = 0;
    SDL_Window* w = sdl::sdlWindow();
    if (w && !(SDL_GetWindowFlags(w) & SDL_WINDOW_BORDERLESS)) SDL_GetWindowBordersSize(w, top, left, bottom, right);
}

}  // namespace

namespace backend {

void coverDesktop(bool fullScreen) {
    SDL_Window* w = sdl::sdlWindow();
    if (!w) return;
    if (fullScreen) {
        // The window takes the desktop's place and size itself before it asks for full
        // screen: without a window manager nothing else would, and the picture would be
        // scaled for a size the window does not have.
        SDL_Rect desktop;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(w), &desktop) == 0) {
            SDL_SetWindowPosition(w, desktop.x, desktop.y);
            SDL_SetWindowSize(w, desktop.w, desktop.h);
        }
    }
    SDL_SetWindowFullscreen(w, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen && windowed.w > 0) {
        SDL_SetWindowSize(w, windowed.w, windowed.h);
        SDL_SetWindowPosition(w, windowed.x, windowed.y);
    }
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
    windowed.w = static_cast<int>(width);
    windowed.h = static_cast<int>(height);
    if (SDL_Window* w = sdl::sdlWindow()) SDL_SetWindowSize(w, windowed.w, windowed.h);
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
    windowed.x = left + bl;
    windowed.y = top + bt;
    if (SDL_Window* w = sdl::sdlWindow()) SDL_SetWindowPosition(w, windowed.x, windowed.y);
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
