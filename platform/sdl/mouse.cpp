// Mouse events into the pointer and button messages of a window whose class asks for
// double clicks, in frame pixels whatever the window's scale.
#include <iterator>

#include "platform/platform.h"
#include "platform/sdl/sdl_internal.h"

namespace platform::sdl {

namespace {

// Key and button flags of a mouse message's first parameter.
constexpr uint32_t MkLButton = 0x01;
constexpr uint32_t MkRButton = 0x02;
constexpr uint32_t MkShift = 0x04;
constexpr uint32_t MkControl = 0x08;
constexpr uint32_t MkMButton = 0x10;

struct Button {
    uint8_t sdl;
    uint32_t flag;
    uint32_t down, up, doubleClick;
};
constexpr Button buttons[] = {
    {SDL_BUTTON_LEFT, MkLButton, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK},
    {SDL_BUTTON_RIGHT, MkRButton, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK},
    {SDL_BUTTON_MIDDLE, MkMButton, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK},
};

uint32_t buttonsDown = 0;
// The frame pixel the pointer was last seen at or sent to.
int pointerX = FrameWidth / 2, pointerY = FrameHeight / 2;

uintptr_t keyFlags() {
    SDL_Keymod mod = SDL_GetModState();
    return buttonsDown | (mod & KMOD_SHIFT ? MkShift : 0u) | (mod & KMOD_CTRL ? MkControl : 0u);
}

int clamp(int v, int limit) { return v < 0 ? 0 : v >= limit ? limit - 1 : v; }

// The frame pixel under a window position, kept inside the frame; false when the
// position is outside it.
bool framePoint(int windowX, int windowY, intptr_t* point) {
    int x, y;
    bool inside = windowToFrame(windowX, windowY, &x, &y);
    *point = pointParam(clamp(x, FrameWidth), clamp(y, FrameHeight));
    return inside;
}

// The bars around the scaled frame are the window's frame as far as the game knows:
// the system pointer shows there.
void translateMotion(const SDL_MouseMotionEvent& e) {
    intptr_t point;
    if (framePoint(e.x, e.y, &point)) {
        pointerX = static_cast<int>(point & 0xFFFF);
        pointerY = static_cast<int>(point >> 16 & 0xFFFF);
        postMessage(WM_MOUSEMOVE, keyFlags(), point);
    } else {
        postMessage(WM_NCMOUSEMOVE, 0, point);
    }
}

void postButton(const Button& b, bool down, bool doubleClick, intptr_t point) {
    if (down)
        buttonsDown |= b.flag;
    else
        buttonsDown &= ~b.flag;
    postMessage(down ? (doubleClick ? b.doubleClick : b.down) : b.up, keyFlags(), point);
}

void translateButton(const SDL_MouseButtonEvent& e) {
    for (const Button& b : buttons) {
        if (b.sdl != e.button) continue;
        intptr_t point;
        bool inside = framePoint(e.x, e.y, &point);
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            // A press outside the frame is not the game's; a release always is, so that
            // a drag ending in the bars leaves no button held.
            if (!inside) return;
            // Clicks alternate: every second click of a run is the double click.
            postButton(b, true, e.clicks % 2 == 0, point);
        } else {
            postButton(b, false, false, point);
        }
        return;
    }
}

}  // namespace

void notePointerAt(int x, int y) {
    pointerX = clamp(x, FrameWidth);
    pointerY = clamp(y, FrameHeight);
}

void movePointerBy(int dx, int dy) { warpPointer(clamp(pointerX + dx, FrameWidth), clamp(pointerY + dy, FrameHeight)); }

void pressMouseButton(uint32_t button, bool down) {
    if (button < 1 || button > std::size(buttons)) return;
    postButton(buttons[button - 1], down, false, pointParam(pointerX, pointerY));
}

void translateMouseEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: translateMotion(event.motion); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: translateButton(event.button); break;
        default: break;
    }
}

}  // namespace platform::sdl
