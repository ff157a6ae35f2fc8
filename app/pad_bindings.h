// Game pads in the game: the firing line's actions on a pad press what the player bound
// them to.
#pragma once
#include "platform/gamepad.h"

// What an action is bound to now, as the pad presses it.
platform::PadPress boundPress(platform::PadAction action);
