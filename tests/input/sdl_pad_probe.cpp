// A game pad played in the game's SDL window, with a virtual pad of SDL's own standing in for
// one plugged in: the trigger presses its binding, A is Return, the stick moves the pointer,
// the engine's joystick reader sees the pad, and pulling the pad out lets go of what it held
// and plugging it in again plays on. Each step waits, for minutes at most, for what it needs.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/gamepad.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/software/display_backend.h"

namespace {

using namespace platform;

std::vector<Message> seen;

void fail(const std::string& why) {
    std::printf("FAIL: %s\n--- messages seen (message, first parameter, second parameter):\n", why.c_str());
    for (const Message& m : seen) std::printf("%03x %u %08x\n", m.message, unsigned(m.wParam), unsigned(m.lParam));
    std::exit(1);
}

// Pumps until the condition holds; seen holds what came since the step began.
void await(const std::string& what, const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    seen.clear();
    for (;;) {
        Message m;
        while (peekMessage(&m)) seen.push_back(m);
        if (condition()) return;
        if (std::chrono::steady_clock::now() > limit) fail("waited 3 minutes for " + what);
        SDL_Delay(5);
    }
}

bool saw(uint32_t message, uintptr_t wParam) {
    for (const Message& m : seen)
        if (m.message == message && m.wParam == wParam) return true;
    return false;
}

int lastMoveX() {
    int x = -1;
    for (const Message& m : seen)
        if (m.message == WM_MOUSEMOVE) x = static_cast<int>(m.lParam & 0xFFFF);
    return x;
}

PadPress bindings(PadAction action) {
    if (action == PadAction::Trigger) return PadPress{1, 0, false};
    return PadPress{0, 0x39, false};  // SPACE
}

struct VirtualPad {
    int index = -1;
    SDL_Joystick* joystick = nullptr;
    void plugIn() {
        SDL_VirtualJoystickDesc d{};
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.name = "virtual pad";
        index = SDL_JoystickAttachVirtualEx(&d);
        if (index < 0) fail(std::string("no virtual pad: ") + SDL_GetError());
        joystick = SDL_JoystickOpen(index);
        if (!joystick) fail(std::string("cannot open the virtual pad: ") + SDL_GetError());
        // Triggers rest at the bottom of their travel.
        axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
        axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    }
    void pullOut() {
        SDL_JoystickClose(joystick);
        SDL_JoystickDetachVirtual(index);
        joystick = nullptr;
    }
    void axis(SDL_GameControllerAxis a, int16_t value) const { SDL_JoystickSetVirtualAxis(joystick, a, value); }
    void button(SDL_GameControllerButton b, bool down) const { SDL_JoystickSetVirtualButton(joystick, b, down); }
};

}  // namespace

int main() {
    if (!registerWindowClass("WinGameClass", nullptr) || !createWindow("WinGameClass", "pad probe")) fail("no window");
    if (!backend::openVideo()) fail("no video");
    bindPadActions(bindings);
    VirtualPad pad;
    pad.plugIn();
    await("the pad to be plugged in", [] { return sdl::padAt(0) != nullptr; });

    pad.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    await("the right trigger to press the primary button", [] { return saw(WM_LBUTTONDOWN, 1); });
    pad.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    await("the right trigger to let it go", [] { return saw(WM_LBUTTONUP, 0); });

    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    await("A to press Return and type it", [] { return saw(WM_KEYDOWN, VK_RETURN) && saw(WM_CHAR, ReturnCharacter); });
    JoystickPosition position{};
    if (!readJoystickPosition(0, &position) || !(position.buttons & 1)) fail("the joystick reader does not see A as button 1");
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    await("A to let Return go", [] { return saw(WM_KEYUP, VK_RETURN); });

    warpPointer(100, 240);
    await("the pointer at the left", [] { return lastMoveX() == 100; });
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    await("the left stick to move the pointer right", [] { return lastMoveX() > 150; });
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);

    pad.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    await("the trigger pulled again", [] { return saw(WM_LBUTTONDOWN, 1); });
    pad.pullOut();
    await("the pad pulled out to let go of the trigger", [] { return saw(WM_LBUTTONUP, 0) && sdl::padAt(0) == nullptr; });
    if (readJoystickPosition(0, &position)) fail("the joystick reader still reads a pad");

    pad.plugIn();
    await("the pad plugged in again", [] { return sdl::padAt(0) != nullptr; });
    pad.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    await("the trigger to work again", [] { return saw(WM_LBUTTONDOWN, 1); });
    std::printf("PASS\n");
    return 0;
}
