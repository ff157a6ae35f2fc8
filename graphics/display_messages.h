// What the window procedure asks of the display, one function per message.
#pragma once
#include <cstdint>

#include "platform/platform.h"

// WM_GETMINMAXINFO: false before a display mode is set (nothing filled in); else the
// window keeps the display's size and the message is answered with 0.
bool displayMinMaxInfo(platform::MinMaxInfo* info);
// WM_SYSKEYUP with Enter: full screen to window or back, while a primary surface exists;
// when that changes the pixel depth every shape reloads in the new one and the game
// fonts' colours are converted again.
void switchFullScreen();
