// What the parts of the SDL backend share with each other.
#pragma once
#include <SDL.h>

namespace platform::sdl {

// The game's one window (null before createWindow).
SDL_Window* sdlWindow();

// ---------------------------------------------------------------- input

// Event translation into window messages, one function per kind of event. Keyboard:
// SDL_KEYDOWN, SDL_KEYUP and SDL_TEXTINPUT; mouse: SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN
// and SDL_MOUSEBUTTONUP.
void translateKeyEvent(const SDL_Event& event);
void translateMouseEvent(const SDL_Event& event);

// The game's frame, whose pixels mouse messages and the pointer calls speak in.
constexpr int FrameWidth = 640;
constexpr int FrameHeight = 480;
// The frame's place in the window, in window coordinates.
SDL_Rect frameRectInWindow();
// Fits a confined pointer to the frame's place again; for when the window changes size.
void refreshPointerConfinement();

// ---------------------------------------------------------------- display

// Where a frame of width x height goes in an output of that many pixels: the aspect
// kept, scaled by whole steps when one fits, else shrunk; centred, with bars around.
SDL_Rect frameViewport(int outputWidth, int outputHeight, int width, int height);
// Maps a window position (SDL window coordinates) to a pixel of the shown frame under the
// current scale; false when the position lies outside the frame (the result is still the
// frame pixel it would be, for clamping).
bool windowToFrame(int windowX, int windowY, int* frameX, int* frameY);

}  // namespace platform::sdl
