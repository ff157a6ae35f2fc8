// The mouse of a game run frame by frame in a test: moves and button changes posted as the
// window delivers them, with the pointer and the buttons remembered between them.
#pragma once
#include <cstdint>

#include "input/keyboard_mouse.h"
#include "platform/platform.h"

class PostedMouse {
public:
    void moveTo(int x, int y) {
        x_ = x;
        y_ = y;
        platform::postMessage(platform::WM_MOUSEMOVE, buttons_, platform::pointParam(x, y));
    }
    void press(uint32_t button) {
        buttons_ |= button;
        platform::postMessage(message(button, true), buttons_, platform::pointParam(x_, y_));
    }
    void release(uint32_t button) {
        buttons_ &= ~button;
        platform::postMessage(message(button, false), buttons_, platform::pointParam(x_, y_));
    }

private:
    static uint32_t message(uint32_t button, bool down) {
        using namespace platform;
        if (button == LeftButton) return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        if (button == RightButton) return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    }

    int x_ = 0, y_ = 0;
    uint32_t buttons_ = 0;
};
