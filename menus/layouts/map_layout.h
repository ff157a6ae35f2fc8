// The map screen: its pictures and the button of the player's weapon, which sits in the
// panel to the right of the player's name and rank insignia.
#pragma once
#include "widgets/screen_box.h"

inline constexpr int mapPicture = 282;
inline constexpr int mapPanelPicture = 1462;
inline constexpr int mapWeaponHotSpotPicture = 1463;  // pressed image only
inline constexpr int mapWeaponButtonPicture = 1464;   // + the weapon's list position

inline constexpr ScreenBox mapWeaponButtonBounds{444, 6, 634, 62};
