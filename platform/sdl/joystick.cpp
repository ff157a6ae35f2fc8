// Joystick readings in the form of the Windows joystick query.
#include "platform/platform.h"
#include "platform/sdl/sdl_internal.h"

namespace platform {

namespace {

constexpr uint32_t MaxJoysticks = 16;
constexpr uint32_t Centred = 65535;
SDL_Joystick* opened[MaxJoysticks];

// SDL's signed axis range onto 0..65535.
uint32_t axis(SDL_Joystick* j, int n) {
    if (n >= SDL_JoystickNumAxes(j)) return Centred / 2;
    return static_cast<uint32_t>(SDL_JoystickGetAxis(j, n) + 32768);
}

uint32_t pointOfView(SDL_Joystick* j) {
    if (SDL_JoystickNumHats(j) < 1) return Centred;
    switch (SDL_JoystickGetHat(j, 0)) {
        case SDL_HAT_UP: return 0;
        case SDL_HAT_RIGHTUP: return 4500;
        case SDL_HAT_RIGHT: return 9000;
        case SDL_HAT_RIGHTDOWN: return 13500;
        case SDL_HAT_DOWN: return 18000;
        case SDL_HAT_LEFTDOWN: return 22500;
        case SDL_HAT_LEFT: return 27000;
        case SDL_HAT_LEFTUP: return 31500;
        default: return Centred;
    }
}

}  // namespace

bool readJoystickPosition(uint32_t n, JoystickPosition* p) {
    if (n >= MaxJoysticks) return false;
    if (!SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return false;
    SDL_JoystickUpdate();
    if (opened[n] && !SDL_JoystickGetAttached(opened[n])) {
        SDL_JoystickClose(opened[n]);
        opened[n] = nullptr;
    }
    int index = static_cast<int>(n);
    if (!opened[n] && index < SDL_NumJoysticks()) opened[n] = SDL_JoystickOpen(index);
    SDL_Joystick* j = opened[n];
    if (!j) return false;
    p->x = axis(j, 0);
    p->y = axis(j, 1);
    p->z = axis(j, 2);
    p->r = axis(j, 3);
    p->u = axis(j, 4);
    p->v = axis(j, 5);
    p->buttons = 0;
    int count = SDL_JoystickNumButtons(j);
    for (int b = 0; b < count && b < 32; ++b)
        if (SDL_JoystickGetButton(j, b)) p->buttons |= 1u << b;
    p->pointOfView = pointOfView(j);
    return true;
}

}  // namespace platform
