// The weapon information screen: its pictures, where its texts go, the box of the
// weapon's movie and of the weapon's two pictures, which stay clear of every text.
#pragma once
#include "graphics/screen_geometry.h"
#include "menus/layouts/button_layout.h"

inline constexpr int weaponInfoBackground = 1536;
inline constexpr int weaponInfoBackgroundOverlay = 1541;  // drawn second
inline constexpr int weaponInfoFirstPicture = 1546;       // + the weapon's list position
inline constexpr int weaponInfoSecondPicture = 1568;      // + the weapon's list position

inline constexpr Rect weaponInfoBackgroundBounds{0, 0, 640, 480};
// The display case: the movie's compartment, the rail with the InfoFigure, and the
// compartment of the close view.
inline constexpr Rect weaponInfoOverlayBounds{336, 0, 640, 404};

// FullName (font 9) and Category (font 8), centred on one column.
inline constexpr int weaponTitleCentreX = 174;
inline constexpr int weaponFullNameY = 26;
inline constexpr int weaponCategoryY = 60;
// The data lines (font 8), left-aligned, top to bottom: Caliber, Action, FireMode,
// RateOfFire, CyclicRate, velocity, energy, MagazineText, the two weights, Length,
// BarrelLength, Availability, Users.
inline constexpr int weaponDataX = 155;
inline constexpr int weaponDataRows[] = {88, 106, 124, 142, 160, 178, 196, 214, 232, 250, 277, 295, 319, 337};
inline constexpr int weaponInfoFigureX = 358;
inline constexpr int weaponInfoFigureY = 278;

// Every weapon movie's frame: drawn at the box's top-left, colour 0 clear around the
// weapon, ending above the InfoFigure line.
inline constexpr Rect weaponMovieBounds{352, 13, 640, 275};

// The weapon's two pictures: its whole side in a band below the data lines, and a close
// view of its action right of the InfoFigure line, leaving the corner below it to the
// buttons.
inline constexpr Rect weaponProfileBounds{12, 358, 452, 472};
inline constexpr Rect weaponDetailBounds{460, 292, 636, 392};

// The buttons, in the corner below the close view: the arrows above, back and choose
// below.
inline constexpr ButtonLayout previousWeaponButton{1537, 1537, 1542, {462, 398, 546, 432}};
inline constexpr ButtonLayout nextWeaponButton{1538, 1538, 1543, {550, 398, 634, 432}};
inline constexpr ButtonLayout weaponInfoBackButton{1540, 1540, 1545, {462, 438, 546, 472}};
inline constexpr ButtonLayout chooseWeaponButton{1539, 1539, 1544, {550, 438, 634, 472}};

// Drawn over the whole screen while it is left; it covers its box.
inline constexpr int loadingNotice = 277;
inline constexpr Rect loadingNoticeBounds{200, 196, 440, 284};
