// Game pads through SDL's game controllers: plugged in and out while the game runs, and
// played as pad_mapping.h tells, while the window is in the foreground.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/gamepad.h"
#include "platform/platform.h"
#include "platform/sdl/pad_mapping.h"
#include "platform/sdl/sdl_internal.h"

namespace platform {

namespace {

// Holds open controllers, each closed by closePad when it is unplugged. Removing one moves the
// later pads down, so the numbers taken by padAt can shift.
std::vector<SDL_GameController*> pads;  // in the order they came
PadBindings padBindings = nullptr;
PadMapping mapping;
Uint32 lastUpdate = 0;

int32_t axis(SDL_GameController* pad, SDL_GameControllerAxis a) { return SDL_GameControllerGetAxis(pad, a); }

// Every pad at once: buttons held on any, each axis as far as any pushes it.
PadReading readingOfPads() {
    PadReading r;
    // Keeps the value with the larger magnitude and its sign: 12000 followed by -20000 gives
    // -20000. On a tie the earlier pad wins.
    auto further = [](int32_t& kept, int32_t value) {
        if (std::abs(value) > std::abs(kept)) kept = value;
    };
    for (SDL_GameController* pad : pads) {
        further(r.leftX, axis(pad, SDL_CONTROLLER_AXIS_LEFTX));
        further(r.leftY, axis(pad, SDL_CONTROLLER_AXIS_LEFTY));
        further(r.rightX, axis(pad, SDL_CONTROLLER_AXIS_RIGHTX));
        further(r.rightY, axis(pad, SDL_CONTROLLER_AXIS_RIGHTY));
        further(r.leftTrigger, axis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
        further(r.rightTrigger, axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
        // Button numbers are cast straight to SDL's enum, so PadA to PadRight must keep SDL's
        // numbering. The same number is the bit position in the mask.
        for (uint32_t b = PadA; b <= PadRight; ++b)
            if (SDL_GameControllerGetButton(pad, static_cast<SDL_GameControllerButton>(b))) r.buttons |= 1u << b;
    }
    return r;
}

// Replays the events in the order given, through the pointer, mouse button and key functions of
// the SDL layer. A zero mouseButton marks a key event.
void play(const std::vector<PadEvent>& events) {
    for (const PadEvent& e : events) {
        if (e.kind == PadEvent::Kind::Move) {
            sdl::movePointerBy(e.dx, e.dy);
            continue;
        }
        const bool down = e.kind == PadEvent::Kind::Press;
        if (e.press.mouseButton)
            sdl::pressMouseButton(e.press.mouseButton, down);
        else
            sdl::pressKey(e.press.scanCode, e.press.extended, down);
    }
}

void openPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A pad that is already open is not added again, otherwise one device would fill two places in
    // the list. Instance ids are compared because device indexes change as pads come and go.
    for (SDL_GameController* pad : pads)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id) return;
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) pads.push_back(pad);
}

void closePad(SDL_JoystickID id) {
    for (auto p = pads.begin(); p != pads.end(); ++p) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*p)) != id) continue;
        SDL_GameControllerClose(*p);
        pads.erase(p);
        // erase invalidates the iterator, so the loop must not go on after it.
        return;
    }
}

}  // namespace

void bindPadActions(PadBindings bindings) { padBindings = bindings; }

// SDL puts different numbers in the same field: a device index when a pad is added, an instance id
// when one is removed. That is why openPad looks the id up and closePad uses it directly.
void sdl::translatePadEvent(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) openPad(event.cdevice.which);
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) closePad(event.cdevice.which);
}

void sdl::updatePads() {
    const Uint32 now = SDL_GetTicks();
    // Unsigned subtraction stays right when the tick counter wraps.
    const Uint32 elapsed = now - lastUpdate;
    // Stored before the early return, so time spent in the background is not counted as one long
    // step on return.
    lastUpdate = now;
    if (pads.empty() || !isForegroundWindow()) {
        // Lets go of what the pads were holding, so a key does not stay down after the last pad is
        // unplugged or the window loses the foreground.
        play(mapping.releaseAll());
        return;
    }
    play(mapping.update(readingOfPads(), elapsed, padBindings));
}

SDL_GameController* sdl::padAt(uint32_t n) { return n < pads.size() ? pads[n] : nullptr; }

}  // namespace platform
