// The title background, the title menu over it, and the quit confirmation.
#pragma once
#include "core/screen_stack.h"

// Binds the screens' pictures (start-up) and releases them (shut-down).
void startTitleScreens();
void stopTitleScreens();

void openTitleBackground();
void openTitleMenu();
void openQuitConfirmation();
// The title background's update: the main loop puts the title menu over it whenever it is
// left on top.
void titleBackgroundUpdate(Screen* screen, uint32_t depth);
