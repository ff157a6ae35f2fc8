// The doors between the menu screens. Each opens its screen and stacks it as the menu tree
// does: the title background replaces whatever is on top and always has the title menu
// over it; the map and the gallery replace the top screen; the title menu, the quit
// confirmation, the player screens, the options and the weapon information go over the
// title background as overlays; the credits and the high-score table cover everything.
#pragma once
#include <cstdint>

#include "core/screen_stack.h"

// Binds every menu screen's pictures (start-up) and releases them (shut-down).
void startMenuScreens();
void stopMenuScreens();

void openTitleBackground();
void openTitleMenu();
void openQuitConfirmation();
// The title background's update: the main loop puts the title menu over it whenever it is
// left on top.
void titleBackgroundUpdate(Screen* screen, uint32_t depth);

void openMap();
void openGallery();

void openPlayerCreation();
void openPlayerList();
// The table of the current player's last range and game.
void openHighScores();

void openControlConfiguration();

// Where the weapon information was opened from, which decides where Back leads.
enum WeaponInfoMode : uint32_t { FromPlayerScreens = 0, FromMap = 1 };
void openWeaponInformation(uint32_t mode);

void openCredits();

// Over the Indoor firing line: the pictures of the targets folder, one of which may become
// the face of the paper games.
void openCustomTargets();
