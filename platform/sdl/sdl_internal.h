// What the parts of the SDL backend share with each other.
#pragma once
#include <SDL.h>

namespace platform::sdl {

// The game's one window (null before createWindow).
SDL_Window* sdlWindow();

// Event translation into window messages, one function per kind of event.
void translateKeyEvent(const SDL_Event& event);
void translateMouseEvent(const SDL_Event& event);

// ---------------------------------------------------------------- display

// Where a frame of width x height goes in an output of that many pixels: the aspect
// kept, scaled by whole steps when one fits, else shrunk; centred, with bars around.
SDL_Rect frameViewport(int outputWidth, int outputHeight, int width, int height);
// Maps a window position (SDL window coordinates) to a pixel of the shown frame under the
// current scale; false when the position lies outside the frame (the result is still the
// frame pixel it would be, for clamping).
bool windowToFrame(int windowX, int windowY, int* frameX, int* frameY);

}  // namespace platform::sdl
