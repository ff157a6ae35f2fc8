// What the parts of the SDL backend share with each other.
#pragma once
#include <SDL.h>

#include "platform/portable/frame_viewport.h"
#include "platform/software/display_backend.h"

namespace platform::sdl {

// The game's one window (null before createWindow).
SDL_Window* sdlWindow();

// ---------------------------------------------------------------- input

// Event translation into window messages, one function per kind of event. Keyboard:
// SDL_KEYDOWN, SDL_KEYUP and SDL_TEXTINPUT; mouse: SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN
// and SDL_MOUSEBUTTONUP.
void translateKeyEvent(const SDL_Event& event);
void translateMouseEvent(const SDL_Event& event);
// Game pads coming and going (SDL_CONTROLLERDEVICEADDED and SDL_CONTROLLERDEVICEREMOVED).
void translatePadEvent(const SDL_Event& event);
// What the pads' sticks and buttons did since the last call, as pointer moves, mouse
// buttons and keys; run at every drain of the event queue.
void updatePads();
// The n-th pad plugged in and still there; null when there is none.
SDL_GameController* padAt(uint32_t n);

// Input made by the game itself (a pad): a key at its place on a PC keyboard, with the
// character Return, Escape, Tab or Backspace types; a mouse button (1 to 3) at the
// pointer; the pointer moved by frame pixels (warped, so the system reports the move as
// it reports the mouse's).
void pressKey(uint8_t scanCode, bool extended, bool down);
void pressMouseButton(uint32_t button, bool down);
void movePointerBy(int dx, int dy);
// Where the pointer is now (frame pixels), as the game put it there.
void notePointerAt(int x, int y);

// The game's frame, whose pixels mouse messages and the pointer calls speak in.
constexpr int FrameWidth = 640;
constexpr int FrameHeight = 480;
// The frame's place in the window, in window coordinates.
SDL_Rect frameRectInWindow();
// Fits a confined pointer to the frame's place again; for when the window changes size.
void refreshPointerConfinement();

// ---------------------------------------------------------------- display

// Where a frame of width x height goes in an output of that many pixels (see
// platform::frameViewport), as an SDL rectangle.
inline SDL_Rect frameViewport(int outputWidth, int outputHeight, int width, int height) {
    const Viewport v = platform::frameViewport(outputWidth, outputHeight, width, height);
    return SDL_Rect{v.x, v.y, v.w, v.h};
}
// Maps a window position (SDL window coordinates) to a pixel of the shown frame under the
// current scale; false when the position lies outside the frame (the result is still the
// frame pixel it would be, for clamping).
bool windowToFrame(int windowX, int windowY, int* frameX, int* frameY);
// The two ways frames reach the window, as one record of operations.
struct FramePresenter {
    // Takes a frame to show (and to show again later): the frame stays as it is until the
    // next is taken or the presenter is closed. False when it cannot.
    bool (*take)(const platform::FrameView& frame);
    // Shows the frame taken last in the viewport with black bars around it; whole: every
    // pixel of the window, as after it was uncovered.
    void (*show)(const SDL_Rect& viewport, bool whole);
    // The pixels of the window's drawable now.
    bool (*drawableSize)(int* width, int* height);
    void (*close)();
};
// SDL's accelerated renderer; null when there is none or it draws in software.
const FramePresenter* openRendererPresenter(SDL_Window* window);
// The window's own buffer.
const FramePresenter* openSurfacePresenter(SDL_Window* window);
// The pixels of the window's drawable now, as the presenter in use sees them.
bool drawableSize(int* width, int* height);
// Shows the last frame again, scaled for the drawable as it is now (after a size change or
// when the window was uncovered); nothing before the first frame.
void showFrameAgain();
// The frame shown last, as it was; null before the first.
const platform::FrameView* lastShownFrame();

// ---------------------------------------------------------------- desktop

// Print Screen: the frame shown last as the next numbered PNG in the player's pictures
// folder, and a click from the game once it is saved.
void saveScreenshot();

}  // namespace platform::sdl
