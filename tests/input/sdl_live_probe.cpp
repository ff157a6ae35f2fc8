// A bare SDL window of the game's backend that prints every input message it receives, so
// that a script can drive it with real X events. F9 moves the pointer to frame pixel
// (100, 50); Q ends the program.
#include <cstdio>

#include "platform/platform.h"
#include "platform/software/display_backend.h"

int main() {
    using namespace platform;
    if (!registerWindowClass("WinGameClass", nullptr) || !createWindow("WinGameClass", "input probe")) return 1;
    if (!backend::openVideo()) return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        waitMessage();
        Message m;
        while (peekMessage(&m)) {
            bool input = (m.message >= WM_KEYDOWN && m.message <= WM_MBUTTONDBLCLK) || m.message == WM_NCMOUSEMOVE;
            if (!input) continue;
            std::printf("%03x %u %08x\n", m.message, static_cast<unsigned>(m.wParam),
                        static_cast<unsigned>(m.lParam));
            std::fflush(stdout);
            if (m.message == WM_KEYDOWN && m.wParam == 120) warpPointer(100, 50);
            if (m.message == WM_KEYDOWN && m.wParam == 'Q') return 0;
        }
    }
}
