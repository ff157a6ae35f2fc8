// The real millisecond clock.
#include <SDL.h>

#include "platform/platform.h"

namespace platform {

uint32_t milliseconds() { return SDL_GetTicks(); }
void sleepMilliseconds(uint32_t ms) { SDL_Delay(ms); }
bool clockIsVirtual() { return false; }

}  // namespace platform
