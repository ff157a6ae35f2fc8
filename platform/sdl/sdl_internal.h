// What the parts of the SDL backend share with each other.
#pragma once
#include <SDL.h>

namespace platform::sdl {

// The game's one window (null before createWindow).
SDL_Window* sdlWindow();

// Event translation into window messages, one function per kind of event.
void translateKeyEvent(const SDL_Event& event);
void translateMouseEvent(const SDL_Event& event);

}  // namespace platform::sdl
