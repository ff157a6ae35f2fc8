// The high-score table: background and pieces, the previous and next buttons, and where
// the headings and the five rows go.
#pragma once
#include "graphics/screen_geometry.h"
#include "menus/layouts/button_layout.h"

inline constexpr int highScoreBackground = 284;
// Drawn after the background in this order: the heading, the name plate that carries
// the range and table names, the score board, its column heads.
inline constexpr int highScoreHeading = 116;
inline constexpr Rect highScoreHeadingBounds{136, 14, 504, 96};
inline constexpr int highScoreNamePlate = 117;
inline constexpr Rect highScoreNamePlateBounds{120, 100, 520, 222};
inline constexpr int highScoreBoard = 118;
inline constexpr Rect highScoreBoardBounds{40, 226, 600, 416};
inline constexpr int highScoreColumnHeads = 121;
inline constexpr Rect highScoreColumnHeadsBounds{56, 236, 584, 262};

inline constexpr ButtonLayout previousTableButton{119, 119, 122, {132, 176, 192, 210}};
inline constexpr ButtonLayout nextTableButton{120, 120, 123, {448, 176, 508, 210}};

// Font 6, centred on x.
inline constexpr int highScoreTitleCentreX = 320;
inline constexpr int rangeNameY = 116;
inline constexpr int tableNameY = 183;

// Five rows in font 8 at firstRowY + rowPitch * position: name, weapon and score, each
// centred on its column.
inline constexpr int highScoreRows = 5;
inline constexpr int highScoreFirstRowY = 271;
inline constexpr int highScoreRowPitch = 27;
inline constexpr int scoreNameCentreX = 208;
inline constexpr int scoreWeaponCentreX = 384;
inline constexpr int scoreValueCentreX = 495;
