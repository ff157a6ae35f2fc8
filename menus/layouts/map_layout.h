// The map: the picture of the grounds with its eight hot spots, the panel over it with
// the player's name and rank, and the button of the player's weapon, which sits in the
// panel to the right of the player's name and rank insignia.
#pragma once
#include "graphics/screen_geometry.h"

inline constexpr int mapPicture = 282;
inline constexpr int mapPanelPicture = 1462;
inline constexpr int mapWeaponHotSpotPicture = 1463;  // pressed image only
inline constexpr int mapWeaponButtonPicture = 1464;   // + the weapon's list position

inline constexpr Rect mapBounds{0, 0, 640, 480};
inline constexpr Rect mapPanelBounds{0, 0, 640, 92};
inline constexpr Rect mapWeaponButtonBounds{444, 6, 634, 62};
// The frame round the weapon button; it shows only while pressed, transparent where the
// weapon shows.
inline constexpr Rect mapWeaponHotSpotBounds{438, 0, 640, 84};

enum MapSpotAction { NoSpotAction, IndoorSpot, SkeetSpot, DistanceSpot, SimulatorSpot, GallerySpot, TitleSpot };

struct MapSpot {
    Rect area;
    MapSpotAction action;
};

// Tested in order; the last spot holding the pointer is the one chosen.
inline constexpr MapSpot mapSpots[] = {
    {{496, 362, 579, 418}, NoSpotAction}, {{206, 281, 302, 357}, IndoorSpot},
    {{395, 196, 452, 233}, SkeetSpot},    {{174, 115, 251, 151}, DistanceSpot},
    {{403, 270, 555, 361}, SimulatorSpot}, {{303, 338, 402, 390}, NoSpotAction},
    {{239, 400, 329, 438}, GallerySpot},  {{20, 265, 97, 298}, TitleSpot},
};

// "First Last" and the quoted nickname in font 9, centred on x, clipped to x < right.
inline constexpr int mapNameCentreX = 224;
inline constexpr int mapNameY = 11;
inline constexpr int mapNicknameY = 41;
inline constexpr int mapNameClipRight = 380;
