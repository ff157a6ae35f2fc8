// The custom-target screen: its panel and buttons, and the eight thumbnail cells the panel
// art leaves clear, with the selection frame drawn round the chosen one.
#pragma once
#include "graphics/screen_geometry.h"

inline constexpr int customTargetPanel = 1522;
// Pressed pictures only; the one of the current motion (still, moving, moving with pauses)
// is also drawn to show it.
inline constexpr int firstMotionPicture = 1523;
inline constexpr int pageUpPicture = 1526, pageDownPicture = 1527;
// Shared pictures: cancel (Q, Escape) and use the selected picture (pointer only).
inline constexpr int cancelPicture = 20, cancelPressed = 21;
inline constexpr int usePicture = 12, usePressed = 13;

// 84 x 84 cells in reading order; a thumbnail is stretched to fill its cell.
inline constexpr int thumbnailCells = 8;
inline constexpr Rect thumbnailCell[thumbnailCells] = {
    {124, 168, 208, 252}, {219, 168, 303, 252}, {314, 168, 398, 252}, {409, 168, 493, 252},
    {124, 263, 208, 347}, {219, 263, 303, 347}, {314, 263, 398, 347}, {409, 263, 493, 347},
};
// The frame round the selected cell: lines this wide, starting this far out from the cell.
inline constexpr int selectionLine = 2;
inline constexpr int selectionMargin = 2;
// Yellow, matched to the palette in 8-bit colour.
inline constexpr uint8_t selectionRed = 255, selectionGreen = 255, selectionBlue = 0;

// ---- Where the art puts its pieces ----
// A panel over the firing line with the cells in a dark tray; the motion and page buttons
// have pressed pictures only, so the panel shows them at rest.
inline constexpr Rect customTargetPanelBounds{16, 72, 624, 478};
inline constexpr Rect customTargetHeading{170, 84, 470, 126};
// Still, Moving, Erratic (hot keys S, M, E): the box of firstMotionPicture + motion.
inline constexpr Rect motionButtonBounds[] = {{124, 368, 236, 406}, {252, 368, 364, 406}, {380, 368, 492, 406}};
// Up and Down arrows.
inline constexpr Rect pageUpBounds{512, 176, 552, 244};
inline constexpr Rect pageDownBounds{512, 271, 552, 339};
