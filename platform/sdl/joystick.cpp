// The pads as the Windows joystick query reads a game pad: A, B, X, Y, the left and right
// shoulders, Back, Start and the two stick buttons are buttons 1 to 10; X and Y the left
// stick, Z the triggers against each other, R and U the right stick, the pad's arrows the
// point of view.
#include <iterator>

#include "platform/platform.h"
#include "platform/sdl/sdl_internal.h"

namespace platform {

namespace {

constexpr uint32_t Centred = 65535;

constexpr SDL_GameControllerButton buttonOrder[] = {
    SDL_CONTROLLER_BUTTON_A,           SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,           SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,        SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,   SDL_CONTROLLER_BUTTON_RIGHTSTICK,
};

// SDL's signed axis range onto 0..65535.
uint32_t axis(SDL_GameController* pad, SDL_GameControllerAxis a) {
    return static_cast<uint32_t>(SDL_GameControllerGetAxis(pad, a) + 32768);
}

// The left trigger pulls Z up from the middle, the right one down.
uint32_t triggers(SDL_GameController* pad) {
    const int32_t left = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    const int32_t right = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    return static_cast<uint32_t>(32768 + left - right);
}

uint32_t pointOfView(SDL_GameController* pad) {
    auto held = [pad](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(pad, b) != 0; };
    const int x = held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) - held(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    const int y = held(SDL_CONTROLLER_BUTTON_DPAD_DOWN) - held(SDL_CONTROLLER_BUTTON_DPAD_UP);
    constexpr uint32_t angles[3][3] = {{31500, 0, 4500}, {27000, Centred, 9000}, {22500, 18000, 13500}};
    return angles[y + 1][x + 1];
}

}  // namespace

bool readJoystickPosition(uint32_t n, JoystickPosition* p) {
    SDL_GameControllerUpdate();
    SDL_GameController* pad = sdl::padAt(n);
    if (!pad) return false;
    p->x = axis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    p->y = axis(pad, SDL_CONTROLLER_AXIS_LEFTY);
    p->z = triggers(pad);
    p->r = axis(pad, SDL_CONTROLLER_AXIS_RIGHTY);
    p->u = axis(pad, SDL_CONTROLLER_AXIS_RIGHTX);
    p->v = Centred / 2;
    p->buttons = 0;
    for (uint32_t b = 0; b < std::size(buttonOrder); ++b)
        if (SDL_GameControllerGetButton(pad, buttonOrder[b])) p->buttons |= 1u << b;
    p->pointOfView = pointOfView(pad);
    return true;
}

}  // namespace platform
