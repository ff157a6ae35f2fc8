// The system pointer over the SDL window: visibility, standard shapes, warping and
// confinement, all in frame pixels.
#include "platform/platform.h"
#include "platform/sdl/sdl_internal.h"

namespace platform {

namespace {

bool confined = false;

struct StandardPointer {
    uint32_t id;
    SDL_SystemCursor sdl;
};
// Windows' standard pointer identifiers that SDL has a counterpart for.
constexpr StandardPointer standardPointers[] = {
    {32512, SDL_SYSTEM_CURSOR_ARROW},    {32513, SDL_SYSTEM_CURSOR_IBEAM},
    {32514, SDL_SYSTEM_CURSOR_WAIT},     {32515, SDL_SYSTEM_CURSOR_CROSSHAIR},
    {32642, SDL_SYSTEM_CURSOR_SIZENWSE}, {32643, SDL_SYSTEM_CURSOR_SIZENESW},
    {32644, SDL_SYSTEM_CURSOR_SIZEWE},   {32645, SDL_SYSTEM_CURSOR_SIZENS},
    {32646, SDL_SYSTEM_CURSOR_SIZEALL},  {32648, SDL_SYSTEM_CURSOR_NO},
    {32649, SDL_SYSTEM_CURSOR_HAND},     {32650, SDL_SYSTEM_CURSOR_WAITARROW},
};
// Made once and kept for the life of the process.
SDL_Cursor* loaded[SDL_NUM_SYSTEM_CURSORS];

}  // namespace

SDL_Rect sdl::frameRectInWindow() {
    SDL_Window* w = sdlWindow();
    if (!w) return SDL_Rect{0, 0, FrameWidth, FrameHeight};
    int ww, wh, ow, oh;
    SDL_GetWindowSize(w, &ww, &wh);
    if (!drawableSize(&ow, &oh) || ow <= 0 || oh <= 0) return SDL_Rect{0, 0, ww, wh};
    // The viewport is in output pixels, which differ from window coordinates on
    // high-density screens.
    SDL_Rect v = frameViewport(ow, oh, FrameWidth, FrameHeight);
    return SDL_Rect{v.x * ww / ow, v.y * wh / oh, v.w * ww / ow, v.h * wh / oh};
}

void showPointer(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void warpPointer(int x, int y) {
    SDL_Window* w = sdl::sdlWindow();
    if (!w) return;
    sdl::notePointerAt(x, y);
    SDL_Rect f = sdl::frameRectInWindow();
    // The middle of the frame pixel, so that the move maps back to the same pixel.
    int wx = f.x + static_cast<int>((2 * static_cast<int64_t>(x) + 1) * f.w / (2 * sdl::FrameWidth));
    int wy = f.y + static_cast<int>((2 * static_cast<int64_t>(y) + 1) * f.h / (2 * sdl::FrameHeight));
    SDL_WarpMouseInWindow(w, wx, wy);
}

void confinePointer(bool confine) {
    confined = confine;
    sdl::refreshPointerConfinement();
}

void sdl::refreshPointerConfinement() {
    SDL_Window* w = sdlWindow();
    if (!w) return;
    SDL_Rect f = frameRectInWindow();
    SDL_SetWindowMouseRect(w, confined ? &f : nullptr);
}

bool selectStandardPointer(uint32_t id) {
    for (const StandardPointer& p : standardPointers) {
        if (p.id != id) continue;
        if (!loaded[p.sdl]) loaded[p.sdl] = SDL_CreateSystemCursor(p.sdl);
        if (!loaded[p.sdl]) return false;
        SDL_SetCursor(loaded[p.sdl]);
        return true;
    }
    return false;
}

}  // namespace platform
